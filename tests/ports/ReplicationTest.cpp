/*
 * Copies a port from a source part to a target part and checks the copy's name, place, attributes
 * and status. A test makes a port with SourcePort, passes it to Replicate and then reads made and
 * status, which successive calls share. Both parts are moved away from the root by different
 * amounts, so a point left in the wrong frame shows in its coordinates. Replicate uses whatever
 * target and source hold at the time, and some tests reassign them.
 */
#include "PortsFixture.h"
#include "ZORBuilderConnections.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderRoutes.h"
#include "ZORFault.h"
#include "ZORIL3dPort.h"
#include "ZORIL3gFactory.h"
#include "ZORIYraReplicatePortFromPublication.h"
#include "ZORObject.h"
#include "ZORYraPLMServices.h"
#include "ZORYraPortServices.h"

namespace {

using ZORApplication::Piping;
namespace Status = ZORReplicationStatus;

/// A target at (0, 500, 0) and a source at (1000, 0, 0), whose port S stands at (100, 0, 0) of its part.
class Replication : public PortsFixture {
protected:
  Replication()
  {
    // Leaves number 2 free for a default name: GroupPort_02 has the same number but is spelt
    // differently.
    for (const char* name : {"GroupPort_1", "GroupPort_02", "GroupPort_3"})
      builder::Port(target, "Piping_Part_Port", name, Frame(target, {0, 0, 0}));
    builder::Check(ZORInstantiateComponent("ZOREYraReplicatePortFromPublication", replication), "replication");
  }

  static ZORISpecObject_var Frame(const ZORBaseUnknown* ipProduct, const ZORMathPoint& iOrigin)
  {
    return builder::AxisSystem(builder::ContainerOf(ipProduct), ZORMathAxis(iOrigin, {1, 0, 0}, {0, 1, 0}));
  }

  /// A port of the source of that kind at (100, 0, 0), whose offset element, when it has one, is at (100, 0, 80).
  ZORIPLMPort_var SourcePort(const ZORUnicodeString& iuName, int iKind, bool ibOffset = true)
  {
    const ZORISpecObject_var spAxis = Frame(source, {100, 0, 0});
    const ZORISpecObject_var spOffset = ibOffset ? builder::Point(builder::ContainerOf(source), {100, 0, 80}) : nullptr;
    // The kind and the offset are recorded on the axis system, which is then the geometry that the
    // port publishes.
    builder::Check(ZORL3dDefinePort(spAxis, iKind, spOffset), "define");
    return builder::Port(source, "Piping_Part_Port", iuName, spAxis);
  }

  HRESULT Replicate(const ZORIPLMPort_var& ispPort, const ZORUnicodeString& iuName = "", bool ibPlain = false)
  {
    // Clears the last result, so that what a test reads afterwards comes from this call.
    made.Reset();
    status = -1;
    return replication->GenerateReplicatePort(target, source, ZOROmxSR<ZORIPLMPort>(ispPort), iuName, Piping, false,
                                              ibPlain, made, status);
  }

  // Joins the names without a separator, in the order in which the ports are listed.
  std::string TargetPorts() const
  {
    ZORListValZORBaseUnknown_var lPorts;
    ZORYraPortServices::ListPorts(target, lPorts);
    return Names(lPorts);
  }

