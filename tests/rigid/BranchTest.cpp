/*
 * Checks what the manager of a pipe's branch ports works out and changes: the next free name, the
 * default offset of a branch from the pipe's axis, the writing of an offset length and the upkeep
 * of branch points when nodes of the route go. The offsets are compared with figures that follow
 * from the radii set in the fixture. Injected faults show that a failure half-way is reported and
 * leaves no partial lists.
 */
#include "RigidFixture.h"
#include "ZORFault.h"
#include "ZORIL3dPort.h"
#include "ZORIL3gGeomBranch.h"

namespace {

/// A pipe of 200 mm with a wall of 10 mm, and its branch ports.
class Branch : public RigidFixture {
protected:
  Branch()
  {
    builder::SetAttribute(pipe, "V_OutsideDiameter", 0.2);
    builder::SetAttribute(pipe, "V_WallThickness", 0.01);
  }

  struct Geometry : ZORILinkableObject {};

  double Offset(int iMode, double idAngle, double idDiameter = 0.1, HRESULT iExpected = S_OK)
  {
    // Starts at -1, so a refusal has to write the 0 that the tests expect and cannot just leave
    // the value alone.
    double offset = -1;
    EXPECT_HR(Manager()->GetD(offset, ZORApplication::Piping, iMode, idAngle, idDiameter, 0.01, 0.005), iExpected);
    return offset;
  }

