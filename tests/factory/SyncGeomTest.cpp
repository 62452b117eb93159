/*
 * Checks that synchronising a route carries the sizes in its PLM attributes over to its geometry.
 * Tests make attributes and geometry disagree, call Sync, then read the section or branch back.
 * Attributes, round sections and branch parameters are in metres, whereas sketch profiles are in
 * millimetres, so a height of 0.25 is expected as 250. Armed faults reveal whether a write took
 * place, and the collected traces tell which step complained.
 */
#include "HostTest.h"
#include "ZORBuilderFactory.h"
#include "ZORBuilderRoutes.h"
#include "ZORFault.h"
#include "ZORIFluFlexibleRouteReference.h"
#include "ZORIKpxRelation.h"
#include "ZORIL3dRoute.h"
#include "ZORIL3gSections.h"
#include "ZORIYraObject.h"
#include "ZORIYraSyncGeom.h"
#include "ZORKnowledgeType.h"
#include "ZORSwitches.h"
#include "ZORYraPLMServices.h"

namespace {

// Dimensions are in millimetres. Height goes into the first dimension and width into the second,
// which the later checks depend on.
ZORL3gProfile Profile(int iType, double iHeight, double iWidth, double iRadius, double iThickness, bool ibInward)
{
  ZORL3gProfile profile;
  profile.SetType(iType);
  profile.SetFirstDim(iHeight);
  profile.SetSecondDim(iWidth);
  profile.SetCornerRadius(iRadius);
  profile.SetThicknessDim(iThickness);
  profile.SetThicknessInward(ibInward);
  return profile;
}

struct SyncGeom : HostTest {
  // The return statement converts the geometric route to the interface the caller names: the
  // sketch section for ducts, the round section for pipes.
  template <class Section> ZOROmxQIPtr<Section> SectionOf(const ZORBaseUnknown* ipRoute)
  {
    ZORBaseUnknown_var spGeomRoute;
    ZORIL3dRoute_var(ipRoute)->GetGeomRoute(spGeomRoute);
    return spGeomRoute;
  }

  // An object without the interface yields E_NOINTERFACE, which keeps it apart from the E_FAIL
  // that the tests expect of a synchronisation that ran and failed.
  static HRESULT Sync(const ZORBaseUnknown* ipRoute)
  {
    const ZOROmxQIPtr<ZORIYraSyncGeom> qiSync(ipRoute);
    return qiSync ? qiSync->SyncGeometryFromPLMAttr() : E_NOINTERFACE;
  }

  // Compares whole messages, so a longer text that merely contains the wanted one does not count.
  static bool Told(std::string_view iMessage)
  {
    return std::ranges::any_of(traces, [&](const ZORTraceRecord& iRecord) { return iRecord.message == iMessage; });
  }

  builder::Occurrence root = builder::Root();
};

/// A rigid duct of 200 × 300 mm, corner radius 5 mm, wall 1 mm outwards, whose attributes say otherwise.
struct DuctSync : SyncGeom {
  // The duct is declared further down but, as a member, exists before this body runs. Height,
  // radius, wall and side differ from the sketch; shape and width agree (0.3 m is 300 mm), so the
  // plain case needs no rebuild.
  DuctSync()
  {
    builder::SketchSection(duct, Profile(ZORL3gProfileType::Rectangular, 200, 300, 5, 1, false));
    builder::SetAttribute(duct, "V_Shape", "Rectangular");
    builder::SetAttribute(duct, "V_Height", 0.25);
    builder::SetAttribute(duct, "V_Width", 0.3);
    builder::SetAttribute(duct, "V_CornerRadius", 0.003);
    builder::SetAttribute(duct, "V_WallThickness", 0.0015);
    builder::SetAttribute(duct, "V_ThicknessType", "Inward");
  }

  // Reads the section anew on each call, so a call after Sync sees what was stored.
  ZORL3gProfile Current()
  {
    ZORL3gProfile profile;
    EXPECT_OK(SectionOf<ZORIL3gSketchSection>(duct)->ReadProfile(profile));
    return profile;
  }

