/*
 * Joins a part and a rigid route through their instance interfaces, then checks what each side
 * reports, what a disconnection leaves and what undo brings back. Most tests connect from one side
 * and read the result through SeenByValve and SeenByPipe, whose short strings let a single
 * comparison cover object, port, type and index. Changes that are undone as one step sit in a
 * block with a ZORUndoCommand, which closes before the journal is used. Tests of refused calls arm
 * ZORFault, make the call, read HasFired and disarm before they look at the model, so the checks
 * themselves meet no refusal. The later tests make ports on references and compare the ways of
 * listing connections.
 */
#include "ConnectionsFixture.h"
#include "PlugInCode.h"
#include "ZORBuilderConnections.h"
#include "ZORConnectionStore.h"
#include "ZOREFluExtremityRef.h"
#include "ZORFault.h"
#include "ZORIFluEquipment.h"
#include "ZORIFluPart.h"
#include "ZORIFluRouteInstance.h"
#include "ZORIL3dConnection.h"
#include "ZORIL3dRoute.h"
#include "ZORIPLMNavigation.h"
#include "ZORIPrdObject.h"
#include "ZORIYraBranchPortsMgr.h"
#include "ZORIYraConnectable.h"
#include "ZORIYraGroups.h"
#include "ZORIYraLogical.h"
#include "ZORIYraObject.h"
#include "ZORIYraPort.h"
#include "ZORL3dServicesFactory.h"
#include "ZORUndo.h"
#include "ZORYraProdLinkServices.h"

#include <functional>

namespace {

using Type = ZORIFluPortRef::ZORFluGeomPortTypeEnum;

/// A valve V with a port p and a hole q, and a pipe R through four nodes along X.
class Instances : public ConnectionsFixture {
protected:
  /// A reference to each node, as the route model makes them: its ends by node, the others by position.
  ZOROmxList<ZORIFluPortRef> NodeReferences() const
  {
    // The list counts from 1, as the loop does, so in the tests lNodes[1] is the start, lNodes[4]
    // the end and lNodes[i] node i. Each call makes new references, which matters because Connect
    // can change the one it is given.
    ZOROmxList<ZORIFluPortRef> lReferences;
    for (int i = 1; i <= 4; ++i) {
      const auto srRef = ZORNew<ZOREFluExtremityRef>();
      // Set by position takes interior nodes only and refuses 1 and 4, so the two ends go through
      // the overload that takes the node object.
      EXPECT_OK(i == 1 || i == 4 ? srRef->Set(pipeReference, builder::NodeOf(pipe, i)) : srRef->Set(pipeReference, i));
      lReferences.Append(srRef);
    }
    return lReferences;
  }

  /// What the valve sees at one of its ports: the object's name and the port's type and index.
  std::string SeenByValve(ZORIFluPortRef* ipPort) const
  {
    // The checks here are EXPECT and not ASSERT because a fatal GoogleTest assertion returns
    // without a value, which does not compile in a function that returns a string.
    ZOROmxSR<ZORBaseUnknown> srObject;
    ZOROmxSR<ZORIFluPortRef> srPort;
    EXPECT_OK(part->GetConnectedObject(srObject.Out(), srPort.Out(), ipPort));
    // An open port is a normal answer: the call succeeds and both outputs stay empty. A port that
    // came back without its object gets a text of its own, so that a half-filled answer cannot
    // pass for an open port.
    if (!srObject) return srPort ? "port without object" : "nothing";
    // "R 4 1" is R's start joined at its node, "R 4 0" the same start joined at its port, "R 5 1"
    // the end at its node and "R 8 3" the interior node 3.
    return Name(srObject) + " " + std::to_string(TypeOf(srPort)) + " " + std::to_string(IndexOf(srPort));
  }

  /// What the pipe sees at one of its ports or nodes.
  std::string SeenByPipe(ZORIFluPortRef* ipPort) const
  {
    ZOROmxSR<ZORBaseUnknown> srObject;
    ZOROmxSR<ZORIFluPortRef> srPort;
    // The route's call gives the port first and the object second, the reverse of the part's call
    // above.
    EXPECT_OK(route->GetConnectedObject(srPort.Out(), srObject.Out(), ipPort));
    return srObject ? Name(srObject) + " " + Name(srPort) : "nothing";
  }

