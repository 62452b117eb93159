/*
 * Creates parts, routes and insulations through the piping factory, plus a duct and a support
 * through the builders, then checks representations, part types, aliases, parents and result
 * codes. The fixture's Create fixes most arguments of the long creation call, so a test varies
 * just the type, the mode and an optional existing object. Switches and faults have to be set
 * before the creation they are meant to influence, because the creation is what builds the branch
 * and writes the part type. Output handles are read after the result code has been checked.
 */
#include "HostTest.h"
#include "ZORBuilderBranchModel.h"
#include "ZORBuilderFactory.h"
#include "ZORBuilderRoutes.h"
#include "ZORFault.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmBranchSet.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmProfile.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIFluFlexibleRouteReference.h"
#include "ZORIYraObject.h"
#include "ZORIYraPorts.h"
#include "ZORIYraTypeManager.h"
#include "ZORRepresentation.h"
#include "ZORSwitches.h"
#include "ZORYraPLMServices.h"

namespace {

// GoogleTest constructs a new fixture for each test, so the factory handle and the root are
// obtained afresh. Both are initialised after the HostTest base, in the order they are declared.
struct PhysFactory : HostTest {
  // Returns the factory's result code unchanged, so the same helper serves for successes and
  // refusals. New parts are named "New", which later checks on the alias rely on.
  HRESULT Create(const ZORUnicodeString& iuType, unsigned char iMode, ZORIKpxObject_var& ospObject,
                 const ZORIKpxObject* ipExisting = nullptr)
  {
    // The type goes into the call twice, as text and as the knowledge type looked up from that
    // text, so the two arguments cannot disagree.
    ZORUnicodeString uRepresentation = "3DShape";
    return piping->CreateFluPartReference(nullptr, ipExisting, "New", iuType, ZORKnowledgeType::Find(iuType), iMode, {},
                                          0, uRepresentation, ospObject, nullptr);
  }