  builder::Occurrence duct = builder::RigidRoute(root, "HVAC_Rigid_Duct", "Duct", {{0, 0, 0}, {2000, 0, 0}});
};

TEST_F(DuctSync, OneWriteBringsTheProfileInLineAndASecondCallWritesNothing)
{
  // A second write in the same call would be refused.
  ZORFault::FailCall("ZORIL3gSketchSection::WriteProfile", 2);
  ASSERT_OK(Sync(duct));
  // Four properties differ, yet the fault waiting for a second write stays unused: the changes are
  // gathered into one write.
  EXPECT_FALSE(ZORFault::HasFired());
  // Removes the fault still waiting, so it cannot disturb the reads below or mix with the one
  // armed next.
  ZORFault::Disarm();
  const ZORL3gProfile profile = Current();
  EXPECT_NEAR(profile.GetFirstDim(), 250.0, 1e-9);
  EXPECT_NEAR(profile.GetSecondDim(), 300.0, 1e-9);
  EXPECT_NEAR(profile.GetCornerRadius(), 3.0, 1e-9);
  EXPECT_NEAR(profile.GetThicknessDim(), 1.5, 1e-9);
  EXPECT_TRUE(profile.IsThicknessInward());

  ZORFault::FailCall("ZORIL3gSketchSection::WriteProfile");
  // Synchronises through the reference this time, after the occurrence above; both must reach the
  // same section.
  EXPECT_OK(Sync(ZORReferenceOf(duct)));
  EXPECT_FALSE(ZORFault::HasFired());
}

TEST_F(DuctSync, ARefusedWriteIsAFailure)
{
  ZORFault::FailCall("ZORIL3gSketchSection::WriteProfile");
  EXPECT_HR(Sync(duct), E_FAIL);
  EXPECT_TRUE(Told("_UpdateGeometryFromPLMAttr Failed"));
  EXPECT_NEAR(Current().GetFirstDim(), 200.0, 1e-9);
}

TEST_F(DuctSync, AnUnknownSideAndAnUnsetHeightWriteNothing)
{
  builder::SetAttribute(duct, "V_ThicknessType", "Unknown");
  // An empty value clears the attribute, which is different from storing zero.
  ASSERT_OK(ZORReferenceOf<ZORIKpxObject>(duct)->SetValue("V_Height", {}));
  // Succeeds although the height could not be read: when sizes are merely updated, a missing value
  // is reported in the traces and skipped.
  EXPECT_OK(Sync(duct));
  EXPECT_TRUE(Told("Value Failed"));
  EXPECT_NEAR(Current().GetFirstDim(), 200.0, 1e-9);
  EXPECT_FALSE(Current().IsThicknessInward());
}

TEST_F(DuctSync, AnotherShapeRebuildsTheProfile)
{
  builder::SetAttribute(duct, "V_Shape", "Oval");
  EXPECT_OK(Sync(duct));
  const ZORL3gProfile profile = Current();
  EXPECT_EQ(profile.GetType(), ZORL3gProfileType::Oval);
  EXPECT_NEAR(profile.GetFirstDim(), 250.0, 1e-9);
  EXPECT_NEAR(profile.GetCornerRadius(), 3.0, 1e-9);
  // The rebuild ends the call: the side is left as it was.
  EXPECT_FALSE(profile.IsThicknessInward());
}

TEST_F(DuctSync, ARebuildWithoutAWidthNamesTheReadThatFailed)
{
  builder::SetAttribute(duct, "V_Shape", "Oval");
  ASSERT_OK(ZORReferenceOf<ZORIKpxObject>(duct)->SetValue("V_Width", {}));
  // Unlike the plain update, a rebuild needs its dimensions, so the same kind of gap is a failure
  // here.
  EXPECT_HR(Sync(duct), E_FAIL);
  // This is the expanded text of FAILED around the width read, so a failure on another attribute
  // would not match.
  EXPECT_TRUE(Traced("(((HRESULT)(_GetDoubleAttr(ipAttributes, Attribute::Width, width))) < 0)",
                     "ZOREYraSyncGeom::_UpdateShapeFromPLMAttr"))
      << Traces();
  EXPECT_TRUE(Told("_UpdateShapeFromPLMAttr Failed"));
  // The old type shows that the rebuild gave up before storing a profile.
  EXPECT_EQ(Current().GetType(), ZORL3gProfileType::Rectangular);
}

TEST_F(DuctSync, ACornerThatAppearsIsAChangeOfShape)
{
  // The sketch starts with radius 0 while the attribute says 0.003, or 3 mm. The type stays
  // rectangular, but going from no corner to a corner is handled like a new shape.
  builder::SketchSection(duct, Profile(ZORL3gProfileType::Rectangular, 200, 300, 0, 1, false));
  EXPECT_OK(Sync(duct));
  // A rebuild, so the side stays outwards.
  EXPECT_NEAR(Current().GetCornerRadius(), 3.0, 1e-9);
  EXPECT_FALSE(Current().IsThicknessInward());
}

/// A rigid pipe of 100 mm with a wall of 5 mm.
struct PipeSync : SyncGeom {
  PipeSync() { builder::RoundSection(pipe, 100, 5); }