  ZOROmxSR<Geometry> geometry = ZORNew<Geometry>();
};

TEST_F(Branch, IdsFollowTheHighestNumberInUse)
{
  // A name without a separator does not count, and a negative number leaves the start at 1. Text
  // or nothing after the dot is refused, and so is 2147483647, whose successor does not fit an
  // int.
  const struct {
    ZORListValZORUnicodeString names;
    const char* id; ///< null for a refusal
  } cases[] = {{{}, "BranchPort.1"},
               {{"BranchPort.7", "BranchPort.1", "Inlet", "BranchPort"}, "BranchPort.8"},
               {{"BranchPort.-4"}, "BranchPort.1"},
               {{"BranchPort.x"}, nullptr},
               {{"BranchPort."}, nullptr},
               {{"BranchPort.2147483647"}, nullptr}};
  for (const auto& [names, id] : cases) {
    SCOPED_TRACE(testing::PrintToString(names));
    // A pipe of its own for each case keeps the names of one case from counting in the next.
    const builder::Occurrence spPipe = builder::RigidRoute(root, "Piping_Rigid_Pipe", "Other", {{0, 0, 0}, {1, 0, 0}});
    for (const ZORUnicodeString& uName : names) builder::Port(spPipe, "Piping_Part_Port", uName, geometry);
    ZORUnicodeString uId = "unchanged";
    EXPECT_HR(ZORApplExtensionOf<ZORIYraBranchPortsMgr>(spPipe)->GetNewDefaultPortName(uId), id ? S_OK : E_FAIL);
    EXPECT_EQ(uId, id ? id : "");
  }
}

TEST_F(Branch, TheDefaultOffsetReachesTheHeadersWall)
{
  // The inside radius 0.09 and the branch radius 0.05 give sqrt(0.0081 - 0.0025) = 0.074833 at a
  // right angle. At 45 degrees the figure is 0.09 / sin 45 - 0.05 / tan 45 = 0.127279 - 0.05 =
  // 0.077279.
  EXPECT_NEAR(Offset(1, ZORPI / 2), 0.074833, 1e-6);
  EXPECT_NEAR(Offset(1, ZORPI / 4), 0.077279, 1e-6);
  EXPECT_NEAR(Offset(3, ZORPI / 4), 0.077279, 1e-6);
  // The outside radius counts here: 0.1 / sin 60 - 0.04 / tan 60 + 0.005 = 0.115470 - 0.023094 +
  // 0.005, where 0.04 is the branch radius less 0.01.
  EXPECT_NEAR(Offset(2, ZORPI / 3), 0.097376, 1e-6);
  // The outside radius over the sine, 0.1 / 0.5 = 0.2; the sign of the angle carries over.
  EXPECT_NEAR(Offset(4, ZORPI / 6), 0.2, 1e-9);
  EXPECT_NEAR(Offset(4, -ZORPI / 6), -0.2, 1e-9);
  // Along the pipe the sine is 0 and cannot be divided by, so these modes answer 0 and succeed.
  for (const int mode : {0, 1, 2, 3, 4})
    for (const double along : {0.0, ZORPI, -ZORPI}) EXPECT_EQ(Offset(mode, along), 0);

  const builder::Occurrence duct = builder::RigidRoute(root, "HVAC_Rigid_Duct", "Duct", {{0, 0, 0}, {1000, 0, 0}}, 100);
  // A duct's height takes the place of a pipe's diameter, so the same figures give the same
  // offset.
  builder::SetAttribute(duct, "V_Height", 0.2);
  builder::SetAttribute(duct, "V_WallThickness", 0.01);
  double offset = 0;
  EXPECT_OK(ZORApplExtensionOf<ZORIYraBranchPortsMgr>(duct)->GetD(offset, ZORApplication::Hvac, 1, ZORPI / 2, 0.1, 0.01,
                                                                  0.005));
  EXPECT_NEAR(offset, 0.074833, 1e-6);
}

TEST_F(Branch, ABranchThatCannotMeetTheHeaderHasNoOffset)
{
  EXPECT_EQ(Offset(2, ZORPI / 3, 0.3, E_FAIL), 0);
  // A branch radius of 0.0875 is below the inside radius of 0.09 and still refused, so the limit
  // is tighter than the bore.
  EXPECT_EQ(Offset(1, ZORPI / 2, 0.175, E_FAIL), 0);
  // 3.2 lies just past pi and is refused, even in mode 0.
  EXPECT_EQ(Offset(1, 3.2, 0.1, E_FAIL), 0);
  EXPECT_EQ(Offset(0, 3.2, 0.1, E_FAIL), 0);
  EXPECT_EQ(Offset(5, ZORPI / 2, 0.1, E_FAIL), 0);
  EXPECT_EQ(Offset(1, std::nan(""), 0.1, E_FAIL), 0);
  double offset = -1;
  EXPECT_HR(Manager()->GetD(offset, ZORApplication::Hvac, 1, ZORPI / 2, 0.1, 0.01, 0.005), E_FAIL);
  EXPECT_EQ(offset, 0);

  // A duct has no outside diameter to set a branch on: the offset's own check says so.
  const builder::Occurrence duct = builder::RigidRoute(root, "HVAC_Rigid_Duct", "Duct", {{0, 0, 0}, {1000, 0, 0}}, 100);
  EXPECT_HR(ZORApplExtensionOf<ZORIYraBranchPortsMgr>(duct)->GetD(offset, ZORApplication::Hvac, 2, ZORPI / 3, 0.1, 0.01,
                                                                  0.005),
            E_FAIL);
  // E_FAIL alone would not tell which check refused. The trace holds the text of the condition and
  // the name of the function, so rewording either one breaks this line.
  EXPECT_TRUE(Traced("(((HRESULT)(ioHeader.GetAttrValue(iuName, srValue))) < 0) || !srValue",
                     "ZORYraBranchPortsManagerImpl::GetD"))
      << Traces();
}

TEST_F(Branch, AnOffsetLengthIsWrittenIntoTheLineAndTheOriginAndFollowedThroughItsAttribute)
{
  ZOROmxSR<ZORIYraPort> srPort;
  ASSERT_OK(Publish(srPort, "", 400));
  ZORBaseUnknown_var spContext;
  ZORMathPoint before;
  ZORListValZORBaseUnknown_var lPorts;
  ZORListValZORBaseUnknown_var lLayoutPorts;
  ZORListValZORMathPoint lPoints;
  ASSERT_OK(Manager()->GetPorts(lPorts, lLayoutPorts, lPoints));
  const ZORIL3dPort_var spAxis(lLayoutPorts[1]);
  ZORISpecObject_var spOrigin;
  {
    ZOROmxSR<ZORISpecObject> srOrigin;
    ASSERT_OK(spAxis->GetPoint(srOrigin));
    spOrigin = srOrigin.Get();
  }

  bool bThroughAttribute = false;
  EXPECT_OK(Manager()->SetBranchOffsetLength(srPort, 0.15, bThroughAttribute));
  EXPECT_NEAR(builder::ParameterOf(spOrigin, "Length")->AsReal(), 0.15, 1e-12);
  // The parameter holds the new length, but the origin is not updated yet: its position is still
  // that of the 10 mm it started with.
  EXPECT_TRUE(IsNear(builder::PositionOf(spOrigin), ZORMathPoint(400, 0, 10)));
  bThroughAttribute = true;
  EXPECT_OK(Manager()->SetBranchOffsetLength(srPort, 0.25, bThroughAttribute));
  EXPECT_OK(spAxis->GetPosition(pipe, before, spContext));
  EXPECT_TRUE(IsNear(before, ZORMathPoint(400, 0, 750)));

  const ZORBaseUnknown_var spPartPort = builder::Port(pipe, "Piping_Part_Port", "Tee1", geometry);
  EXPECT_HR(Manager()->SetBranchOffsetLength(nullptr, 0.1, bThroughAttribute), E_INVALIDARG);
  EXPECT_HR(Manager()->SetBranchOffsetLength(spPartPort, 0.1, bThroughAttribute), E_FAIL);
}

TEST_F(Branch, AFailureWhileListingOrWritingIsReported)
{
  ZOROmxSR<ZORIYraPort> srPort;
  ASSERT_OK(Publish(srPort, "", 400));
  ZOROmxSR<ZORIYraPort> srSecond;
  ASSERT_OK(Publish(srSecond, "", 600));
  // The first port is gathered and the second one throws; none of the three lists may keep the
  // half that was done.
  ZORFault::ThrowAtCall("ZORL3gFeatureServices::GetMathPointService", 2);
  ZORListValZORBaseUnknown_var lPorts;
  ZORListValZORBaseUnknown_var lLayoutPorts;
  ZORListValZORMathPoint lPoints;
  EXPECT_HR(Manager()->GetPorts(lPorts, lLayoutPorts, lPoints), E_FAIL);
  EXPECT_TRUE(lPorts.IsEmpty() && lLayoutPorts.IsEmpty() && lPoints.IsEmpty());

  ZORFault::FailCall("ZORYraSpecUpdate::UpdateSP");
  bool bThroughAttribute = true;
  EXPECT_HR(Manager()->SetBranchOffsetLength(srPort, 0.1, bThroughAttribute), E_FAIL);
}

TEST_F(Branch, ABranchPointWhoseNodeIsGoneHangsOnTheNodeThatStartsItsSegment)
{
  // Without a branch port on the pipe there is nothing to update, which counts as a failure.
  EXPECT_HR(Manager()->UpdateBranchPointsOnCurve(), E_FAIL);
  ZOROmxSR<ZORIYraPort> srPort;
  ASSERT_OK(Publish(srPort, "", 1400, {1, 0, 0}));
  ZOROmxSR<ZORIL3gGeomBranch> srBranch;
  ASSERT_OK(Manager()->GetPortGeometry(srPort, srBranch));
  ZORListValZORISpecObject_var lElements;
  srBranch->ListElements(lElements);
  const ZORISpecObject_var spPoint = lElements.First();
  EXPECT_TRUE(IsNear(builder::PositionOf(spPoint), ZORMathPoint(1000, 400, 0)));

  const ZORIL3dRoute_var spRoute(pipe);
  EXPECT_OK(spRoute->AddPoint(builder::Point(builder::ContainerOf(pipe), {-500, 0, 0}), 1));
  EXPECT_OK(Manager()->UpdateBranchPointsOnCurve());
  // A new first node 500 mm earlier does not change the length, which is measured from the
  // branch's own node and not from the start of the route.
  EXPECT_NEAR(builder::ParameterOf(spPoint, "Length")->AsReal(), 1.4, 1e-12);

  // The higher index goes first, so that 1 still means the added node afterwards. The node removed
  // here is the one the branch point hangs on.
  EXPECT_OK(spRoute->RemovePoint(2));
  EXPECT_OK(spRoute->RemovePoint(1));
  EXPECT_OK(Manager()->UpdateBranchPointsOnCurve());
  ZORISpecObject_var spReference;
  EXPECT_OK(ZORIGSMPointOnCurve_var(spPoint)->GetReferencePoint(spReference));
  EXPECT_EQ(spReference, builder::NodeOf(pipe, 1));
  // The new reference stands 1000 mm further along, so 1.4 becomes 0.4 and the point does not
  // move.
  EXPECT_NEAR(builder::ParameterOf(spPoint, "Length")->AsReal(), 0.4, 1e-12);
  spPoint->Update();
  EXPECT_TRUE(IsNear(builder::PositionOf(spPoint), ZORMathPoint(1000, 400, 0)));
}

} // namespace
