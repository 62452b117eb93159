/*
 * Checks how a route's reference is copied: which attributes, sets, raw material and links reach
 * the copy, and which stay behind. The fixture prepares a pipe and registers a business rule that
 * names attributes to skip. Copy then goes through the factory, which asks that rule when the
 * attribute switch is on. Its answers are kept per product type, so the tests count the runs of
 * the rule as well as reading its result.
 */
#include "HostTest.h"
#include "ThrowSweep.h"
#include "ZORBasicFeatures.h"
#include "ZORBuilderFactory.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderRoutes.h"
#include "ZORBusinessRules.h"
#include "ZORFeatureContainer.h"
#include "ZORIFluRaw.h"
#include "ZORIKpxRelation.h"
#include "ZORIL3dRoute.h"
#include "ZORIL3gGeomBranch.h"
#include "ZORIL3gGeomRoute.h"
#include "ZORIYraManageAttrOnRouteBR.h"
#include "ZORIYraObject.h"
#include "ZOROmxMlkTracker.h"
#include "ZORRepresentation.h"
#include "ZORSwitches.h"
#include "ZORYraExtServices.h"
#include "ZORYraPLMServices.h"

#include <utility>

namespace {

// The rule is found by this name, so a test that registers under it again takes the place of the
// fixture's rule.
constexpr const char* pipingRule = "PipSpecManageCopyingAttributesOnRoute";

/// A pipe route with raw material, an extension that brings the attributes A and B, and three sets.
struct PartCopy : HostTest {
  PartCopy()
  {
    // The type is declared before the extension is added, and the extension is added before A and
    // B are set, because the pipe has those two attributes through it.
    ZORKnowledgeType::Declare({"Test_Extension", "PLMExtension", {{"A"}, {"B"}}});
    ZORBaseUnknown_var spExtension;
    builder::Check(ZORYraExtServices::AddApplExtension(reference, "TestExtension", "Test_Extension", spExtension),
                   "an extension");
    // Each attribute holds its own name as its value, so a text found in the copy tells where it
    // came from.
    for (const char* pName : {"A", "B", "V_Name", "V_description"}) builder::SetAttribute(pipe, pName, pName);
    builder::SetAttribute(pipe, "V_OutsideDiameter", 0.1);
    ZORApplExtensionOf<ZORIFluRaw>(pipe)->CreateMadeFrom(steel, nullptr, 1);

    const ZORISpecObject_var spMain = builder::GeometricalSet(pipe, "Main");
    builder::Point(spMain, {0, 0, 0});
    ZORFeature* pMain = ZORFeature::Of(spMain);
    // Inner is made with Main as its father, to see that a nested set is copied along with its
    // father and not a second time by itself.
    pMain->Container()->Create<ZORGeometricalSet>(pMain)->SetName("Inner");
    builder::GeometricalSet(pipe, "External References");
    ZORBaseUnknown_var spGeomRoute;
    builder::Check(ZORIL3dRoute_var(pipe)->GetGeomRoute(spGeomRoute), "a route");
    ZOROmxSR<ZORIL3gGeomBranch> srBranch;
    builder::Check(ZORL3gCreateBranch(ZOROmxQIPtr<ZORIL3gGeomRoute>(spGeomRoute),
                                      {builder::NodeOf(pipe, 1), 500.0, ZORMathVector(0, 0, 1)}, srBranch),
                   "a branch");

    // The lambda keeps a pointer to the fixture and may run only while the fixture lives. It
    // records what it was asked so that tests can check the candidates.
    ZORBusinessRules::Register(pipingRule, [this](ZORBaseUnknown*, ZORBRContext& ioContext) {
      ++runs;
      heard = ioContext.GetTexts("ListOfAttributes");
      // V_OutsideDiameter was not offered as a candidate. It is in the answer to show that names
      // from outside the list are dropped.
      return ioContext.SetTexts("ListOfAttributesToSkip", {"A", "V_OutsideDiameter", "B"});
    });
    // Tests that need other behaviour change the first switch after this constructor has run.
    ZORYraTechVariable::SetVariableStatus("LA_3DF_CopyRouteAttribute", true);
    ZOREscVariablesManager::SetActive("3DFluidic", "LA_3DF_OverWriteAttributeRoute", true);
  }