  builder::Occurrence pipe = builder::RigidRoute(root, "Piping_Rigid_Pipe", "Pipe", {{0, 0, 0}, {2000, 0, 0}});
};

TEST_F(PipeSync, OnlyTheValuesThatDifferAreWritten)
{
  builder::SetAttribute(pipe, "V_OutsideDiameter", 0.12);
  // Off by 4e-10 m from the wall of 0.005, which has to count as equal; the armed fault would show
  // a call to SetThickness.
  builder::SetAttribute(pipe, "V_WallThickness", 0.0050000004);
  ZORFault::FailCall("ZORIL3gRoundSection::SetThickness");
  EXPECT_OK(Sync(pipe));
  EXPECT_FALSE(ZORFault::HasFired());
  double diameter = 0.0;
  EXPECT_OK(SectionOf<ZORIL3gRoundSection>(pipe)->GetOutsideDiameter(diameter));
  EXPECT_NEAR(diameter, 0.12, 1e-12);
}

TEST_F(PipeSync, ARelationDrivenWallIsUpdatedWithTheDefaultThickness)
{
  // Equal to the present 100 mm, which leaves the wall as the one value to deal with.
  builder::SetAttribute(pipe, "V_OutsideDiameter", 0.1);
  builder::SetAttribute(pipe, "V_WallThickness", 0.0);
  const auto qiRound = SectionOf<ZORIL3gRoundSection>(pipe);
  ZORIKpxParm_var spThickness;
  ASSERT_OK(qiRound->GetThicknessParameter(spThickness));
  // Linked before Sync, so the wall parameter is driven by the attribute. The default of 0.001 m
  // must therefore appear in the attribute as well as in the section.
  ASSERT_OK(ZORKpxRelationServices::LinkToAttribute(spThickness, ZORReferenceOf(pipe), "V_WallThickness"));

  EXPECT_OK(Sync(pipe));
  EXPECT_EQ(builder::AttributeText(pipe, "V_WallThickness"), ZORUnicodeString("0.001"));
  double thickness = 0.0;
  EXPECT_OK(qiRound->GetThickness(thickness));
  EXPECT_DOUBLE_EQ(thickness, 0.001);
}

TEST_F(SyncGeom, OnlyRoutesAreSynchronised)
{
  const auto spPart = builder::FactoryProduct(root, "Piping_Part", "Valve");
  // E_FAIL and not E_NOINTERFACE: the part does offer the interface, and the refusal comes from
  // the synchronisation itself.
  EXPECT_HR(Sync(spPart), E_FAIL);
  EXPECT_TRUE(Told("ZORIYraSyncGeom is only working on routes"));
}

} // namespace

namespace {

/// A flexible pipe of the branch model whose attributes no link drives.
struct BranchSync : SyncGeom {
  // The switch precedes the creation so that the pipe is built with a branch.
  // LA_3DF_NewLinkAttribute, which the factory tests turn on, is not touched here; the values are
  // carried over by an explicit Sync.
  BranchSync()
  {
    ZOREscVariablesManager::SetActive("3DFluidic", "LA_3DF_NewFlexModel", true);
    ZORUnicodeString uRepresentation = "3DShape";
    EXPECT_OK(builder::Factory(ZORApplication::Piping)
                  ->CreateFluPartReference(nullptr, nullptr, "Hose", "Piping_Flexible_Pipe",
                                           ZORKnowledgeType::Find("Piping_Flexible_Pipe"), 1, {}, 0, uRepresentation,
                                           spPipe, nullptr));
  }

  double BranchValue(bool ibDiameter)
  {
    const ZOROmxSR<ZORIFluFlexibleRouteReference> srFlexRef = builder::FlexibleRoute(spPipe);
    ZOROmxSR<ZORIKpxParm> srValue;
    EXPECT_OK(ibDiameter ? srFlexRef->GetDiameterFeatureAttribute(srValue)
                         : srFlexRef->GetThicknessFeatureAttribute(srValue));
    // With no parameter the result is -1.0, which cannot pass for one of the positive sizes
    // expected.
    return srValue ? srValue->AsReal() : -1.0;
  }

  ZORIKpxObject_var spPipe;
};

TEST_F(BranchSync, TheBranchProfileFollowsTheAttributesInMetres)
{
  builder::SetAttribute(spPipe, "V_OutsideDiameter", 0.05);
  builder::SetAttribute(spPipe, "V_WallThickness", 0.002);
  EXPECT_OK(Sync(spPipe));
  EXPECT_NEAR(BranchValue(true), 0.05, 1e-12);
  EXPECT_NEAR(BranchValue(false), 0.002, 1e-12);

  // A diameter without value leaves the branch's, and the thickness still follows.
  ASSERT_OK(spPipe->SetValue("V_OutsideDiameter", {}));
  // Changed from 0.002 so that the last check cannot pass on the value left by the first Sync.
  builder::SetAttribute(spPipe, "V_WallThickness", 0.003);
  EXPECT_OK(Sync(spPipe));
  EXPECT_TRUE(Told("Value Failed"));
  EXPECT_NEAR(BranchValue(true), 0.05, 1e-12);
  EXPECT_NEAR(BranchValue(false), 0.003, 1e-12);
}

} // namespace
