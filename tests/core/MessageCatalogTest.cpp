#include "HostTest.h"
#include "ZORBuilderFeatures.h"
#include "ZORFeature.h"
#include "ZORIFlexCurveParameter.h"
#include "ZORMsgCatalog.h"

#include <algorithm>
#include <map>

namespace {

class MessageCatalogs : public HostTest {
protected:
  /// The names that complete the keys of a family, by catalog and start.
  std::vector<std::string> NamesAfter(const ZORMsgCatalog::Family& iFamily)
  {
    if (iFamily.catalog == "ZORL3dGeomAttributes" && iFamily.prefix == "Attribute.") return CurveAttributes();
    ADD_FAILURE() << iFamily.catalog << ": no names are known to follow \"" << iFamily.prefix << "\"";
    return {};
  }

  /// The attributes that the attribute access reads as values on a new flexible curve: those with a parameter.
  std::vector<std::string> CurveAttributes()
  {
    const ZORBaseUnknown_var container = builder::Container();
    const ZORISpecObject_var curve = builder::FlexCurve(container, {{0, 0, 0}, {1000, 0, 0}});
    std::vector<std::string> names;
    for (const ZORUnicodeString& name : ZORFeature::Of(curve)->ListAttrNames())
      if (builder::HasParameter(curve, name)) names.push_back(name.Text());
    return names;
  }

  /// The text with numbered marks for the parameters: each must stand in it once, and no placeholder may be left.
  static void ExpectText(const std::string& iCatalog, const std::string& iKey, std::size_t iParameters)
  {
    ZORListValZORUnicodeString lParameters;
    for (std::size_t k = 1; k <= iParameters; ++k) lParameters.Append("<" + std::to_string(k) + ">");
    const std::string text = ZORMsgCatalog::BuildMessage(iCatalog, iKey, lParameters, iKey).Text();
    EXPECT_NE(text, iKey) << "no text for " << iKey << " in " << iCatalog;
    if (text == iKey) return;
    for (std::size_t k = 1; k <= iParameters; ++k) {
      const std::string mark = "<" + std::to_string(k) + ">";
      EXPECT_NE(text.find(mark), std::string::npos) << iKey << " leaves out parameter " << k << ": " << text;
      EXPECT_EQ(text.find(mark), text.rfind(mark)) << iKey << ": " << text;
    }
    EXPECT_EQ(text.find("/p"), std::string::npos) << iKey << " names a parameter that it is not given: " << text;
  }
};

/// Every message that the code raises is declared with its text, so the declarations of the loaded libraries are the
/// messages in use.
TEST_F(MessageCatalogs, EveryDeclaredMessageHasATextWithItsParameters)
{
  std::map<std::pair<std::string, std::string>, std::size_t> declared;
  for (const ZORMsgCatalog::Declared& message : ZORMsgCatalog::ListDeclared()) {
    EXPECT_TRUE(declared.emplace(std::pair(message.catalog, message.key), message.parameters).second)
        << message.key << " is declared twice in " << message.catalog;
    ExpectText(message.catalog, message.key, message.parameters);
  }

  // The plug-in's own catalog and those of the host that it raises, with the host's errors and update failures.
  for (const auto& [catalog, key, parameters] :
       {std::tuple<std::string, std::string, std::size_t>{"ZORKelvoModeler", "Internal_Transfer_InvalidDisc", 0},
        {"ZORKelvoModeler", "FluRouteIntegUpdateError", 1},
        {"ZORYraFlexAttrAccess", "PspCrvBuildAlgorithm.CustomCurve", 0},
        {"ZORYraSplitMergeNotifications", "Remove.AddtionalLengthMerge", 0},
        {"ZOREFluLogicalPhysicalMap", "LPBadOrientation.Detailed.Status", 4},
        {"ZORHost", "CopyPaste.IntoItself", 0},
        {"ZORHost", "GeometricOperatorFailed", 0},
        {"ZORHost", "SgoRunFailed", 0},
        {"ZORHost", "ServiceFailed", 1},
        {"ZORHost", "ReplayFailed", 1},
        {"ZORMfUpdate", "WrongInput", 0},
        {"ZORObjectModeler", "LoadError", 1}}) {
    const auto found = declared.find(std::pair(catalog, key));
    ASSERT_NE(found, declared.end()) << key;
    EXPECT_EQ(found->second, parameters) << key;
  }
}

TEST_F(MessageCatalogs, EveryNameOfAFamilyHasAText)
{
  const std::vector<ZORMsgCatalog::Family>& families = ZORMsgCatalog::ListFamilies();
  ASSERT_FALSE(families.empty());
  for (const ZORMsgCatalog::Family& family : families) {
    const std::vector<std::string> names = NamesAfter(family);
    EXPECT_TRUE(std::ranges::find(names, ZORFlexCurveNames::Accuracy) != names.end()) << family.prefix;
    for (const std::string& name : names) ExpectText(family.catalog, family.prefix + name, 0);
  }
}

} // namespace