  // Members are initialised in the order they are declared, so the valve must stay above its ports
  // and its part interface, and the pipe above its reference and its route interface. GoogleTest
  // builds a new fixture for each test, so no connection carries over.
  builder::Occurrence valve = builder::Product(root, "Piping_Part", "V");
  ZORIFluPortRef_var p = AddPort(valve, "p");
  ZORIFluPortRef_var q = AddPort(valve, "q", {}, ZORL3dPortKind::Hole);
  builder::Occurrence pipe =
      builder::RigidRoute(root, "Piping_Rigid_Pipe", "R", {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {300, 0, 0}});
  // NodeReferences sets its references on this reference object and not on the occurrence, while
  // the connections are made with the occurrence.
  ZORBaseUnknown_var pipeReference = ZORIPrdObject_var(pipe)->GetReferenceObject();
  ZORIFluPartInstance_var part = valve;
  ZORIFluRouteInstance_var route = pipe;
};

// The port p asks for interior node 2 and is moved to node 1, while the hole q stays at node 3 as
// asked.
TEST_F(Instances, APortThatIsNoHoleLandsOnTheFirstNodeAndEachSideSeesTheOther)
{
  const ZOROmxList<ZORIFluPortRef> lNodes = NodeReferences();
  std::string types, indexes;
  for (ZORIFluPortRef* pNode : lNodes) {
    types += std::to_string(TypeOf(pNode));
    indexes += std::to_string(IndexOf(pNode));
  }
  // The first four digits are the types: 4 for the start, 8 for each of the two interior nodes, 5
  // for the end. The last four are the indexes: an interior node gives its position, 2 or 3, and
  // either end gives 1.
  EXPECT_EQ(types + " " + indexes, "4885 1231");

  ASSERT_OK(part->Connect(p, pipe, lNodes[2]));
  // Connect rewrites the reference it was handed: set to node 2 before the call, it now reads as
  // the start. From here on lNodes[2] no longer stands for node 2.
  EXPECT_EQ(TypeOf(lNodes[2]), ZORIFluPortRef::RouteStart);
  EXPECT_EQ(SeenByPipe(ZORIFluPortRef_var(builder::PortOf(pipe, "ExtremityPort1"))), "V p");
  EXPECT_EQ(SeenByPipe(lNodes[1]), "V p");
  EXPECT_EQ(SeenByValve(p), "R 4 1");

  ASSERT_OK(part->Connect(q, pipe, lNodes[3]));
  EXPECT_EQ(SeenByValve(q), "R 8 3");
  EXPECT_EQ(SeenByPipe(lNodes[3]), "V q");

  // Given the pipe alone, the part ends all that joins the two, here p at the start and q at node
  // 3.
  ASSERT_OK(part->Disconnect(pipe));
  EXPECT_EQ(SeenByValve(p) + ", " + SeenByValve(q), "nothing, nothing");
  EXPECT_EQ(SeenByPipe(lNodes[1]) + ", " + SeenByPipe(lNodes[3]), "nothing, nothing");
}

TEST_F(Instances, AnInteriorIndexAboveTheCountConnectsAtTheLastNodeWhereNoHoleMayBe)
{
  const auto srBeyond = ZORNew<ZOREFluExtremityRef>();
  // The position is checked when it is set, while the pipe still has four nodes and 3 is an
  // interior one. The reference is not touched when the points go, so it reaches Connect with an
  // index above the count.
  ASSERT_OK(srBeyond->Set(pipeReference, 3));
  const ZORIL3dRoute_var spRoute(pipe);
  // The higher position goes first. Taking out 2 first would move the old node 3 down to position
  // 2, and position 3 would then be the pipe's end. Two nodes are left, the first and the last.
  ASSERT_OK(spRoute->RemovePoint(3));
  ASSERT_OK(spRoute->RemovePoint(2));
  ASSERT_OK(part->Connect(q, pipe, srBeyond));
  EXPECT_EQ(TypeOf(srBeyond), ZORIFluPortRef::RouteEnd);
  EXPECT_EQ(SeenByPipe(ZORIFluPortRef_var(builder::PortOf(pipe, "ExtremityPort2"))), "V q");
  ZOROmxSR<ZORBaseUnknown> srObject;
  ZOROmxSR<ZORIFluPortRef> srPort;
  // The connection exists and the pipe reports it, but the part answers E_FAIL for a hole that
  // sits on a route's end, which is not the same as the empty answer of an open port.
  EXPECT_HR(part->GetConnectedObject(srObject.Out(), srPort.Out(), q), E_FAIL);
}

TEST_F(Instances, ARouteNodeIsNoPortOfAPart)
{
  const ZOROmxList<ZORIFluPortRef> lNodes = NodeReferences();
  ZOROmxSR<ZORBaseUnknown> srObject;
  ZOROmxSR<ZORIFluPortRef> srPort;
  // Starts as true so that the false read below shows that a failing call clears it too.
  ZORBoolean bAllowed = true;
  EXPECT_HR(part->GetConnectedObject(srObject.Out(), srPort.Out(), lNodes[2]), E_INVALIDARG);
  EXPECT_HR(part->IsOKToConnect(bAllowed, lNodes[1], pipe, lNodes[2]), E_INVALIDARG);
  EXPECT_FALSE(bAllowed);
  EXPECT_HR(route->IsOKToConnect(bAllowed, p, valve, lNodes[2]), E_INVALIDARG);
  EXPECT_HR(part->Connect(p, pipe, nullptr), E_INVALIDARG);

  ASSERT_OK(part->Connect(p, pipe, lNodes[4]));
  // Once p is joined, the question and the act answer differently: IsOKToConnect succeeds and says
  // no through its flag, while Connect fails with E_INVALIDARG. A caller must read the flag as
  // well as the HRESULT.
  EXPECT_OK(part->IsOKToConnect(bAllowed, p, pipe, lNodes[3]));
  EXPECT_FALSE(bAllowed);
  EXPECT_HR(part->Connect(p, pipe, lNodes[3]), E_INVALIDARG);
}

TEST_F(Instances, TheEquipmentAcceptsOnlyTheEndsOfARoute)
{
  const ZOROmxList<ZORIFluPortRef> lNodes = NodeReferences();
  ASSERT_OK(part->Connect(p, pipe, lNodes[4]));
  ASSERT_OK(part->Connect(q, pipe, lNodes[3]));
  const ZOROmxQIPtr<ZORIFluEquipmentInstance> qiEquipment(valve);
  ZOROmxSR<ZORBaseUnknown> srObject;
  ZOROmxSR<ZORIFluPortRef> srPort;
  ASSERT_OK(qiEquipment->GetConnectedObject(srPort.Out(), srObject.Out(), p));
  EXPECT_EQ(TypeOf(srPort), ZORIFluPortRef::RouteEnd);
  // The same valve reports q at node 3 without trouble through its part interface, as "R 8 3". The
  // equipment interface takes a join at an interior node for a failure.
  EXPECT_HR(qiEquipment->GetConnectedObject(srPort.Out(), srObject.Out(), q), E_FAIL);
}

TEST_F(Instances, ARouteDisconnectsOneEndAndKeepsWhatElseJoinsItToThePart)
{
  // The valve meets the pipe three times: at its start, at its end and, by its hole, at node 3.
  const ZOROmxList<ZORIFluPortRef> lNodes = NodeReferences();
  const ZORIFluPortRef_var spStart(builder::PortOf(pipe, "ExtremityPort1")),
      spEnd(builder::PortOf(pipe, "ExtremityPort2"));
  // The port r is placed at x = 300, where the pipe ends, while p is left at the default position
  // for the pipe's start.
  const ZORIFluPortRef_var r = AddPort(valve, "r", {300, 0, 0});
  ASSERT_OK(route->Connect(spStart, valve, p));
  ASSERT_OK(route->Connect(spEnd, valve, r));
  ASSERT_OK(part->Connect(q, pipe, lNodes[3]));
  EXPECT_EQ(SeenByValve(r), "R 5 1");
  EXPECT_EQ(SeenByPipe(spEnd), "V r");
  // All three connections get the same turn as a mark. A new connection starts at 0, so one that
  // still reads 0.25 after the disconnection was kept, not ended and made again.
  for (const ZORConnectionView& view : ZORConnectionStore::List(valve))
    ASSERT_OK(view.connection->SetClocking(view.other, 0.25));

  ASSERT_OK(route->Disconnect(ZORIPLMNavOccurrence_var(valve), spEnd));
  // Those that stay are the same connections, turned as they were.
  const std::vector<ZORConnectionView> views = ZORConnectionStore::List(valve);
  EXPECT_EQ(views.size(), 2u);
  for (const ZORConnectionView& view : views) {
    double angle = 0.0;
    EXPECT_OK(view.connection->GetClocking(view.other, angle));
    EXPECT_EQ(angle, 0.25);
  }
  EXPECT_EQ(SeenByPipe(spEnd) + ", " + SeenByValve(r), "nothing, nothing");
  EXPECT_EQ(SeenByPipe(spStart) + ", " + SeenByValve(p), "V p, R 4 1");
  EXPECT_EQ(SeenByPipe(lNodes[3]) + ", " + SeenByValve(q), "V q, R 8 3");
  // Nothing is left at this end, which gives S_FALSE and no error. SUCCEEDED is true for S_FALSE,
  // so a caller who needs to know whether something was parted has to compare the code itself.
  EXPECT_HR(route->Disconnect(ZORIPLMNavOccurrence_var(valve), spEnd), S_FALSE);

  // The start, given as a reference to its node.
  ASSERT_OK(route->Disconnect(ZORIPLMNavOccurrence_var(valve), lNodes[1]));
  EXPECT_EQ(SeenByPipe(spStart) + ", " + SeenByValve(p), "nothing, nothing");
  // The join at node 3 is out of the route's reach, since its Disconnect takes only the route's
  // own ends and refuses an interior node with E_INVALIDARG.
  EXPECT_EQ(SeenByValve(q), "R 8 3");
  // What is left is still the valve's to end.
  ASSERT_OK(part->Disconnect(pipe));
  EXPECT_EQ(SeenByValve(q), "nothing");
}

TEST_F(Instances, ARouteDisconnectsAnEndJoinedAtItsPort)
{
  // The factory joins an end by its port rather than by its node.
  const ZORIFluPortRef_var spStart(builder::PortOf(pipe, "ExtremityPort1")),
      spEnd(builder::PortOf(pipe, "ExtremityPort2"));
  const ZORIFluPortRef_var r = AddPort(valve, "r", {300, 0, 0});
  builder::Connect(pipe, spStart, valve, p);
  builder::Connect(pipe, spEnd, valve, r);
  // The index 0 marks a join made at the end's port. Had the route made the same join, it would be
  // stored at the end's node and read "R 5 1".
  ASSERT_EQ(SeenByPipe(spEnd) + ", " + SeenByValve(r), "V r, R 5 0");

  // The disconnection has to find the join where it is stored, at the port, and the start's join,
  // stored the same way, must stay.
  ASSERT_OK(route->Disconnect(ZORIPLMNavOccurrence_var(valve), spEnd));
  EXPECT_EQ(SeenByPipe(spEnd) + ", " + SeenByValve(r), "nothing, nothing");
  EXPECT_EQ(SeenByPipe(spStart) + ", " + SeenByValve(p), "V p, R 4 0");
}

TEST_F(Instances, AnEndJoinedAtItsNodeIsDisconnectedAtItsPortForBothSidesAndUndoBringsItBack)
{
  // The route joins both its ends to the valve, so each connection is stored at an end node.
  const ZORIFluPortRef_var spStart(builder::PortOf(pipe, "ExtremityPort1")),
      spEnd(builder::PortOf(pipe, "ExtremityPort2"));
  const ZORIFluPortRef_var r = AddPort(valve, "r", {300, 0, 0});
  ASSERT_OK(route->Connect(spStart, valve, p));
  ASSERT_OK(route->Connect(spEnd, valve, r));
  ZOROmxSR<ZORIL3dConnection> srLayout;
  ASSERT_OK(ZORL3dServicesFactory::GetL3dConnection(srLayout));
  // Asks the layout service directly, below the route's interface, so that a join stored at the
  // node is also looked for at the end's port. With nothing there, the two names read "- -".
  const auto atEndPort = [&] {
    ZORBaseUnknown_var spElement, spObject;
    int state = 0, kind = 0;
    EXPECT_OK(srLayout->GetConnectedElement(pipe, spEnd, spElement, spObject, state, kind));
    return Name(spObject) + " " + Name(spElement);
  };
  // Puts the three views of one end side by side: the layout's at the port, the pipe's and the
  // valve's. A disconnection that only one of them noticed would show up as a mixed string.
  const auto seen = [&] { return atEndPort() + ", " + SeenByPipe(spEnd) + ", " + SeenByValve(r); };
  ASSERT_EQ(seen(), "V r, V r, R 5 1");
  // A text of the model, kept to be compared after undo and redo. It catches leftovers that the
  // three views do not show.
  const std::string joined = Describe();

  {
    // The command lives as long as this block, so the disconnection forms one step of the journal.
    // The next DisconnectAt finds nothing to end, and the Undo further down still takes back this
    // step.
    const ZORUndoCommand command;
    ASSERT_OK(srLayout->DisconnectAt(pipe, ZORBaseUnknown_var(spEnd), valve));
  }
  EXPECT_EQ(seen(), "- -, nothing, nothing");
  EXPECT_EQ(SeenByPipe(spStart) + ", " + SeenByValve(p), "V p, R 4 1");
  EXPECT_HR(srLayout->DisconnectAt(pipe, ZORBaseUnknown_var(spEnd), valve), S_FALSE);
  const std::string parted = Describe();
  EXPECT_NE(parted, joined);

  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_EQ(seen(), "V r, V r, R 5 1");
  EXPECT_EQ(Describe(), joined);
  ASSERT_TRUE(ZORUndoJournal::Redo());
  EXPECT_EQ(seen(), "- -, nothing, nothing");
  EXPECT_EQ(Describe(), parted);
}

// Three commands make three steps: both joins, the route's disconnection of the end, the part's
// disconnection of the rest. Undo walks them backwards and Redo forwards, with the state checked
// after each.
TEST_F(Instances, ConnectionsMadeAndEndedAreUndoneAndRedone)
{
  const ZORIFluPortRef_var spStart(builder::PortOf(pipe, "ExtremityPort1")),
      spEnd(builder::PortOf(pipe, "ExtremityPort2"));
  const ZORIFluPortRef_var r = AddPort(valve, "r", {300, 0, 0});
  // One end from each side is enough to tell the three states apart: "V p, R 5 1" with both joins,
  // "V p, nothing" with the start alone, and "nothing, nothing".
  const auto seen = [&] { return SeenByPipe(spStart) + ", " + SeenByValve(r); };
  {
    const ZORUndoCommand command;
    ASSERT_OK(route->Connect(spStart, valve, p));
    ASSERT_OK(route->Connect(spEnd, valve, r));
  }
  // The turn is set outside any command and so adds no step to the three. The connection it falls
  // on is the start's, the one that survives the route's disconnection, and it must come back with
  // 0.25 when the part's disconnection is undone.
  ASSERT_OK(ZORConnectionStore::List(valve).front().connection->SetClocking(
      ZORConnectionStore::List(valve).front().other, 0.25));
  {
    const ZORUndoCommand command;
    ASSERT_OK(route->Disconnect(ZORIPLMNavOccurrence_var(valve), spEnd));
  }
  {
    const ZORUndoCommand command;
    ASSERT_OK(part->Disconnect(pipe));
  }
  EXPECT_EQ(seen(), "nothing, nothing");

  // Back through the part's disconnection, then the route's, then the connections themselves.
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_EQ(seen(), "V p, nothing");
  double angle = 0.0;
  EXPECT_OK(ZORConnectionStore::List(valve).front().connection->GetClocking(
      ZORConnectionStore::List(valve).front().other, angle));
  EXPECT_EQ(angle, 0.25);
  // This step brings back the end that the route had parted, and the next one takes away both
  // joins together, as they were made in one command.
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_EQ(seen(), "V p, R 5 1");
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_EQ(seen(), "nothing, nothing");
  EXPECT_TRUE(ZORConnectionStore::List(valve).empty());

  ASSERT_TRUE(ZORUndoJournal::Redo());
  EXPECT_EQ(seen(), "V p, R 5 1");
  ASSERT_TRUE(ZORUndoJournal::Redo());
  EXPECT_EQ(seen(), "V p, nothing");
  ASSERT_TRUE(ZORUndoJournal::Redo());
  EXPECT_EQ(seen(), "nothing, nothing");
}

TEST_F(Instances, AConnectionMadeAgainWhereOneWasUndoneStandsAloneAndItsTurnUndoes)
{
  // The undone connection stays in the valve's links, ended, and must not come back beside the new one.
  const ZORIFluPortRef_var spStart(builder::PortOf(pipe, "ExtremityPort1"));
  // Gives the number of connections and the turn of the only one. Any number but one leaves the
  // angle at -1, so an undone connection that came back beside the new one would read "2 at
  // -1.000000".
  const auto clocking = [&] {
    const std::vector<ZORConnectionView> views = ZORConnectionStore::List(valve);
    double angle = -1.0;
    if (views.size() == 1) {
      EXPECT_OK(views[0].connection->GetClocking(views[0].other, angle));
    }
    return std::to_string(views.size()) + " at " + std::to_string(angle);
  };
  // The command ends as the lambda returns, after Connect has given its result, so each call
  // leaves one closed step for Undo.
  const auto connect = [&] {
    const ZORUndoCommand command;
    return route->Connect(spStart, valve, p);
  };
  ASSERT_OK(connect());
  ASSERT_TRUE(ZORUndoJournal::Undo());
  ASSERT_OK(connect());
  EXPECT_EQ(clocking(), "1 at 0.000000");
  {
    const ZORUndoCommand command;
    const ZORConnectionView view = ZORConnectionStore::List(valve).at(0);
    ASSERT_OK(view.connection->SetClocking(view.other, 0.25));
  }
  EXPECT_EQ(clocking(), "1 at 0.250000");

  // The first Undo takes back the turn alone and leaves the connection, the second takes back the
  // connection. Redo goes the other way, and the turn must find the same connection again to reach
  // 0.25.
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_EQ(clocking(), "1 at 0.000000");
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_EQ(SeenByValve(p), "nothing");
  ASSERT_TRUE(ZORUndoJournal::Redo());
  ASSERT_TRUE(ZORUndoJournal::Redo());
  EXPECT_EQ(clocking(), "1 at 0.250000");
  EXPECT_EQ(SeenByValve(p), "R 4 1");
}

TEST_F(Instances, ARouteDisconnectsOnlyAtItsOwnEnds)
{
  const ZOROmxList<ZORIFluPortRef> lNodes = NodeReferences();
  const ZORIFluPortRef_var spStart(builder::PortOf(pipe, "ExtremityPort1"));
  ASSERT_OK(route->Connect(spStart, valve, p));
  const builder::Occurrence otherPipe = builder::RigidRoute(root, "Piping_Rigid_Pipe", "S", {{0, 0, 0}, {0, 100, 0}});
  const builder::Occurrence stranger = builder::Product(root, "Piping_Part", "W");
  const ZORIPLMNavOccurrence_var spValve(valve);

  // Wrong arguments give E_INVALIDARG. The last row is a valid question with nothing to do, an end
  // of this route and a part that it does not meet, and gives S_FALSE. None of the rows may touch
  // the join made above, which is read again after the loop.
  const struct {
    const char* what;
    ZORIPLMNavOccurrence_var spOther;
    ZORIFluPortRef_var spPort;
    HRESULT expected;
  } cases[] = {
      {"no occurrence", nullptr, spStart, E_INVALIDARG},
      {"no port", spValve, nullptr, E_INVALIDARG},
      {"a port of the part", spValve, p, E_INVALIDARG},
      {"an interior node", spValve, lNodes[2], E_INVALIDARG},
      {"an end of another route", spValve, ZORIFluPortRef_var(builder::PortOf(otherPipe, "ExtremityPort1")),
       E_INVALIDARG},
      {"an occurrence that the end does not meet", ZORIPLMNavOccurrence_var(stranger), spStart, S_FALSE},
  };
  for (const auto& test : cases) EXPECT_HR(route->Disconnect(test.spOther, test.spPort), test.expected) << test.what;
  EXPECT_EQ(SeenByValve(p), "R 4 1");

  // Here the layout service itself is refused. The route must report the failure and leave the
  // join as it was, and HasFired shows that the refusal was really met.
  ZORFault::FailCall("ZORL3dServicesFactory::GetL3dConnection");
  EXPECT_HR(route->Disconnect(spValve, spStart), E_FAIL);
  EXPECT_TRUE(ZORFault::HasFired());
  ZORFault::Disarm();
  EXPECT_EQ(SeenByValve(p), "R 4 1");
}

TEST_F(Instances, ARefusedQueryInARouteDisconnectionEndsTheConnectionOrLeavesIt)
{
  // The end given as its port and as a reference to its node.
  const ZORIFluPortRef_var spEnd(builder::PortOf(pipe, "ExtremityPort2"));
  const ZORIPLMNavOccurrence_var spValve(valve);
  for (const ZORIFluPortRef_var& spGiven : {spEnd, ZORIFluPortRef_var(NodeReferences()[4])}) {
    int n = 1;
    // Refuses the first query, then the second and so on, one for each try. The round in which the
    // refusal does not fire has gone past the last query of the call and ends the loop.
    for (;; ++n) {
      // The join is made before the refusal is armed, so that only the queries of Disconnect are
      // counted.
      ASSERT_OK(route->Connect(spEnd, valve, p));
      ZORFault::RefuseQueryOfLibrary(PlugInCode(), n);
      const HRESULT hr = route->Disconnect(spValve, spGiven);
      const bool bFired = ZORFault::HasFired();
      ZORFault::Disarm();
      // A refused query may be tolerated or may fail the call, but the result must agree with the
      // model: success means that the join is gone, failure that it stands whole as "R 5 1".
      EXPECT_EQ(SeenByValve(p), SUCCEEDED(hr) ? "nothing" : "R 5 1") << "refusal " << n;
      if (!bFired) break;
      // Clears the way for the next round's Connect. The result is not checked, since the join may
      // already be gone.
      part->Disconnect(pipe);
    }
    // The loop stops at the first round that does not fire, so an n above 2 means that at least
    // two refusals were met and the sweep did not pass by testing nothing.
    EXPECT_GT(n, 2);
  }
}

TEST_F(Instances, ARefusedQueryInARouteConnectionConnectsNothingAndKeepsNoType)
{
  // The pipe's start meets the valve's port, and a branch port of another pipe S; it cannot meet the published start
  // port of S, which is taken by its node only. Each try starts from a model read again, so that the ports work their
  // types out anew.
  const builder::Occurrence otherPipe = builder::RigidRoute(root, "Piping_Rigid_Pipe", "S", {{0, 0, 0}, {0, 100, 0}});
  const ZOROmxQIPtr<ZORIYraBranchPortsMgr> qiManager(ZORIPrdObject_var(otherPipe)->GetReferenceObject());
  const ZORMathVector across(1, 0, 0);
  ZOROmxSR<ZORIYraPort> srBranchPort;
  // The pipe S runs along Y, so the vector across, along X, stands square to its first leg.
  ASSERT_OK(qiManager->PublishPipeBranchGeometryUnderPipeRepRef(nullptr, srBranchPort, ZORApplication::Piping, "",
                                                                builder::NodeOf(otherPipe, 1), 1, &across, 50.0));
  // The column clean holds the result with no refusal, which is E_FAIL for the published end port.
  // The objects are kept as plain ZORBaseUnknown, and each try asks them for their interfaces
  // again after the reload.
  const struct {
    const char* what;
    ZORBaseUnknown_var spOther;
    ZORBaseUnknown_var spOtherPort;
    HRESULT clean;
  } cases[] = {{"a part's port", valve, p, S_OK},
               {"another route's end port", otherPipe, builder::PortOf(otherPipe, "ExtremityPort1"), E_FAIL},
               {"another route's branch port", otherPipe, ZORBaseUnknown_var(srBranchPort), S_OK}};
  const ZORBaseUnknown_var spStart = builder::PortOf(pipe, "ExtremityPort1");
  const auto seenAtStart = [&] {
    ZOROmxSR<ZORBaseUnknown> srObject;
    ZOROmxSR<ZORIFluPortRef> srPort;
    EXPECT_OK(
        ZORIFluRouteInstance_var(pipe)->GetConnectedObject(srPort.Out(), srObject.Out(), ZORIFluPortRef_var(spStart)));
    return srObject ? Name(srObject) + " " + Name(srPort) + " " + std::to_string(TypeOf(srPort)) : "nothing";
  };

  for (const auto& test : cases) {
    bool bFired = false;
    Type otherType = ZORIFluPortRef::NoType;
    // One try: reload, fetch the other port, open a command, arm the refusal, connect, disarm. An
    // iRefused of 0 arms nothing and gives the clean run. The other port is fetched before the
    // arming, so that this query is not counted.
    const auto connect = [&](int iRefused) {
      ZORSession::Reload();
      const ZORIFluPortRef_var spOtherPort(test.spOtherPort);
      const ZORUndoCommand command;
      if (iRefused) ZORFault::RefuseQueryOfLibrary(PlugInCode(), iRefused);
      const HRESULT hr =
          ZORIFluRouteInstance_var(pipe)->Connect(ZORIFluPortRef_var(spStart), test.spOther, spOtherPort);
      bFired = ZORFault::HasFired();
      ZORFault::Disarm();
      // The same port, asked again once nothing is refused.
      otherType = TypeOf(spOtherPort);
      return hr;
    };
    const std::string before = Describe();
    ASSERT_HR(connect(0), test.clean) << test.what;
    // What the start sees after the clean run is the measure for each later try that succeeds.
    const std::string clean = seenAtStart();
    const Type cleanType = otherType;
    // Undo is called only when a connection was made, here and at the end of each round. After a
    // failed try there is no step of that try to take back, and each round has to start with the
    // pipe's start open.
    if (SUCCEEDED(test.clean)) {
      ASSERT_TRUE(ZORUndoJournal::Undo());
    }

    int n = 1;
    for (;; ++n) {
      const HRESULT hr = connect(n);
      // A failure must be E_FAIL or E_INVALIDARG. A success despite the refusal is accepted only
      // where the clean run succeeds too, so a refused query can never make the published end port
      // connectable.
      EXPECT_TRUE(FAILED(hr) ? hr == E_FAIL || hr == E_INVALIDARG : SUCCEEDED(test.clean))
          << test.what << ", refusal " << n << ": " << hr;
      // No state in between is allowed: the start sees the same object, port and type as in the
      // clean run, or nothing.
      EXPECT_EQ(seenAtStart(), SUCCEEDED(hr) ? clean : "nothing") << test.what << ", refusal " << n;
      if (FAILED(hr)) {
        // After a failure the text of the whole model must match too, so that half a connection
        // stored on either side is noticed.
        EXPECT_EQ(Describe(), before) << test.what << ", refusal " << n;
      }
      EXPECT_EQ(otherType, cleanType) << test.what << ", refusal " << n;
      if (SUCCEEDED(hr)) {
        ASSERT_TRUE(ZORUndoJournal::Undo());
      }
      if (!bFired) break;
    }
    // At least ten refusals must have been met for each row, so the sweep went well into the
    // connection and did not stop at the checks of its arguments.
    EXPECT_GT(n, 10) << test.what;
  }
}

TEST_F(Instances, AnOccurrenceGivesItsRelatedObjectsAndNoLineOrSpoolWhenItHasNone)
{
  const ZOROmxList<ZORIFluPortRef> lNodes = NodeReferences();
  ASSERT_OK(part->Connect(p, pipe, lNodes[4]));
  ZORListPtrZORBaseUnknown* plRelated = nullptr;
  ASSERT_OK(part->GetRelatedObject(plRelated));
  // TakeNames is handed the list, and the exchange sets plRelated to null in the same step, so the
  // second call starts with a null pointer and not with the list already given away.
  EXPECT_EQ(TakeNames(std::exchange(plRelated, nullptr)), "R");
  ASSERT_OK(route->GetRelatedObject(plRelated));
  EXPECT_EQ(TakeNames(plRelated), "V");

  ZOROmxSR<ZORIYraLogicalLine> srLine;
  ZOROmxSR<ZORIYraSpool> srSpool;
  // Having no line or no spool is an answer and not an error: S_FALSE with the output left empty.
  // The code alone does not promise an object, so a caller has to look at the pointer.
  EXPECT_HR(part->GetLogicalLine(srLine.Out()), S_FALSE);
  EXPECT_HR(route->GetSpool(srSpool.Out()), S_FALSE);
  EXPECT_FALSE(srLine || srSpool);
  ZOROmxSR<ZORBaseUnknown> srReference;
  ASSERT_OK(route->GetReference(srReference.Out()));
  EXPECT_TRUE(srReference == pipeReference);
}

TEST_F(Instances, ReferencesListAndMakePorts)
{
  const ZOROmxQIPtr<ZORIFluPartReference> qiReference(ZORIPrdObject_var(valve)->GetReferenceObject());
  ZOROmxList<ZORIFluPortRef> lPorts;
  ASSERT_OK(qiReference->ListPorts(lPorts));
  EXPECT_EQ(Names(lPorts), "pq");

  ZOROmxSR<ZORIFluPortRef> srPort;
  const ZORMathPoint offset(0, 0, 40);
  // The offset belongs to the two-point kinds alone. Without it a TwoPointPort is refused, with it
  // a plain Port is refused as well, both with E_INVALIDARG.
  EXPECT_HR(qiReference->CreatePort({}, {1, 0, 0}, {0, 0, 1}, ZORIFluPortRef::TwoPointPort, "t", srPort.Out()),
            E_INVALIDARG);
  EXPECT_HR(qiReference->CreatePort({}, {1, 0, 0}, {0, 0, 1}, ZORIFluPortRef::Port, "t", srPort.Out(), &offset),
            E_INVALIDARG);
  // A part's reference cannot make a branch port and answers E_FAIL. The equipment's reference,
  // asked the same further down, answers E_INVALIDARG.
  EXPECT_HR(qiReference->CreatePort({}, {1, 0, 0}, {0, 0, 1}, ZORIFluPortRef::BranchPort, "t", srPort.Out()), E_FAIL);
  ASSERT_OK(qiReference->CreatePort({5, 0, 0}, {1, 0, 0}, {0, 0, 1}, ZORIFluPortRef::TwoPointHole, "t", srPort.Out(),
                                    &offset));
  EXPECT_EQ(TypeOf(srPort), ZORIFluPortRef::TwoPointHole);
  EXPECT_EQ(Name(srPort), "t");

  const ZOROmxQIPtr<ZORIFluEquipmentReference> qiEquipment(qiReference);
  ZORUnicodeString uApplication;
  ASSERT_OK(ZORIYraObject_var(valve)->GetApplication(uApplication));
  EXPECT_HR(
      qiEquipment->CreatePort({}, {1, 0, 0}, {0, 0, 1}, ZORIFluPortRef::BranchPort, "u", srPort.Out(), uApplication),
      E_INVALIDARG);
  // ListPorts wants an empty list. It is emptied here, and the last call of the test, made with
  // the list still full, gets E_INVALIDARG.
  lPorts.RemoveAll();
  EXPECT_OK(qiEquipment->ListPorts(uApplication, lPorts));
  // The list has one t and no u, so the refused calls above left no port behind.
  EXPECT_EQ(Names(lPorts), "pqt");
  EXPECT_HR(qiEquipment->ListPorts(uApplication, lPorts), E_INVALIDARG);
}

TEST_F(Instances, AMadePortReadsBackTheDirectionAndUpItWasGiven)
{
  // The part is placed turned and moved; its ports read in its own frame.
  const builder::Occurrence turned = builder::Product(
      root, "Piping_Part", "T", ZORMathTransformation(ZORMathAxis({10, 20, 30}, {0, 1, 0}, {0, 0, 1})));
  builder::ContainerOf(turned);
  const ZOROmxQIPtr<ZORIFluPartReference> qiReference(ZORIPrdObject_var(turned)->GetReferenceObject());
  const ZORMathPoint offset(0, 0, 40);
  // The column readUp is the up that should come back, at length 1: {0, -3, 0} reads as {0, -1,
  // 0}. In the last row the part along the direction is taken off, {1, 0, 1} less {1, 0, 0}, which
  // leaves {0, 0, 1}.
  const struct {
    Type kind;
    ZORMathVector direction, up, readUp;
  } cases[] = {
      {ZORIFluPortRef::Port, {1, 0, 0}, {0, 0, 1}, {0, 0, 1}},
      {ZORIFluPortRef::TwoPointPort, {0, 1, 0}, {1, 0, 0}, {1, 0, 0}},
      {ZORIFluPortRef::Hole, {0, 0, 2}, {0, -3, 0}, {0, -1, 0}},
      // An up that leans along the direction is stood square to it.
      {ZORIFluPortRef::TwoPointHole, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}},
  };
  int n = 0;
  for (const auto& made : cases) {
    SCOPED_TRACE(made.kind);
    const bool bTwoPoint = made.kind == ZORIFluPortRef::TwoPointPort || made.kind == ZORIFluPortRef::TwoPointHole;
    ZOROmxSR<ZORIFluPortRef> srPort;
    ASSERT_OK(qiReference->CreatePort({5, 6, 7}, made.direction, made.up, made.kind,
                                      ZORUnicodeString("n" + std::to_string(++n)), srPort.Out(),
                                      bTwoPoint ? &offset : nullptr));
    ZORMathPoint* pPoint = nullptr;
    // The three pointers must be null on entry, since a port refuses to fill pointers that are
    // already set. The objects it makes belong to the caller, hence the unique_ptrs.
    ZORMathVector *pFirst = nullptr, *pSecond = nullptr;
    ASSERT_OK(srPort->GetConstraintElements(pPoint, pFirst, pSecond));
    const std::unique_ptr<ZORMathPoint> point(pPoint);
    const std::unique_ptr<ZORMathVector> first(pFirst), second(pSecond);
    EXPECT_NEAR(point->DistanceTo({5, 6, 7}), 0.0, 1e-9);
    // The given direction is brought to length 1 first. Against a unit vector, {0, 0, 2} would
    // give 2 and not 1 although it points the same way.
    EXPECT_NEAR(*first * made.direction.Normalized(), 1.0, 1e-9);
    EXPECT_NEAR(*second * made.readUp, 1.0, 1e-9);
  }
}

