/*
 * Checks how a physical part reads, stores and compares its specification, first for piping parts
 * and then for a raceway tray. The piping fixture prepares a schematic item and its line as the
 * logical side. Once a test links the valve to the item, the valve answers with the name stored on
 * its link or instance, else with the logical one. Helpers fold status and name into one string: 1
 * for a name with no differing logical value, 2 for one that differs, 3 for a deliberately empty
 * name, 4 for none found.
 */
#include "LogicalFixture.h"
#include "ZORBuilderRoutes.h"
#include "ZORFault.h"
#include "ZORIYraAttribute.h"
#include "ZORItemLibrary.h"
#include "ZORKpxObjectServices.h"
#include "ZORSwitches.h"

namespace {

constexpr const char* Main = "PipingSpecification";
constexpr const char* Insulation = "PipingInsulationSpecification";

/// Item V of line L holds "CS150"; the line holds "CS300" and the insulation "IN1". The valve implements V.
class Specifications : public LogicalFixture {
protected:
  Specifications()
  {
    builder::SetAttribute(item, "V_Specification", "CS150");
    builder::SetAttribute(line, "V_Specification", "CS300");
    builder::SetAttribute(line, "V_InsulationSpec", "IN1");
    builder::AddToLine(line, item);
  }

  /// "status name", or the failure.
  std::string Read(const ZORBaseUnknown* ipPhysical, const char* iType)
  {
    // The status starts at -1, so a call that succeeds without setting it shows up in the string.
    ZORYraPRMSpecification specification;
    int status = -1;
    const HRESULT hr = ZORIYraPhysical_var(ipPhysical)->GetSpecification(iType, specification, status);
    if (FAILED(hr)) return "failed";
    // Only a missing resource is spelled out. An empty name without one gives "3  (no resource)",
    // where the separator's space meets the suffix's.
    return std::to_string(status) + " " + specification.GetSpecName().Text() +
           (specification.GetSpecResource() ? "" : " (no resource)");
  }

  std::string Write(const ZORBaseUnknown* ipPhysical, const ZORUnicodeString& iuName)
  {
    int status = -1;
    const ZORIYraSpecResource_var spResource(ZORTypeObject("ZORPiping"));
    // The type is fixed to Main, so a test can read the insulation through these helpers but not
    // write it.
    const HRESULT hr = ZORIYraPhysical_var(ipPhysical)->SetPhysicalSpecification({Main, iuName, spResource}, status);
    return FAILED(hr) ? "failed" : std::to_string(status);
  }