  // The expectation does not stop the test, so a failed copy can come back as null; the test of
  // the copied attributes asserts on it first.
  ZORIPLMProducts_var Copy()
  {
    ZORIPLMProducts_var spCopy;
    EXPECT_OK(builder::Factory(ZORApplication::Piping)
                  ->CreateFluPartReferenceFromRefrence(ZORIPLMProducts_var(reference), ZORIPrdObject_var(pipe),
                                                       spCopy.Out()));
    return spCopy;
  }

  // Lists the sets directly under the part of the product's first representation; nested ones such
  // as Inner do not show.
  static std::vector<std::string> SetNames(const ZORBaseUnknown* ipProduct)
  {
    std::vector<std::string> names;
    const ZORISpecObject_var spPart = ZORRepresentation::ListOf(ipProduct).front()->GetContainer().GetPart();
    // A numbered name is told by its stem alone.
    for (const ZORISpecObject* pSet : ZORIDescendants_var(spPart)->GetDirectChildren("ZORIMmiGeometricalSet")) {
      const std::string name = pSet->GetName().ConvertToChar();
      // "Main.1" becomes "Main". Without a dot, find gives npos and substr keeps the whole name.
      names.push_back(name.substr(0, name.find('.')));
    }
    return names;
  }

  builder::Occurrence root = builder::Root();
  builder::Occurrence pipe = builder::RigidRoute(root, "Piping_Rigid_Pipe", "Pipe", {{0, 0, 0}, {3000, 0, 0}});
  ZORBaseUnknown_var reference = ZORReferenceOf(pipe);
  ZORBaseUnknown_var steel = builder::Reference("Raw_Material_PipeTube", "Steel tube");
  int runs = 0;
  ZORListValZORUnicodeString heard;
};

TEST_F(PartCopy, TheRuleAnswersItsCandidatesBackwardsOncePerType)
{
  const ZOROmxSR<ZORIYraManageAttrOnRouteBR> srRules = ZORIYraManageAttrOnRouteBR::Get();
  ASSERT_TRUE(srRules);
  // Asking twice gives the same object, which is what lets the answers be kept between calls.
  EXPECT_TRUE(srRules == ZORIYraManageAttrOnRouteBR::Get());
  const ZOROmxMlkTracker::Record* pTracked = ZOROmxMlkTracker::Find("ZOREYraManageAttrOnRouteBR");
  ASSERT_TRUE(pTracked);
  EXPECT_GE(pTracked->instances, 1);

  ZOROmxArray<ZORUnicodeString> lSkipped;
  EXPECT_OK(srRules->GetAttributesToSkip(reference, lSkipped));
  // The rule answered A, V_OutsideDiameter, B. The middle one is dropped and the rest comes out in
  // reverse order.
  EXPECT_EQ(lSkipped, (ZOROmxArray<ZORUnicodeString>{"B", "A"}));
  // Declared by the pipe's own types, so no candidate.
  EXPECT_FALSE(heard.Locate("V_OutsideDiameter"));
  EXPECT_TRUE(heard.Locate("V_Name") && heard.Locate("A"));

  const auto spOther = builder::FactoryReference("Piping_Rigid_Pipe", "Other");
  ZOROmxArray<ZORUnicodeString> lCached;
  // Another reference of the same type gets the kept answer, and the count of runs stays at 1.
  EXPECT_HR(srRules->GetAttributesToSkip(spOther, lCached), S_OK);
  EXPECT_EQ(lCached, lSkipped);
  EXPECT_EQ(runs, 1);
  // lCached still holds two names from the call before, and a list that is not empty is refused.
  // The next line empties its list first, so there the null reference is the cause.
  EXPECT_HR(srRules->GetAttributesToSkip(spOther, lCached), E_INVALIDARG);
  EXPECT_HR(srRules->GetAttributesToSkip(nullptr, lSkipped = {}), E_INVALIDARG);
}

TEST_F(PartCopy, AnEmptyAnswerIsCachedAsNone)
{
  ZORBusinessRules::Register(pipingRule, [this](ZORBaseUnknown*, ZORBRContext& ioContext) {
    ++runs;
    // No such attribute is offered to the rule, so nothing is left of its answer.
    return ioContext.SetTexts("ListOfAttributesToSkip", {"Unknown"});
  });
  const ZOROmxSR<ZORIYraManageAttrOnRouteBR> srRules = ZORIYraManageAttrOnRouteBR::Get();
  for (int call = 0; call < 2; ++call) {
    ZOROmxArray<ZORUnicodeString> lSkipped;
    // S_FALSE tells "nothing to skip" from an answer with names. The second call must give it
    // without running the rule again.
    EXPECT_HR(srRules->GetAttributesToSkip(reference, lSkipped), S_FALSE);
    EXPECT_TRUE(lSkipped.IsEmpty());
  }
  EXPECT_EQ(runs, 1);
}

TEST_F(PartCopy, TheCopyLeavesOutWhatTheRuleAndTheRawMaterialSkip)
{
  const ZORIPLMProducts_var spCopy = Copy();
  ASSERT_TRUE(spCopy);
  // The rule names A and B but not V_Name, which is left out all the same.
  for (const char* pName : {"A", "B", "V_Name"}) EXPECT_EQ(builder::AttributeText(spCopy, pName), "") << pName;
  EXPECT_EQ(builder::AttributeText(spCopy, "V_description"), "V_description");
  // The source never had this value set here; the copy operation itself writes it.
  EXPECT_EQ(builder::AttributeText(spCopy, "V_InstanciationRule"), "NewReference");
  EXPECT_EQ(ZORDisciplineOf(spCopy), "Piping_Rigid_Pipe");

  ZOROmbLifeCycleRootsBag bag;
  ZORBaseUnknown_var spRawMaterial;
  EXPECT_OK(ZORApplExtensionOf<ZORIFluRaw>(spCopy)->GetRawMaterial(spRawMaterial.Out(), bag));
  // The copy refers to the very same raw material object, not to a copy of it.
  EXPECT_TRUE(spRawMaterial == steel);
  // The sweep's own set and Inner come with their fathers, once each.
  EXPECT_EQ(SetNames(spCopy), (std::vector<std::string>{"PipRigidMainSuperSweep", "Main"}));
  const auto AllSets = [](const ZORBaseUnknown* ipProduct) {
    const ZORISpecObject_var spPart = ZORRepresentation::ListOf(ipProduct).front()->GetContainer().GetPart();
    return ZORIDescendants_var(spPart)->GetAllChildren("ZORIMmiGeometricalSet").Size();
  };
  // Counts nested sets too. Two sets of the pipe stay behind; a repeated Inner would make the
  // difference smaller.
  EXPECT_EQ(AllSets(spCopy), AllSets(pipe) - 2);

  // A change in the copy must not reach the pipe, so the two do not share the attribute.
  builder::SetAttribute(spCopy, "V_description", "changed");
  EXPECT_EQ(builder::AttributeText(pipe, "V_description"), "V_description");
}

TEST_F(PartCopy, WithoutTheAttributeSwitchNothingIsCopied)
{
  ZORYraTechVariable::SetVariableStatus("LA_3DF_CopyRouteAttribute", false);
  const ZORIPLMProducts_var spCopy = Copy();
  EXPECT_EQ(builder::AttributeText(spCopy, "V_description"), "");
  // With the switch off the rule is not even asked.
  EXPECT_EQ(runs, 0);
}

TEST_F(PartCopy, ASinglePartIsCopiedAsOne)
{
  // Marks the pipe's first representation as a single part, and the copy must have exactly one
  // with the same usage.
  ZORRepresentation::ListOf(pipe).front()->SetValue("V_usage", ZORUnicodeString("3DPart"));
  const ZORIPLMProducts_var spCopy = Copy();
  ASSERT_EQ(ZORRepresentation::ListOf(spCopy).size(), 1u);
  EXPECT_EQ(ZORRepresentation::ListOf(spCopy).front()->GetText("V_usage"), "3DPart");
}

TEST_F(PartCopy, TheCopysGeometryFollowsTheCopysOwnAttributes)
{
  const auto spCurve = builder::FlexCurve(builder::ContainerOf(pipe), {{0, 0, 0}, {0, 2000, 0}});
  // The curve's bend radius now follows the diameter of the source reference. After the copy, the
  // radius of the copied curve must follow the copy's diameter instead.
  ASSERT_OK(ZORKpxRelationServices::LinkToAttribute(builder::ParameterOf(spCurve, "PspCrvMinBendRadius"), reference,
                                                    "V_OutsideDiameter"));
  // Needed for the link to be made again on the copy's own attribute.
  ZORYraTechVariable::SetVariableStatus("LA_3DF_NewLinkAttribute", true);
  const ZORIPLMProducts_var spCopy = Copy();

  const ZORISpecObject_var spCopyPart = ZORRepresentation::ListOf(spCopy).front()->GetContainer().GetPart();
  const ZORListValZORISpecObject_var lCurves = ZORIDescendants_var(spCopyPart)->GetAllChildren("ZORPspFlexCurve");
  ASSERT_EQ(lCurves.Size(), 1);
  const ZORIKpxParm_var spCopied = builder::ParameterOf(lCurves[1], "PspCrvMinBendRadius");
  // 0.1 is the diameter that the fixture set on the pipe.
  EXPECT_DOUBLE_EQ(spCopied->AsReal(), 0.1);

  builder::SetAttribute(spCopy, "V_OutsideDiameter", 0.2);
  // Both directions are tried: 0.2 on the copy leaves the source curve at 0.1, and 0.3 on the pipe
  // then leaves the copied curve at 0.2.
  EXPECT_DOUBLE_EQ(spCopied->AsReal(), 0.2);
  EXPECT_DOUBLE_EQ(builder::ParameterOf(spCurve, "PspCrvMinBendRadius")->AsReal(), 0.1);
  builder::SetAttribute(pipe, "V_OutsideDiameter", 0.3);
  EXPECT_DOUBLE_EQ(spCopied->AsReal(), 0.2);
}

TEST_F(PartCopy, AServiceThrowingAnywhereInTheCopyHandsOutNothing)
{
  ZORYraTechVariable::SetVariableStatus("LA_3DF_NewLinkAttribute", true);
  // A raw pointer held outside the lambdas, so that what the call wrote can still be seen after an
  // exception.
  ZORIPLMProducts* pCopy = nullptr;
  int reached = 0;
  // The first function makes one copy, the second looks at the state after it. When the copy
  // throws, the lines after the call are skipped, so pCopy still shows anything handed out.
  SweepThrowingServices(
      [&] {
        pCopy = nullptr;
        builder::Factory(ZORApplication::Piping)
            ->CreateFluPartReferenceFromRefrence(ZORIPLMProducts_var(reference), ZORIPrdObject_var(pipe), pCopy);
        // Takes over the reference that a completed copy returned and sets pCopy back to null, so
        // the check below holds for passes without an exception too.
        const ZORBaseUnknown_var spCopy = ZORAdopt(std::exchange(pCopy, nullptr));
      },
      [&](int, bool bThrew) {
        reached += bThrew;
        EXPECT_FALSE(pCopy) << "a reference handed out by a copy that threw";
      });
  // Guards against a sweep in which no service threw, which would pass without testing anything.
  EXPECT_GT(reached, 0);
}

} // namespace