  ZORIYraPhysFactory_var piping = builder::Factory(ZORApplication::Piping);
  builder::Occurrence root = builder::Root();
};

TEST_F(PhysFactory, AFlexiblePipeOfTheLegacyModelGetsOneShapeAndItsPartType)
{
  const ZORIPLMNavReference_var spPipe = builder::FactoryReference("Piping_Flexible_Pipe", "Hose");
  const ZORRepresentation::List shapes = ZORRepresentation::ListOf(spPipe);
  // ASSERT rather than EXPECT, because front() below needs an element to exist.
  ASSERT_EQ(shapes.size(), 1u);
  EXPECT_EQ(shapes.front()->GetText("V_usage"), "3DShape");
  EXPECT_EQ(builder::AttributeText(spPipe, "V_PartType"), "PipFlexiblePipe");
  EXPECT_EQ(ZORIAlias_var(spPipe)->GetAlias(), "Hose");
  EXPECT_EQ(ZORApplicationOf(spPipe), ZORApplication::Piping);
}

TEST_F(PhysFactory, AFlexiblePipeOfTheBranchModelGetsItsBranchAndPortsInBothModes)
{
  // Set before the loop, so both modes are tried under the same branch model.
  ZOREscVariablesManager::SetActive("3DFluidic", "LA_3DF_NewFlexModel", true);
  ZORYraTechVariable::SetVariableStatus("LA_3DF_NewLinkAttribute", true);
  for (const unsigned char mode : {1, 0}) {
    // Declared inside the loop so that the second pass starts with an empty handle. No existing
    // object is passed either, so mode 0 has to make a new part here instead of handing one back.
    ZORIKpxObject_var spPipe;
    ASSERT_OK(Create("Piping_Flexible_Pipe", mode, spPipe));
    EXPECT_EQ(builder::AttributeText(spPipe, "V_PartType"), "PipFlexiblePipe");

    const ZORRepresentation::List shapes = ZORRepresentation::ListOf(spPipe);
    ASSERT_EQ(shapes.size(), 1u);
    ZOROmxSR<ZORIEbmBranchSet> srBranchSet;
    // Walks from the shape to its branch set, first branch, reference profile and thickness mode.
    // Each step dereferences the result of the one before, hence the asserts.
    ASSERT_OK(
        ZOROmxQIPtr<ZORIEbm3DShapeBranch>(shapes.front())->GetBranchSet(builder::RouteCredentials(), srBranchSet));
    ZOROmxSR<ZORIEbmBranch> srBranch;
    ASSERT_OK(srBranchSet->GetFirstBranch(srBranch));
    ZOROmxSR<ZORIEbmReferenceProfile> srProfile;
    ASSERT_OK(ZOROmxQIPtr<ZORIEbmProfileManager>(srBranch)->GetGlobalReferenceProfile(srProfile));
    ZOROmxSR<ZORIKpxParm> srMode;
    ASSERT_OK(srProfile->GetThicknessMode(srMode));
    EXPECT_EQ(srMode->AsString(), "ZOREbm_OutwardThickness");

    ZOROwningList<> lPorts;
    EXPECT_OK(ZOROmxQIPtr<ZORIYraPorts>(spPipe)->ListPorts(ZORApplication::Piping, lPorts));
    // Two ports are expected in both modes, so they do not depend on the branch having routing
    // points.
    EXPECT_EQ(lPorts.Size(), 2);

    // Mode 1 routes the branch through two points 2 m apart along y; mode 0 leaves it without.
    ZOROmxList<ZORIEbmRoutingElement> lElements;
    // SUCCEEDED accepts every non-negative code, so S_FALSE passes as well as S_OK.
    EXPECT_TRUE(SUCCEEDED(srBranch->GetRoutingElements(lElements)));
    // Points are collected over all elements in list order, so the check does not care how many
    // elements they are spread over.
    std::vector<ZORMathPoint> points;
    for (const ZORIEbmRoutingElement* pElement : lElements) {
      ZOROmxList<ZORIEbmControlPoint> lControlPoints;
      EXPECT_OK(pElement->GetControlPoints(lControlPoints));
      for (const ZORIEbmControlPoint* pPoint : lControlPoints) {
        ZORMathPoint point;
        EXPECT_OK(pPoint->GetMathPosition(point));
        points.push_back(point);
      }
    }
    if (mode == 1) {
      // Guards the two index accesses below. The order counts: the origin comes first, then the
      // point at 2000 mm.
      ASSERT_EQ(points.size(), 2u) << Traces();
      EXPECT_NEAR(points[0].DistanceTo(ZORMathPoint(0, 0, 0)), 0.0, 1e-9);
      EXPECT_NEAR(points[1].DistanceTo(ZORMathPoint(0, 2000, 0)), 0.0, 1e-9);
    } else {
      EXPECT_TRUE(points.empty());
    }
  }
}

TEST_F(PhysFactory, TheBranchDiameterFollowsTheOutsideDiameterOfAPipeAndTheHeightOfADuct)
{
  ZOREscVariablesManager::SetActive("3DFluidic", "LA_3DF_NewFlexModel", true);
  ZORYraTechVariable::SetVariableStatus("LA_3DF_NewLinkAttribute", true);
  // The first pair spells out its type and the list is deduced from it; the second can then be
  // bare braces.
  for (const auto& [pType, pAttribute] :
       {std::pair("Piping_Flexible_Pipe", "V_OutsideDiameter"), {"HVAC_Flexible_Duct", "V_Height"}}) {
    const ZORIPLMNavReference_var spPart = builder::FactoryReference(pType, "Flexible");
    // Set after the part exists and read back from the branch without a call to synchronise. Both
    // sides are in metres, so 0.05 is expected as 0.05.
    builder::SetAttribute(spPart, pAttribute, 0.05);
    builder::SetAttribute(spPart, "V_WallThickness", 0.002);
    const ZOROmxSR<ZORIFluFlexibleRouteReference> srFlexRef = builder::FlexibleRoute(spPart);
    ZOROmxSR<ZORIKpxParm> srDiameter, srThickness;
    ASSERT_OK(srFlexRef->GetDiameterFeatureAttribute(srDiameter));
    ASSERT_OK(srFlexRef->GetThicknessFeatureAttribute(srThickness));
    EXPECT_NEAR(srDiameter->AsReal(), 0.05, 1e-12) << pType << Traces();
    EXPECT_NEAR(srThickness->AsReal(), 0.002, 1e-12) << pType;
  }
}

TEST_F(PhysFactory, AShapeWithoutBranchModelIsReportedFromTheAdapter)
{
  ZOREscVariablesManager::SetActive("3DFluidic", "LA_3DF_NewFlexModel", true);
  ZORFault::RefuseQuery<ZORIEbm3DShapeBranch>();
  ZORIKpxObject_var spPipe;
  // The geometry's result is not read: the part is made without its branch.
  EXPECT_OK(Create("Piping_Flexible_Pipe", 1, spPipe));
  ASSERT_TRUE(Traced("!qi3DShapeBranch", "ZORAYraPhysFactory::m_CreateEbmGeometry")) << Traces();
  // Takes the first record with this condition; the assert above makes sure there is one before it
  // is dereferenced. The doubled backslashes below are single ones in the text compared.
  const auto found = std::ranges::find(traces, "!qi3DShapeBranch", &ZORTraceRecord::condition);
  EXPECT_EQ(found->source, "ZORKelvoModeler\\ZORKelvoModeler.m\\src\\ZORAYraPhysFactory");
}

TEST_F(PhysFactory, RefusalsLeaveTheOutputAlone)
{
  ZORIKpxObject_var spObject;
  ZORUnicodeString uRepresentation = "3DShape";
  // Calls the factory directly because Create would look up a knowledge type, and this case needs
  // a null one.
  EXPECT_HR(
      piping->CreateFluPartReference(nullptr, nullptr, "", "", nullptr, 1, {}, 0, uRepresentation, spObject, nullptr),
      E_INVALIDARG);
  EXPECT_HR(Create("Piping_Port", 1, spObject), E_FAIL);
  // Here the mode is what gets refused: the same type is accepted with mode 0 in the test for
  // existing objects.
  EXPECT_HR(Create("Piping_Rigid_Pipe", 2, spObject), E_FAIL);
  // The handle is shared by the three calls above, so one check covers them.
  EXPECT_FALSE(spObject);
  // The part type cannot be written without the application's object: the product stays, the creation fails.
  ZORFault::RefuseQuery<ZORIYraTypeManager>();
  EXPECT_HR(Create("Piping_Rigid_Pipe", 1, spObject), E_FAIL);
  // Shows that the refused query was reached, so the E_FAIL does not come from an earlier refusal.
  EXPECT_TRUE(ZORFault::HasFired());
  EXPECT_FALSE(spObject);
}

TEST_F(PhysFactory, ModeZeroHandsAnExistingObjectBackUnchanged)
{
  // Named "Kept" while Create passes "New": the alias therefore reveals a renamed or newly made
  // object.
  const ZORIKpxObject_var spExisting(builder::Reference("Piping_Rigid_Pipe", "Kept"));
  ZORIKpxObject_var spObject;
  // Handing back counts as success.
  EXPECT_OK(Create("Piping_Rigid_Pipe", 0, spObject, spExisting));
  EXPECT_TRUE(spObject == spExisting);
  EXPECT_EQ(ZORIAlias_var(spObject)->GetAlias(), "Kept");
}

TEST_F(PhysFactory, ASpoolHasNoShapeAndNoPartType)
{
  ZORIKpxObject_var spSpool;
  ASSERT_OK(Create("Piping_Spool", 1, spSpool));
  EXPECT_TRUE(ZORRepresentation::ListOf(spSpool).empty());
  EXPECT_EQ(ZORIAlias_var(spSpool)->GetAlias(), "New");
}

TEST_F(PhysFactory, ARouteIsMadeBelowItsContextForReuse)
{
  const auto spAssembly = builder::Assembly(root, "Unit");
  ZORIKpxObject_var spRoute;
  EXPECT_HR(piping->CreateRouteReference(0, "Line", nullptr, spRoute, 0, nullptr), E_INVALIDARG);
  ASSERT_OK(piping->CreateRouteReference(0, "Line", spAssembly, spRoute, 1, nullptr));

  // The route comes back as a product, while type and rule are read from its reference. The father
  // is likewise compared with the assembly's reference, not with the occurrence handed in.
  const ZORBaseUnknown_var spReference = ZORIPrdObject_var(spRoute)->GetReferenceObject();
  EXPECT_EQ(ZORDisciplineOf(spReference), "Piping_Flexible_Pipe");
  EXPECT_EQ(builder::AttributeText(spReference, "V_InstanciationRule"), "ReuseReference");
  EXPECT_TRUE(ZORIPrdObject_var(spRoute)->GetFather() == ZORReferenceOf(spAssembly));
}

TEST_F(PhysFactory, InsulationsAndMiscellaneousPartsTakeTheirTypeNames)
{
  const auto spPipe = builder::FactoryProduct(root, "Piping_Rigid_Pipe", "Pipe");
  ZORIKpxObject_var spInsulation, spPart, spLegacy;
  // These calls take a name but no type, so the type checked below has to come from the choice of
  // method.
  ASSERT_OK(piping->CreateInsulationReference(0, "Lagging", spPipe, spInsulation));
  ASSERT_OK(piping->CreateMiscellaneousPartReference(0, "Bolt", spPipe, spPart));
  ASSERT_OK(piping->CreateMiscellaneousLegacyPartReference(0, "Old", spPipe, spLegacy));
  EXPECT_EQ(ZORDisciplineOf(spInsulation), "Piping_Insulation");
  EXPECT_EQ(ZORDisciplineOf(spPart), "Piping_Part");
  EXPECT_EQ(ZORApplicationOf(spLegacy), ZORApplication::Piping);
  EXPECT_TRUE(ZORIPrdObject_var(spPart)->GetFather() == ZORReferenceOf(spPipe));
}

TEST_F(PhysFactory, TheBuildersRoutesAndSupportsComeFromTheFactory)
{
  const auto spDuct = builder::RigidRoute(root, "HVAC_Rigid_Duct", "Duct", {{0, 0, 0}, {1000, 0, 0}});
  EXPECT_EQ(builder::AttributeText(spDuct, "V_PartType"), "HVACRigidDuct");
  const auto spSupport = builder::Support(root, "Hanger", 100, {});
  EXPECT_FALSE(builder::AttributeText(spSupport, "V_PartType").IsEmpty());
}

} // namespace