  // Reads the first link that has the valve as its source, which is enough while a test implements
  // one item. The result of the read is not checked, so an empty string stands both for an empty
  // attribute and for one that could not be read.
  ZORUnicodeString Description()
  {
    ZOROwningList<> lLinks;
    ZORYraTechServices::ListCnxByRole(valve, ZORImplementLink::SourceRole, lLinks);
    ZORUnicodeString uText;
    ZORKpxObjectAttrReadServices::GetValueAsString(ZORIKpxObject_var(lLinks.First()), "V_description", uText);
    return uText;
  }
};

TEST_F(Specifications, TheLogicalSideGivesItsOwnElseItsLines)
{
  ZORYraPRMSpecification specification;
  const ZORIYraPhysical_var spValve(valve), spPipe(pipe);
  EXPECT_HR(spValve->GetLogicalSpecification(Main, specification), E_FAIL) << "neither item nor line";
  EXPECT_HR(spValve->GetLogicalSpecification("", specification), E_INVALIDARG);

  builder::Implement(valve, item);
  EXPECT_OK(spValve->GetLogicalSpecification(Main, specification));
  EXPECT_EQ(specification.GetSpecName(), "CS150");
  EXPECT_OK(spValve->GetLogicalSpecification(Insulation, specification));
  EXPECT_EQ(specification.GetSpecName(), "IN1") << "the item has none: its line's";

  // The pipe implements no item, so its line alone has to answer.
  builder::AddToLine(line, pipe);
  EXPECT_OK(spPipe->GetLogicalSpecification(Insulation, specification));
  EXPECT_EQ(specification.GetSpecName(), "IN1");
  EXPECT_EQ(specification.GetSpecType(), Insulation);
  // An empty attribute on the line is still an answer: the call succeeds with no name, unlike the
  // E_FAIL above, where there was neither item nor line to ask.
  builder::SetAttribute(line, "V_InsulationSpec", "");
  EXPECT_OK(spPipe->GetLogicalSpecification(Insulation, specification));
  EXPECT_EQ(specification.GetSpecName(), "") << "unset, yet read";
}

TEST_F(Specifications, AreStoredOnTheLinkAndComparedWithTheLogicalSide)
{
  builder::Implement(valve, item);
  EXPECT_EQ(Read(valve, Main), "1 CS150");
  // The item's own CS150 is what counts here. CS300 gives 2 although the line holds that very
  // name.
  EXPECT_EQ(Write(valve, "CS300"), "2");
  EXPECT_EQ(Description(), "CS300");
  EXPECT_EQ(Read(valve, Main), "2 CS300");
  EXPECT_EQ(Read(valve, Insulation), "1 IN1") << "only the main type is stored";
  // Case is ignored in the comparison, and a name that matches the logical one is not stored: the
  // attribute is emptied and CS300 is gone.
  EXPECT_EQ(Write(valve, "cs150"), "1");
  EXPECT_EQ(Description(), "");
  // An empty name is a choice of its own, not a return to the logical value. It needs a stored
  // marker, because an empty attribute already lets the logical side answer.
  EXPECT_EQ(Write(valve, ""), "3");
  EXPECT_EQ(Description(), ZORNoSpecification);
  EXPECT_EQ(Read(valve, Main), "3  (no resource)");
}

TEST_F(Specifications, AnUnlinkedPartHasNone)
{
  // There is no suffix after the 4, so the specification handed back has a resource even though it
  // has no name.
  EXPECT_EQ(Read(valve, Main), "4 ");
  EXPECT_EQ(Write(valve, "CS150"), "failed") << "nowhere to store it";
  EXPECT_EQ(Read(root, Main), "failed") << "no application";
}

TEST_F(Specifications, AreWrittenOnTheInstanceWhenTheSwitchIsOn)
{
  builder::Implement(valve, item);
  ZOREscVariablesManager::SetActive(ZORFluidicDomain, "LA_3DF_OutSpecOnInstance", true);
  EXPECT_EQ(Write(valve, "CS300"), "2");
  EXPECT_EQ(Description(), "") << "the link is left alone";
  ZORUnicodeString uOnInstance;
  EXPECT_OK(ZORKpxObjectAttrReadServices::GetValueAsString(ZORInstance::Of(valve), "V_OutSpecification", uOnInstance));
  EXPECT_EQ(uOnInstance, "CS300");
  // Reading follows the switch as well. Had only the empty link been looked at, the answer would
  // be "1 CS150".
  EXPECT_EQ(Read(valve, Main), "2 CS300");
}

TEST_F(Specifications, ANamelessOneIsTheReservedName)
{
  const ZORYraPRMSpecification nameless(Main, "", nullptr),
      reserved(Main, ZORYraPRMSpecification::ReservedName, nullptr);
  EXPECT_TRUE(nameless.Compare(reserved));
  EXPECT_TRUE(nameless == reserved);
  // Equality takes the resource into account: type and name are the same here, and only one side
  // has a resource.
  EXPECT_FALSE(nameless == ZORYraPRMSpecification(Main, "", ZORIYraSpecResource_var(ZORTypeObject("ZORPiping"))));
  EXPECT_FALSE(nameless.Compare({Main, "CS150", nullptr}));
  EXPECT_FALSE(nameless.Compare({Insulation, "", nullptr}));
}

} // namespace

