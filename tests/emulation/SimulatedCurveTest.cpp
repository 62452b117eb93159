/*
 * Runs the flexible curve's body simulation on a curve of three points and on a curve without
 * points, and checks what it returns, refuses and leaves unchanged. The fixture builds the curve
 * inside a hose product and gives the middle point local information. Its two helpers, one for
 * each overload of CreateSimulatedCurveBody, free the top data at once and keep in topDataMade
 * whether there was some. Tests therefore read that flag straight after the call that interests
 * them, since the next call overwrites it.
 */
#include "HostTest.h"
#include "ZORBody.h"
#include "ZORBuilderFeatures.h"
#include "ZOREbmConstants.h"
#include "ZORFault.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmBranchGeoFlexible.h"
#include "ZORIEbmControlPoint.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORWire.h"

#include <memory>

using namespace builder;

namespace {

namespace BranchType = ZOREbm::Enumere::BranchTypeEnum;
namespace BuildMode = ZOREbm::Enumere::FlexBuildModeEnum;
using Parameter = ZOROmxSR<ZORIKpxParm>;

/// A, B, C at x = 0, 250 and 1000; the slice that starts at B is straight.
class SimulatedCurve : public HostTest {
protected:
  void SetUp() override
  {
    // The branch is initialised before its points are read, and the count is checked because the
    // tests index the list up to 3.
    ASSERT_OK(branch->InitializeLegacy());
    ASSERT_OK(branch->GetControlPoints(lControlPoints));
    ASSERT_EQ(lControlPoints.Size(), 3);
    // The lists count from 1, so this is B, the point at x = 250.
    const ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiLocalInfo(lControlPoints[2]);
    ASSERT_TRUE(qiLocalInfo);
    ASSERT_OK(qiLocalInfo->AddLocalInformation());
    Parameter srMode;
    ASSERT_OK(qiLocalInfo->GetLocalInfoMode(srMode));
    // With slack ignored from B onwards, the slice from B to C stays straight and the extra length
    // has to go between A and B.
    ASSERT_OK(srMode->Valuate(ZORUnicodeString(ZOREbm::Enumere::LocalInfoModeEnum::IgnoreSlack)));
  }

  // The empty first argument leaves the volatile parameter without a name.
  static Parameter Text(const char* iText)
  {
    return ZORKpxGlobalFunctions::GetVolatileFactory()->CreateString("", iText);
  }

  static Parameter Real(double iValue) { return ZORKpxGlobalFunctions::GetVolatileFactory()->CreateReal("", iValue); }

  /// The plain simulation, its top data freed.
  HRESULT Simulate(const Parameter& iType, const Parameter& iMode, const Parameter& iValue,
                   ZOROmxSR<ZORBody>& osrBody) const
  {
    // Starts as null so that a call that returns early leaves nothing to delete. The flag is set
    // before the delete, whatever the result of the call, so a failure can still be checked for
    // top data.
    ZORTopData* pTopData = nullptr;
    const HRESULT hr = geometry->CreateSimulatedCurveBody(iType, iMode, iValue, osrBody, pTopData);
    topDataMade = pTopData != nullptr;
    delete pTopData;
    return hr;
  }

  // The second form of the simulation, at a fixed length ratio of 1.5. The three lists run in
  // parallel: the moved point at an index takes the position and the tangent at that same index.
  // Points in ilSkipped are left out of the curve.
  HRESULT SimulateMoved(const ZOROmxList<ZORIEbmControlPoint>& ilMoved, const ZORList<ZORMathPoint>& ilPoints,
                        const ZORList<ZORMathVector>& ilTangents, ZOROmxList<ZORIEbmControlPoint> ilSkipped,
                        ZOROmxSR<ZORBody>& osrBody, const char* iType = BranchType::FlexCurveSTD) const
  {
    ZORTopData* pTopData = nullptr;
    const HRESULT hr = geometry->CreateSimulatedCurveBody(Text(iType), Text(BuildMode::BMLength), Real(1.5), ilMoved,
                                                          ilPoints, ilTangents, ilSkipped, osrBody, pTopData);
    topDataMade = pTopData != nullptr;
    delete pTopData;
    return hr;
  }

  // Measured along the wire between the projections of both points, so the result is negative when
  // iTo comes before iFrom.
  static double LengthAlong(const ZORBody& iBody, const ZORMathPoint& iFrom, const ZORMathPoint& iTo)
  {
    const ZORWire& wire = *iBody.GetWire();
    return wire.Project(iTo).length - wire.Project(iFrom).length;
  }