TEST_F(Instances, ARouteEndJoinedFromTheRouteIsAConnectionOfItsPortAsOneMadePortToPortIs)
{
  // W's p meets the pipe's start port to port, and its q is joined to the pipe's end by the route.
  const builder::Occurrence W = builder::Product(root, "Piping_Part", "W");
  const ZORIFluPortRef_var wp = AddPort(W, "p"), wq = AddPort(W, "q", {300, 0, 0});
  const ZORBaseUnknown_var spStart = builder::PortOf(pipe, "ExtremityPort1");
  const ZORBaseUnknown_var spEnd = builder::PortOf(pipe, "ExtremityPort2");
  builder::Connect(W, wp, pipe, spStart);
  ASSERT_OK(route->Connect(NodeReferences()[4], W, wq));

  // Each row: own element, object, its element; a route's end port is named by its number.
  const auto name = [](const ZORBaseUnknown* ipObject) {
    const std::string seen = Name(ipObject);
    // The prefix "ExtremityPort" has 13 characters, so "ExtremityPort2" becomes "2", while other
    // names stay as they are.
    return seen.starts_with("ExtremityPort") ? seen.substr(13) : seen;
  };
  const auto rows = [&](const ZORListPtrZORBaseUnknown& ilOwn, const ZORListPtrZORBaseUnknown& ilObjects,
                        const ZORListPtrZORBaseUnknown* iplTheirs) {
    // With both joins in place the part's rows read "p:R:1 q:R:2": its port p meets R at end 1,
    // its q meets R at end 2. Without the third list the last column is left out, as in "p:R q:R".
    std::string seen;
    for (int i = 1; i <= ilOwn.Size(); ++i)
      seen += (i > 1 ? " " : "") + name(ilOwn[i]) + ":" + name(ilObjects[i]) +
              (iplTheirs ? ":" + name((*iplTheirs)[i]) : "");
    return seen;
  };
  // Gives the four calls one signature, so that a single loop runs them from both sides.
  // ListPortConnectables has no list for the other side's elements, and its lambda ignores the
  // last argument.
  const struct {
    const char* listing;
    std::function<HRESULT(ZORIYraConnectable&, ZORListPtrZORBaseUnknown&, ZORListPtrZORBaseUnknown&,
                          ZORListPtrZORBaseUnknown*)>
        list;
    const char *fromValve, *fromRoute;
  } listings[] = {
      {"ListConnectedObjectsWithContext",
       [](ZORIYraConnectable& iConnectable, auto& olOwn, auto& olObjects, auto* iplTheirs) {
         return iConnectable.ListConnectedObjectsWithContext(olOwn, olObjects, *iplTheirs, true);
       },
       "p:R:1 q:R:2", "1:W:p 2:W:q"},
      {"ListCtxConnectedObjects",
       [](ZORIYraConnectable& iConnectable, auto& olOwn, auto& olObjects, auto* iplTheirs) {
         return iConnectable.ListCtxConnectedObjects(olOwn, olObjects, *iplTheirs, true);
       },
       "p:R:1 q:R:2", "1:W:p 2:W:q"},
      {"ListPortsConnectedPorts",
       [](ZORIYraConnectable& iConnectable, auto& olOwn, auto& olObjects, auto* iplTheirs) {
         return iConnectable.ListPortsConnectedPorts(olOwn, olObjects, *iplTheirs);
       },
       "p:R:1 q:R:2", "1:W:p 2:W:q"},
      {"ListPortConnectables",
       [](ZORIYraConnectable& iConnectable, auto& olOwn, auto& olObjects, auto*) {
         return iConnectable.ListPortConnectables(ZORConnectionMode::PortToPort, olOwn, olObjects);
       },
       "p:R q:R", "1:W 2:W"},
  };
  for (const auto& listing : listings) {
    SCOPED_TRACE(listing.listing);
    for (const auto& [pProduct, expected] :
         {std::pair<const ZORBaseUnknown*, const char*>{W, listing.fromValve}, {pipe, listing.fromRoute}}) {
      ZOROwningList<> lOwn, lObjects, lTheirs;
      ASSERT_OK(listing.list(*ZORIYraConnectable_var(pProduct), lOwn, lObjects, &lTheirs));
      // A third list left empty drops its column. For the three calls that should fill it, the
      // rows then no longer match the expected text and the test fails.
      EXPECT_EQ(rows(lOwn, lObjects, lTheirs.IsEmpty() ? nullptr : &lTheirs), expected) << name(pProduct);
    }
  }

  // Both turn, whichever side turns them: the angle is that of the other end, as that end's product sees it.
  const auto clockingAt = [](const ZORBaseUnknown* ipProduct, const ZORBaseUnknown* ipPort) {
    // Looks up the connection by product and port. There must be exactly one, and with none the
    // angle stays at -1, which no expectation below asks for.
    const std::vector<ZORConnectionView> views = ZORConnectionStore::ListAt({ipProduct, ipPort});
    double angle = -1.0;
    EXPECT_EQ(views.size(), 1u);
    if (!views.empty()) {
      EXPECT_OK(views[0].connection->GetClocking({ipProduct, ipPort}, angle));
    }
    return angle;
  };
  const ZORIYraConnectable_var spValve(W), spRoute(pipe);
  // Set through W at its own port, 0.25 is the turn of the pipe's end, so read at W it has the
  // opposite sign, -0.25.
  ASSERT_OK(spValve->SetMCXClocking(wp, 0.25, nullptr));
  ASSERT_OK(spValve->SetMCXClocking(wq, 0.5, nullptr));
  EXPECT_EQ(clockingAt(W, wp), -0.25);
  EXPECT_EQ(clockingAt(W, wq), -0.5);
  // Set from the pipe, the other end is W's, so W reads 0.75 with its sign unchanged. The values
  // differ from those set through W, so an old angle cannot pass for the new one.
  ASSERT_OK(spRoute->SetMCXClocking(spStart, 0.75, nullptr));
  ASSERT_OK(spRoute->SetMCXClocking(spEnd, 1.0, nullptr));
  EXPECT_EQ(clockingAt(W, wp), 0.75);
  EXPECT_EQ(clockingAt(W, wq), 1.0);

  // Each end is taken at its port as at its node, so neither takes a second product.
  const builder::Occurrence X = builder::Product(root, "Piping_Part", "X");
  const ZORIFluPortRef_var x = AddPort(X, "x");
  for (const ZORBaseUnknown* pEnd : {spStart.Get(), spEnd.Get()}) {
    // Set to true for each end, so that the refusal of the first cannot hide a missing one at the
    // second. The question itself succeeds, and the no is in the flag.
    ZORBoolean bAllowed = true;
    EXPECT_OK(route->IsOKToConnect(bAllowed, ZORIFluPortRef_var(pEnd), X, x)) << Name(pEnd);
    EXPECT_FALSE(bAllowed) << Name(pEnd);
  }
}

} // namespace