  builder::Occurrence target = builder::Product(root, "Piping_Part", "Target", ZORMathTransformation({0, 500, 0}));
  builder::Occurrence source = builder::Product(root, "Piping_Part", "Source", ZORMathTransformation({1000, 0, 0}));
  ZOROmxSR<ZORIYraReplicatePortFromPublication> replication;
  ZOROmxSR<ZORIPLMPort> made;
  int status = -1;
};

TEST_F(Replication, ATwoPointPortIsReplicatedWithItsOffsetAndAttributes)
{
  const ZORIPLMPort_var spSource = SourcePort("S", ZORL3dPortKind::TwoPointPort);
  ASSERT_OK(Write(spSource, "V_NominalSize", "2in"));

  ASSERT_OK(Replicate(spSource));
  EXPECT_EQ(status, Status::Replicated);
  ZORUnicodeString uName;
  ASSERT_OK(made->GetName(uName));
  // GroupPort_1 and GroupPort_3 are taken and GroupPort_02 is another name, so 2 is the first free
  // number.
  EXPECT_EQ(uName, "GroupPort_2");
  // The offset element is published too, under the name of the new port with _Offset added.
  EXPECT_EQ(TargetPorts(), "GroupPort_1GroupPort_02GroupPort_3GroupPort_2GroupPort_2_Offset");
  // In the root the source port stands at (1000, 0, 0) + (100, 0, 0) = (1100, 0, 0). Less the
  // target's own (0, 500, 0), that is (1100, -500, 0) in the target.
  EXPECT_EQ(builder::PortPositionOf(target, made), ZORMathPoint(1100, -500, 0));
  EXPECT_EQ(ZORApplicationOf(made), Piping);
  EXPECT_EQ(Read(made, "V_NominalSize"), "2in");

  // The new port follows the source's.
  ZORBaseUnknown_var spGeometry, spContext = ZORReferenceOf(target);
  ASSERT_OK(ZORYraPortServices::GetPortGeometry(target, made, spGeometry));
  ZORMathVector direction;
  ASSERT_OK(ZORIL3dPort_var(spGeometry)->GetDirection(target, direction, spContext));
  // The source's offset is at (100, 0, 80) and its port at (100, 0, 0), so the unit vector between
  // them is (0, 0, 1).
  EXPECT_EQ(direction, ZORMathVector(0, 0, 1));
  int kind = ZORL3dPortKind::None;
  ASSERT_OK(ZORIL3dPort_var(spGeometry)->GetPortType(kind));
  EXPECT_EQ(kind, ZORL3dPortKind::TwoPointPort);

  // The name was taken by the replica just made. An explicit name is refused when in use and is
  // not renumbered.
  EXPECT_HR(Replicate(spSource, "GroupPort_2"), E_FAIL);
  EXPECT_EQ(status, Status::NameInUse);
  EXPECT_FALSE(made);
}

TEST_F(Replication, AConnectedOrMissingSourceMakesNothing)
{
  const ZORIPLMPort_var spSource = SourcePort("S", ZORL3dPortKind::Port);
  const builder::Occurrence other = builder::Product(root, "Piping_Part", "Other");
  // The connection alone makes the port unusable as a source; the same kind of port is replicated
  // elsewhere.
  builder::Connect(source, spSource, other, builder::Port(other, "Piping_Part_Port", "O", Frame(other, {0, 0, 0})));

  EXPECT_HR(Replicate(spSource), E_FAIL);
  EXPECT_EQ(status, Status::UnusablePort);
  // A null port shares its status with a connected one, and only the return code tells them apart.
  EXPECT_HR(Replicate(nullptr), E_INVALIDARG);
  EXPECT_EQ(status, Status::UnusablePort);
  // Called directly, because Replicate always passes its own source and application. Status is not
  // cleared in between, so each call must write its own, and each expected value differs from the
  // one before.
  EXPECT_HR(replication->GenerateReplicatePort(target, nullptr, spSource, "", Piping, false, false, made, status),
            E_INVALIDARG);
  EXPECT_EQ(status, Status::NoSource);
  EXPECT_HR(replication->GenerateReplicatePort(target, source, spSource, "", "", false, false, made, status),
            E_INVALIDARG);
  EXPECT_EQ(status, Status::Failed);
  EXPECT_EQ(TargetPorts(), "GroupPort_1GroupPort_02GroupPort_3");
}

TEST_F(Replication, DefaultNamesSkipOnlyTheNumbersInUse)
{
  const ZORIPLMPort_var spSource = SourcePort("S", ZORL3dPortKind::Port);
  const builder::Occurrence fresh = builder::Product(root, "Piping_Part", "Fresh");
  // Neither name takes number 1: one has a suffix and the other a leading zero.
  builder::Port(fresh, "Piping_Part_Port", "GroupPort_1_Offset", Frame(fresh, {0, 0, 0}));
  builder::Port(fresh, "Piping_Part_Port", "GroupPort_01", Frame(fresh, {0, 0, 0}));
  // Replicate reads this member, so the calls below go to the new part.
  target = fresh;
  ASSERT_OK(Replicate(spSource));
  ZORUnicodeString uName;
  made->GetName(uName);
  EXPECT_EQ(uName, "GroupPort_1");

  // With the GroupPort_1 made above, every number from 1 to 200 is now in use. The search must
  // give up by then and fail. Plain QLMPort ports block a name as well as typed ones do.
  for (int number = 2; number <= 200; ++number)
    builder::Port(fresh, "QLMPort", "GroupPort_" + ZORUnicodeString::FromNumber(number), Frame(fresh, {0, 0, 0}));
  EXPECT_HR(Replicate(spSource), E_FAIL);
  EXPECT_EQ(status, Status::Failed);
}

TEST_F(Replication, APlainPortGetsNoApplicationAndAHoleStandsInItsOwnSet)
{
  // The source has an offset, as in the first test, but a plain replica is published without a
  // second port for it.
  ASSERT_OK(Replicate(SourcePort("S", ZORL3dPortKind::TwoPointPort), "Plain", true));
  EXPECT_EQ(ZORApplicationOf(made), "");
  EXPECT_EQ(TargetPorts(), "GroupPort_1GroupPort_02GroupPort_3Plain");

  ASSERT_OK(Replicate(SourcePort("H", ZORL3dPortKind::Hole), "Hole"));
  // A hole is placed by the same sum as any other port.
  EXPECT_EQ(builder::PortPositionOf(target, made), ZORMathPoint(1100, -500, 0));
  ZORBaseUnknown_var spGeometry;
  ASSERT_OK(ZORYraPortServices::GetPortGeometry(target, made, spGeometry));
  EXPECT_TRUE(ZORAnswers<ZORIL3gGeomPort>(ZORISpecObject_var(spGeometry)->GetFather()));
}

TEST_F(Replication, ThePartsShapeGoesToThePortUnlessItJoinsSizes)
{
  source = builder::Product(root, "HVAC_Part", "Damper", ZORMathTransformation({1000, 0, 0}));
  const ZORISpecObject_var spAxis = Frame(source, {100, 0, 0});
  // SourcePort publishes piping ports only, so the HVAC port is put together here.
  const ZORIPLMPort_var spSource = builder::Port(source, "HVAC_Part_Port", "S", spAxis);
  for (const auto& [shape, expected] : {std::pair{"Rectangular", "Rectangular"}, {"200 X 100", ""}}) {
    target = builder::Product(root, "HVAC_Part", shape);
    builder::ContainerOf(target);
    builder::SetAttribute(target, "V_Shape", shape);
    // Replicate would pass Piping, so the call is made directly and the last result has to be
    // cleared by hand.
    made.Reset();
    ASSERT_OK(replication->GenerateReplicatePort(target, source, ZOROmxSR<ZORIPLMPort>(spSource), "",
                                                 ZORApplication::Hvac, false, false, made, status));
    EXPECT_EQ(builder::AttributeText(made, "V_Shape"), expected) << shape;
  }
}

TEST_F(Replication, AFailedAxisPublishesNothing)
{
  // Without the factory the axis would stay where it was made, at the origin.
  const ZORIPLMPort_var spSource = SourcePort("S", ZORL3dPortKind::TwoPointPort);
  ZORFault::RefuseQuery<ZORIL3dAxisSystemFactory>();
  EXPECT_HR(Replicate(spSource), E_FAIL);
  EXPECT_EQ(status, Status::Failed);
  EXPECT_EQ(TargetPorts(), "GroupPort_1GroupPort_02GroupPort_3");

  // A port of another kind needs its own offset element, and may not borrow the last call's.
  ASSERT_OK(Replicate(spSource));
  EXPECT_HR(Replicate(SourcePort("N", 1, false)), E_FAIL);
  EXPECT_EQ(status, Status::Failed);
  // These are the ports of the one call that succeeded; the failures before and after it added
  // none.
  EXPECT_EQ(TargetPorts(), "GroupPort_1GroupPort_02GroupPort_3GroupPort_2GroupPort_2_Offset");
}

} // namespace