  // Members are initialised in the order of declaration: the curve needs the pipe, the pipe needs
  // the root, and both interface pointers need the curve.
  Occurrence root = Root();
  Occurrence pipe = Product(root, "Piping_Flexible_Pipe", "Hose");
  ZORISpecObject_var curve = FlexCurve(ContainerOf(pipe), {{0, 0, 0}, {250, 0, 0}, {1000, 0, 0}});
  ZOROmxQIPtr<ZORIEbmBranch> branch{curve};
  ZOROmxQIPtr<ZORIEbmBranchGeoFlexibleSTD> geometry{curve};
  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
  // Mutable because the const helpers write it.
  mutable bool topDataMade = false;
};

TEST_F(SimulatedCurve, AStraightSliceKeepsItsChordInTheLengthAsked)
{
  ZOROmxSR<ZORBody> srBody;
  ASSERT_OK(Simulate(Text(BranchType::FlexCurveSTD), Text(BuildMode::BMLength), Real(1.5), srBody));
  ASSERT_TRUE(srBody && srBody->GetWire());
  // 1.5 times the 1000 mm from A to C. B to C keeps its 750, so A to B takes the other 750 over a
  // chord of 250.
  EXPECT_NEAR(srBody->GetWire()->GetLength(), 1500, 0.5);
  EXPECT_NEAR(LengthAlong(*srBody, {250, 0, 0}, {1000, 0, 0}), 750, 0.5);

  ZOROmxSR<ZORBody> srTaut;
  // Without slack the wire is as long as the distance from A to C.
  ASSERT_OK(Simulate(Text(BranchType::RigidCurve), Text(BuildMode::BMSlack), Real(0), srTaut));
  EXPECT_NEAR(srTaut->GetWire()->GetLength(), 1000, 0.5);
}

TEST_F(SimulatedCurve, AMovedOrSkippedControlPointChangesOnlyTheSimulation)
{
  const ZOROmxSR<ZORBody> srCurveBody = ZOROmxQIPtr<ZORIGeometricalElement>(curve)->ResultBody();
  ZOROmxSR<ZORBody> srBody;
  // C goes to y = 500 and B is left out; the tangent given is a null vector.
  ASSERT_OK(SimulateMoved({lControlPoints[3]}, {{1000, 500, 0}}, {{0, 0, 0}}, {lControlPoints[2]}, srBody));
  const ZORWire& wire = *srBody->GetWire();
  EXPECT_LT(ZORMathVector(wire.PointAt(wire.GetLength()) - ZORMathPoint(1000, 500, 0)).Norm(), 0.01);
  // The length stays 1.5 × 1000. Taken from the moved end it would be 1.5 × 1118, about 1677.
  EXPECT_NEAR(wire.GetLength(), 1500, 0.5);

  EXPECT_EQ(PositionOf(PointOf(curve, 3)).GetY(), 0);
  // The same body object as before the call, so the simulation has not rebuilt the curve's own
  // result.
  EXPECT_EQ(ZOROmxQIPtr<ZORIGeometricalElement>(curve)->ResultBody(), srCurveBody);
}

TEST_F(SimulatedCurve, AFreePassingPointTakesNoTangentEvenWhenOneIsGiven)
{
  ZOROmxSR<ZORBody> srFree;
  ASSERT_OK(SimulateMoved({}, {}, {}, {}, srFree));
  ZOROmxSR<ZORBody> srGiven;
  // A is "moved" to where it already stands, so the tangent along Y is the one thing that differs
  // from the free run.
  ASSERT_OK(SimulateMoved({lControlPoints[1]}, {{0, 0, 0}}, {{0, 1, 0}}, {}, srGiven));
  EXPECT_LT(ZORMathVector(srGiven->GetWire()->TangentAt(0) - srFree->GetWire()->TangentAt(0)).Norm(), 1e-9);
}

TEST_F(SimulatedCurve, RefusedInputsAreReportedAndOwnNothing)
{
  ZOROmxSR<ZORBody> srBody;
  // A missing value is refused before any top data is made, unlike the wrong type and the wrong
  // mode below.
  EXPECT_HR(Simulate(Text(BranchType::FlexCurveSTD), Text(BuildMode::BMLength), nullptr, srBody), E_INVALIDARG);
  EXPECT_FALSE(topDataMade);

  EXPECT_HR(Simulate(Text(BranchType::FlexCurveBNX), Text(BuildMode::BMLength), Real(1.5), srBody), E_INVALIDARG);
  EXPECT_TRUE(topDataMade);
  EXPECT_HR(Simulate(Text(BranchType::FlexCurveSTD), Text(BuildMode::BMBend), Real(1.5), srBody), E_INVALIDARG);
  // Compare answers 2 for equal texts, so this condition holds for a mode that is neither slack
  // nor length, as the bend mode here.
  EXPECT_TRUE(Traced("(2 != uParmValue.Compare(ZOREbm::Enumere::FlexBuildModeEnum::BMSlack)) && (2 != "
                     "uParmValue.Compare(ZOREbm::Enumere::FlexBuildModeEnum::BMLength))",
                     "ZOREPspBranchAlgorithm::m_CreateSimulatedCurveBody"));
  EXPECT_HR(SimulateMoved({}, {}, {}, {}, srBody, BranchType::FlexCurveBNX), E_INVALIDARG);
  // The second form has its own check of the type, traced under its own method name.
  EXPECT_TRUE(Traced("(2 != uParmValue.Compare(ZOREbm::Enumere::BranchTypeEnum::FlexCurveSTD)) && (2 == "
                     "uParmValue.Compare(ZOREbm::Enumere::BranchTypeEnum::FlexCurveBNX))",
                     "ZOREPspBranchAlgorithm::m_CreateSimulatedCurveBodyNew"));

  // Lists shorter than the moved control points place nothing.
  EXPECT_HR(SimulateMoved({lControlPoints[3]}, {}, {}, {}, srBody), E_INVALIDARG);
  EXPECT_FALSE(srBody);

  // Armed last, so that the valid call below is the one that meets the missing factory.
  ZORFault::FailCall("ZORSgoOperatorServices::GetSharedGeomOperatorsFactory");
  EXPECT_HR(Simulate(Text(BranchType::FlexCurveSTD), Text(BuildMode::BMLength), Real(1.5), srBody), E_FAIL);
  EXPECT_TRUE(Traced("!qiGeomOpFact", "ZOREPspBranchAlgorithm::m_CreateSimulatedCurveBody"));
}

TEST_F(SimulatedCurve, AnErrorOfTheOperatorGivesNoBody)
{
  ZOROmxSR<ZORBody> srBody;
  ZORFault::ThrowAtCall("ZORISgoGeomRepFlexibleCurveOperator::Run");
  EXPECT_HR(Simulate(Text(BranchType::FlexCurveSTD), Text(BuildMode::BMLength), Real(1.5), srBody), E_FAIL);
  EXPECT_TRUE(ZORFault::HasFired());
  EXPECT_FALSE(srBody);
  // The exception leaves before the check for a missing body, so that check leaves no trace. The
  // case below does reach it.
  EXPECT_FALSE(Traced("!osrCurveBody"));

  // One point makes no curve.
  EXPECT_HR(SimulateMoved({}, {}, {}, {lControlPoints[1], lControlPoints[2]}, srBody), E_FAIL);
  // With A and B skipped, C alone is left.
  EXPECT_TRUE(Traced("!osrCurveBody", "ZOREPspBranchAlgorithm::m_CreateSimulatedCurveBodyNew"));
}

// A fixture of its own, because the SetUp of SimulatedCurve insists on three control points.
class EmptyCurve : public HostTest {};

TEST_F(EmptyCurve, AnEmptyBranchIsRefusedBeforeAnythingIsMade)
{
  const Occurrence root = Root();
  const ZORISpecObject_var curve = FlexCurve(ContainerOf(Product(root, "Piping_Flexible_Pipe", "Hose")), {});
  const ZOROmxQIPtr<ZORIEbmBranchGeoFlexibleSTD> geometry(curve);
  ZOROmxQIPtr<ZORIEbmBranch>(curve)->InitializeLegacy();
  ZOROmxSR<ZORBody> srBody;
  ZORTopData* pTopData = nullptr;
  const auto factory = ZORKpxGlobalFunctions::GetVolatileFactory();
  EXPECT_HR(geometry->CreateSimulatedCurveBody(factory->CreateString("", BranchType::FlexCurveSTD),
                                               factory->CreateString("", BuildMode::BMSlack),
                                               factory->CreateReal("", 0), srBody, pTopData),
            E_INVALIDARG);
  // The check for points comes before the top data is made, so there is nothing to free here.
  EXPECT_FALSE(pTopData);
}

} // namespace