namespace {

/// A raceway tray keeps its specification on its instance, linked or not.
class RacewaySpecifications : public LogicalFixture {
protected:
  std::string Write(const ZORUnicodeString& iuName)
  {
    int status = -1;
    const ZORIYraSpecResource_var spResource(ZORTypeObject("ZORRaceway"));
    const HRESULT hr = ZORIYraPhysical_var(tray)->SetPhysicalSpecification({Type, iuName, spResource}, status);
    // S_FALSE is a success code, so it passes the FAILED test and has to be told apart from S_OK
    // here.
    return FAILED(hr) ? "failed" : std::to_string(status) + (hr == S_FALSE ? " unchanged" : "");
  }

  std::string Read()
  {
    ZORYraPRMSpecification specification;
    int status = -1;
    if (FAILED(ZORIYraPhysical_var(tray)->GetSpecification(Type, specification, status))) return "failed";
    return std::to_string(status) + " " + specification.GetSpecName().Text();
  }

  static constexpr const char* Type = "RacewaySpecification";
  // The base fixture is constructed before this member, so the root is there to build under.
  builder::Occurrence tray = builder::RigidRoute(root, "Raceway_Tray", "T", {{0, 0, 0}, {1000, 0, 0}});
};

TEST_F(RacewaySpecifications, AreKeptOnTheInstanceAndClearedByTheReservedName)
{
  EXPECT_EQ(Read(), "4 ");
  // No item is linked in this test, so there is no logical name to differ from and the status is
  // 1.
  EXPECT_EQ(Write("RW1"), "1");
  EXPECT_EQ(Read(), "1 RW1");
  EXPECT_EQ(Write("RW1"), "1 unchanged");
  // The reserved name is the nameless specification of the type: none at all.
  EXPECT_EQ(Write(ZORYraPRMSpecification::ReservedName), "4");
  EXPECT_EQ(Read(), "4 ");
  // An empty name is kept as a value and gives 3, while the reserved name above removed the value
  // and gave 4.
  EXPECT_EQ(Write(""), "3");
  EXPECT_EQ(Read(), "3 ");
  EXPECT_EQ(Write(""), "3 unchanged");
}

TEST_F(RacewaySpecifications, AMissingAttributeIsReportedByTheOperationThatWantedIt)
{
  // Each row pairs a mode and a direction with the check expected to fail. The condition must
  // match the traced text exactly; its adjacent literals are joined into one string.
  const struct {
    bool bItemMode;
    bool bWrite;
    const char* condition;
    const char* method;
  } cases[] = {
      {false, true,
       "(((HRESULT)(ZORYraExtServices::GetAppInstInterfaces(piNavInstance, IID_ZORIYraExtAttribute, "
       "(void*&)piExtAttr))) "
       "< 0) || (0 == piExtAttr)",
       "ZOREYraPhysical::_Old_SetPhysicalSpecification"},
      {true, false, "!srExtAttr", "ZOREYraPhysical::GetSpecification"},
      {true, true, "!spThisAsOcc", "ZOREYraPhysical::SetPhysicalSpecification"},
  };
  ZOROmxSR<ZORIEscItmPreference> srPreference;
  ZORIEscItmPreference::GetInterface(srPreference);
  for (const auto& [bItemMode, bWrite, condition, method] : cases) {
    SCOPED_TRACE(method);
    srPreference->SetItemMode(bItemMode);
    // Written in item mode, the instance is looked for first, through the occurrence.
    if (bItemMode && bWrite)
      ZORFault::RefuseQuery<ZORIPLMNavOccurrence>();
    else
      ZORFault::RefuseQuery<ZORIYraExtAttribute>();
    EXPECT_EQ(bWrite ? Write("RW1") : Read(), "failed");
    // Shows that the failure comes from the refused query and not from something else on the way.
    EXPECT_TRUE(ZORFault::HasFired());
    ZORFault::Disarm();
    EXPECT_TRUE(Traced(condition, method)) << Traces();
  }
}

} // namespace
