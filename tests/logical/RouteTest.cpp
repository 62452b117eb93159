/*
 * Checks rigid routes: their end styles, the objects and routes that their ends meet, and the
 * cutting of a route into two pieces. Fixtures build on each other, from a single route R, through
 * routes joined at their ends, to a pipe P with a logical item, a line, a spool and a neighbour.
 * Results are mostly read back as short strings of aliases, lengths or counts. The split tests
 * then add undo and redo, and finally make single calls or interface queries fail in turn, to show
 * that a failed split leaves the model as it was.
 */
#include "LogicalFixture.h"
#include "PipeToSplit.h"
#include "PlugInCode.h"
#include "ZORBuilderConnections.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderRoutes.h"
#include "ZORConnectionStore.h"
#include "ZORFault.h"
#include "ZORIL3dRoute.h"
#include "ZORIPrdObject.h"
#include "ZORIYraAttribute.h"
#include "ZORIYraObject.h"
#include "ZORIYraPorts.h"
#include "ZORIYraRoute.h"
#include "ZORSession.h"
#include "ZORUndo.h"
#include "ZORYraExtServices.h"

#include <tuple>

namespace {

/// Rigid pipes of the assembly, and what their ends meet.
class Routes : public LogicalFixture {
protected:
  static ZORUnicodeString PortStyle(const ZORBaseUnknown* ipProduct, const char* iPort)
  {
    ZOROmxSR<ZORIKpxParm> srStyle;
    ZORIYraAttribute_var(builder::PortOf(ipProduct, iPort))->GetAttrValue("V_EndStyle", srStyle);
    return srStyle ? srStyle->AsString() : "<none>";
  }

  /// "first|second", or the failure.
  static std::string Styles(const ZORBaseUnknown* ipRoute)
  {
    // The question marks would show up in the result if the call succeeded without writing its
    // outputs.
    ZORUnicodeString uFirst = "?", uSecond = "?";
    if (FAILED(ZORIYraRoute_var(ipRoute)->GetEndStyles(uFirst, uSecond))) return "failed";
    return uFirst.Text() + "|" + uSecond.Text();
  }

  /// The total length of a route's segments, millimetres.
  static double LengthOf(const ZORBaseUnknown* ipRoute)
  {
    const ZORIL3dRoute_var spRoute(ipRoute);
    int count = 0;
    spRoute->GetNumberOfNodes(count);
    double length = 0.0;
    // Segments count from 1 and there is one fewer than there are nodes. Nodes at 0, 1000 and then
    // 600 sideways give segments 1 and 2, so 1600 in all. Fewer than two nodes give 0.
    for (int segment = 1; segment < count; ++segment) {
      ZORMathPoint start, end;
      spRoute->GetSegmentEnds(ipRoute, segment, start, end);
      length += start.DistanceTo(end);
    }
    return length;
  }

  builder::Occurrence R = builder::RigidRoute(root, "Piping_Rigid_Pipe", "R", {{0, 0, 0}, {1000, 0, 0}});
};

TEST_F(Routes, EndStylesAreJoinedOnTheRouteAndEachOnItsPort)
{
  const ZORIYraRoute_var spRoute(R);
  ASSERT_OK(spRoute->SetEndStyles("BW", "FL"));
  EXPECT_EQ(builder::AttributeText(R, "V_EndStyle"), "BW X FL");
  EXPECT_EQ(PortStyle(R, "ExtremityPort1"), "BW");
  EXPECT_EQ(PortStyle(R, "ExtremityPort2"), "FL");
  EXPECT_EQ(Styles(R), "BW|FL");

  const struct {
    // The edge cases of joining: equal styles are written once, two empty ones give a single
    // blank, and one empty style keeps its place before the separator, so that " X FL" still says
    // which end has none.
    ZORUnicodeString first, second, joined;
  } cases[] = {{"", "", " "}, {"SW", "SW", "SW"}, {"", "FL", " X FL"}};
  for (const auto& styles : cases) {
    ASSERT_OK(spRoute->SetEndStyles(styles.first, styles.second));
    EXPECT_EQ(builder::AttributeText(R, "V_EndStyle"), styles.joined) << styles.joined.Text();
  }
}

TEST_F(Routes, WithoutStylesOnBothPortsTheRouteValueIsCutAtItsFirstSeparator)
{
  // The ports have no styles yet, so the route's own text is split. The first " X " divides it,
  // and whatever follows belongs to the second end, further separators included.
  builder::SetAttribute(R, "V_EndStyle", "A X B X C");
  EXPECT_EQ(Styles(R), "A|B X C");
  // A port without a style of its own shows none of the route's joined text.
  EXPECT_EQ(PortStyle(R, "ExtremityPort1"), "");
  builder::SetAttribute(R, "V_EndStyle", "SW");
  // A text without a separator stands for both ends, the reverse of writing two equal styles once.
  EXPECT_EQ(Styles(R), "SW|SW");
}

TEST_F(Routes, ARouteWithThreeEndPortsReadsAndWritesOnlyItsOwnValue)
{
  // The third port stands on the same node as the second. With three of them there is no clear
  // pair of ends, so the ports are left out of both reading and writing.
  builder::Port(R, "Piping_Extremity_Port", "ExtremityPort3", builder::NodeOf(R, 2));
  builder::SetAttribute(R, "V_EndStyle", "BW X FL");
  EXPECT_EQ(Styles(R), "BW|FL");
  ASSERT_OK(ZORIYraRoute_var(R)->SetEndStyles("SW", "TH"));
  EXPECT_EQ(builder::AttributeText(R, "V_EndStyle"), "SW X TH");
  EXPECT_EQ(builder::AttributeText(builder::PortOf(R, "ExtremityPort1"), "V_EndStyle"), "");
}

TEST_F(Routes, APortThatRefusesItsStyleFailsTheWrite)
{
  // The second end port is taken for no port at all.
  ZORFault::RefuseQuery<ZORIPLMPort>(2);
  EXPECT_HR(ZORIYraRoute_var(R)->SetEndStyles("BW", "FL"), E_FAIL);
  EXPECT_TRUE(ZORFault::HasFired());
  // Reading a port's style goes through ports too, so the fault is disarmed before the results are
  // looked at.
  ZORFault::Disarm();
  // The write is not rolled back: the route's value and the first port keep the new styles, and
  // the failure tells the caller that the second port did not follow.
  EXPECT_EQ(builder::AttributeText(R, "V_EndStyle"), "BW X FL");
  EXPECT_EQ(PortStyle(R, "ExtremityPort1"), "BW");
}

TEST_F(Routes, EndStylesWhosePortsCannotBeReachedFail)
{
  // Gives the ports a known style first, so that one left unwritten can be told from one that
  // never had a style.
  ASSERT_OK(ZORIYraRoute_var(R)->SetEndStyles("SW", "SW"));
  // The route's value is written first; its ports would keep styles that it no longer says.
  ZORFault::RefuseQueryOfLibrary<ZORIYraPorts>(PlugInCode(), 1);
  EXPECT_HR(ZORIYraRoute_var(R)->SetEndStyles("BW", "FL"), E_FAIL);
  EXPECT_TRUE(ZORFault::HasFired());
  ZORFault::Disarm();
  EXPECT_EQ(PortStyle(R, "ExtremityPort1"), "SW");
}

TEST_F(Routes, EndPointsAreTheFirstAndLastNodes)
{
  ZOROwningList<> lEnds;
  ASSERT_OK(ZORIYraRoute_var(R)->ListEndPoints(lEnds));
  ASSERT_EQ(lEnds.Size(), 2);
  // These lists count from 1, as the nodes of the route do.
  EXPECT_TRUE(ZORComCmp(lEnds[1], builder::NodeOf(R, 1)));
  EXPECT_TRUE(ZORComCmp(lEnds[2], builder::NodeOf(R, 2)));
  ZOROwningList<> lNone;
  // The valve's attribute extension stands for an object that is no route, so there are no end
  // points to list.
  EXPECT_HR(ZORIYraRoute_var(ZORApplExtensionOf<ZORIYraAttribute>(valve))->ListEndPoints(lNone), E_FAIL);
}

/// Rigid A, R, B joined end to end, and T starting on R's curve.
class JoinedRoutes : public Routes {
protected:
  // T is not connected through a port. Its first node is put on R's curve at 400, which is where T
  // already starts, so its shape does not change.
  JoinedRoutes()
  {
    builder::Connect(A, builder::PortOf(A, "ExtremityPort2"), R, builder::PortOf(R, "ExtremityPort1"));
    builder::Connect(R, builder::PortOf(R, "ExtremityPort2"), B, builder::PortOf(B, "ExtremityPort1"));
    builder::NodeOnCurve(T, 1, R, 400.0);
  }

  // A ends where R starts and B starts where R ends, so the connected ports coincide.
  builder::Occurrence A = builder::RigidRoute(root, "Piping_Rigid_Pipe", "A", {{-1000, 0, 0}, {0, 0, 0}});
  builder::Occurrence B = builder::RigidRoute(root, "Piping_Rigid_Pipe", "B", {{1000, 0, 0}, {2000, 0, 0}});
  builder::Occurrence T = builder::RigidRoute(root, "Piping_Rigid_Pipe", "T", {{400, 0, 0}, {400, 500, 0}});
};

TEST_F(JoinedRoutes, EachEndListsTheRouteJoinedThere)
{
  ZOROwningList<> lOwn, lRoutes;
  ASSERT_OK(ZORIYraRoute_var(R)->ListEndConnectedRoutes(lOwn, lRoutes));
  EXPECT_EQ(Names(lRoutes), "AB");
  // The lists still hold the first answer, and filled lists are refused. This is why the tests
  // take fresh ones for further calls.
  EXPECT_HR(ZORIYraRoute_var(R)->ListEndConnectedRoutes(lOwn, lRoutes), E_INVALIDARG);
}

TEST_F(JoinedRoutes, ABranchOnTheCurvePointsAtTheRouteAndEndsOnIt)
{
  ZOROwningList<> lPointing, lPointed;
  ASSERT_OK(ZORIYraRoute_var(R)->ListPointingRoutes(lPointing));
  EXPECT_EQ(Names(lPointing), "T");
  ASSERT_OK(ZORIYraRoute_var(T)->ListPointedRoutes(lPointed));
  EXPECT_EQ(Names(lPointed), "R");
  ZOROwningList<> lNone;
  ASSERT_OK(ZORIYraRoute_var(A)->ListPointingRoutes(lNone));
  EXPECT_TRUE(lNone.IsEmpty());

  ZOROwningList<> lEnds, lObjects;
  ZORListValZORBaseUnknown_var lBranchPorts;
  ASSERT_OK(ZORIYraRoute_var(T)->ListConnectedBranchPorts(lEnds, lObjects, &lBranchPorts));
  ASSERT_EQ(lEnds.Size(), 1);
  // T's start is the node that lies on R, so that node is the branch end. Its free far end gives
  // no entry.
  EXPECT_TRUE(ZORComCmp(lEnds[1], builder::NodeOf(T, 1)));
  EXPECT_EQ(Names(lObjects), "R");
  // R has no port at that spot, and the missing port is kept as a null so that the three lists
  // stay parallel.
  EXPECT_EQ(Names(lBranchPorts), ".");
  // R points at no route, so it is no branch.
  ZOROwningList<> lREnds, lRObjects;
  // The list of branch ports still holds the null from T and must come back empty. The two owning
  // lists are new ones, unlike this one.
  ASSERT_OK(ZORIYraRoute_var(R)->ListConnectedBranchPorts(lREnds, lRObjects, &lBranchPorts));
  EXPECT_TRUE(lREnds.IsEmpty() && lRObjects.IsEmpty() && lBranchPorts.IsEmpty());
}

TEST_F(JoinedRoutes, PortsGivenExplicitlyListWhatIsConnectedThere)
{
  const ZORListValZORBaseUnknown_var lPorts{builder::PortOf(R, "ExtremityPort1"), builder::PortOf(R, "ExtremityPort2")};
  ZOROwningList<> lObjects, lAll, lFree, lFreeAll;
  EXPECT_HR(ZORIYraRoute_var(R)->ListObjectsConnectedToPorts(lObjects, &lPorts), S_OK);
  EXPECT_EQ(Names(lObjects), "AB");
  // Only a route that imports a port's geometry counts there, and an end-to-end neighbour is no such route.
  EXPECT_HR(ZORIYraRoute_var(R)->ListConnectedObjects(lAll, &lPorts, false), S_OK);
  // One null is given for each port passed in, so the answer can be matched to the ports by
  // position.
  EXPECT_EQ(Names(lAll), "..");
  const ZORListValZORBaseUnknown_var lFreePorts{builder::PortOf(T, "ExtremityPort2")};
  EXPECT_HR(ZORIYraRoute_var(T)->ListObjectsConnectedToPorts(lFree, &lFreePorts), S_OK);
  EXPECT_TRUE(lFree.IsEmpty());
  EXPECT_HR(ZORIYraRoute_var(T)->ListConnectedObjects(lFreeAll, &lFreePorts, true), S_OK);
  EXPECT_EQ(Names(lFreeAll), ".");

  const ZORListValZORBaseUnknown_var lNone;
  ZOROwningList<> lRefused, lBranches;
  // An empty list of ports is an error, whereas a null pointer in the next call means the route's
  // own branch ports and is accepted.
  EXPECT_HR(ZORIYraRoute_var(R)->ListObjectsConnectedToPorts(lRefused, &lNone), E_INVALIDARG);
  // No branch ports: nothing to visit.
  EXPECT_HR(ZORIYraRoute_var(R)->ListConnectedObjects(lBranches, nullptr, true), S_OK);
  EXPECT_TRUE(lBranches.IsEmpty());
}

TEST_F(Routes, TheLookBehindGivesTheRouteBeyondAnIntermediatePart)
{
  const builder::Occurrence B = builder::RigidRoute(root, "Piping_Rigid_Pipe", "B", {{1000, 0, 0}, {2000, 0, 0}});
  // Puts both valve ports at the end of R, so the valve takes up no length between R and B.
  const auto PortAt = [&](const char* iName, const ZORMathPoint& iAt) {
    return builder::Port(valve, "Piping_Part_Port", iName, builder::Point(builder::ContainerOf(valve), iAt));
  };
  builder::Connect(R, builder::PortOf(R, "ExtremityPort2"), valve, PortAt("v1", {1000, 0, 0}));
  builder::Connect(valve, PortAt("v2", {1000, 0, 0}), B, builder::PortOf(B, "ExtremityPort1"));
  // The far port comes first on purpose, so the expected strings also show that the answers follow
  // the order of this list.
  const ZORListValZORBaseUnknown_var lPorts{builder::PortOf(R, "ExtremityPort2"), builder::PortOf(R, "ExtremityPort1")};

  ZOROwningList<> lBehind, lPlain;
  ASSERT_OK(ZORIYraRoute_var(R)->ListConnectedObjects(lBehind, &lPorts, true));
  // Through the valve, the first port reaches B. The second port meets nothing and gives a null.
  EXPECT_EQ(Names(lBehind), "B.");
  ASSERT_OK(ZORIYraRoute_var(R)->ListConnectedObjects(lPlain, &lPorts, false));
  // Without the look behind, the valve is not passed through, so B is not found.
  EXPECT_EQ(Names(lPlain), "..");

  // A part beyond the intermediate one gives no entry at all.
  const builder::Occurrence W = builder::Product(root, "Piping_Part", "W");
  const builder::Occurrence other = builder::Product(root, "Piping_Part", "Other");
  // Takes the part as an argument, since ports are now needed on two parts. Every port stands at
  // the part's origin.
  const auto PortOn = [](const ZORBaseUnknown* ipPart, const char* iName) {
    return builder::Port(ipPart, "Piping_Part_Port", iName, builder::Point(builder::ContainerOf(ipPart), {}));
  };
  builder::Connect(R, builder::PortOf(R, "ExtremityPort1"), W, PortOn(W, "w1"));
  builder::Connect(W, PortOn(W, "w2"), other, PortOn(other, "o"));
  ZOROwningList<> lShort;
  ASSERT_OK(ZORIYraRoute_var(R)->ListConnectedObjects(lShort, &lPorts, true));
  // The start port now leads through W to another part, and its entry is left out rather than
  // given as null. The answer is shorter than the list of ports, so here it cannot be matched to
  // them by position.
  EXPECT_EQ(Names(lShort), "B");
}

/// Pipe P, linked to logical V in line L and member of spool S, keeps its own specification against V's. Its far end
/// meets route N.
class Split : public Routes, public PipeToSplit {
protected:
  // Base classes are built in the order in which they are declared, so root, line and item exist
  // when PipeToSplit receives them.
  Split() : PipeToSplit(root, line, item) {}
};

TEST_F(Split, TheNewPieceSharesPlacementLogicalLineSpoolAndSpecification)
{
  const double before = LengthOf(P);
  ZORIYraRoute* pNew = nullptr;
  ASSERT_OK(ZORIYraRoute_var(P)->SplitRoute(nullptr, 2, 0, pNew));
  const ZORBaseUnknown_var spNew = ZORAdopt(pNew);
  ASSERT_TRUE(spNew);
  EXPECT_TRUE(ZORComCmp(ZORIPrdObject_var(spNew)->GetFather(), root));

  ZORMathTransformation placement;
  ZOROmxQIPtr<ZORIFluMovable>(spNew)->GetPosition(placement, true);
  // The new piece must take over the pipe's placement, raised by 500. Otherwise it would lie in
  // the wrong place although its own nodes are right.
  EXPECT_TRUE(placement == ZORMathTransformation(ZORMathVector(0, 0, 500)));
  ZOROmxSR<ZORIYraExtAttribute> srExtension;
  ASSERT_OK(ZORYraExtServices::GetAppInstInterfaces(spNew, ZORIYraExtAttribute::ClassId(), srExtension.VoidOut()));
  ZOROmxSR<ZORIKpxParm> srMode;
  ASSERT_OK(srExtension->GetAttrValue("V_ReferenceMode", srMode));
  EXPECT_EQ(srMode->AsString(), "NewFrom");
  // The cut must lose no length: 1600 before, of which 1000 stay with P up to node 2 and 600 go to
  // the new piece.
  EXPECT_NEAR(LengthOf(P) + LengthOf(spNew), before, 1e-9);
  EXPECT_NEAR(LengthOf(P), 1000.0, 1e-9);

  ZORBaseUnknown* pLogical = nullptr;
  ASSERT_OK(ZORIYraPhysical_var(spNew)->GetLogicalObject(pLogical));
  EXPECT_TRUE(ZORComCmp(ZORAdopt(pLogical), item));
  ZOROwningList<> lLines;
  ASSERT_OK(ZORIYraGroupable_var(spNew)->ListLogicalLines(lLines, ZORIYraGroupable::NoLineID));
  EXPECT_EQ(Names(lLines), "L");
  ZORYraPRMSpecification specification;
  int status = 0;
  ASSERT_OK(ZORIYraPhysical_var(spNew)->GetSpecification("PipingSpecification", specification, status));
  EXPECT_EQ(specification.GetSpecName(), "CS300");
  EXPECT_EQ(status, 2);
  ZORListValZORBaseUnknown_var lMembers;
  ZORIYraSpool_var(spool)->ListMembers(2, lMembers);
  EXPECT_EQ(lMembers.Size(), 2);

  // The far end's connection went with its piece, and the two pieces meet at the cut.
  ZOROwningList<> lOwn, lRoutes;
  ASSERT_OK(ZORIYraRoute_var(spNew)->ListEndConnectedRoutes(lOwn, lRoutes));
  // The order is that of the new piece's ends: P at the cut first, then N at the far end.
  EXPECT_EQ(Names(lRoutes), "PN");
  ZOROwningList<> lOwnP, lRoutesP;
  ASSERT_OK(ZORIYraRoute_var(P)->ListEndConnectedRoutes(lOwnP, lRoutesP));
  // P now has a single neighbour, which shows that N was moved and not merely connected a second
  // time.
  ASSERT_EQ(lRoutesP.Size(), 1);
  EXPECT_TRUE(ZORComCmp(lRoutesP[1], spNew));
}

TEST_F(Split, AnUnlinkedRouteWithoutSpecificationPassesThatOn)
{
  const builder::Occurrence Q =
      builder::RigidRoute(root, "Piping_Rigid_Pipe", "Q", {{0, 0, 0}, {1000, 0, 0}, {1000, 600, 0}});
  int status = 0;
  // An empty name is written as a specification of its own, and the status 3 that it gives differs
  // from the 4 of a pipe where nothing was ever written.
  ASSERT_OK(ZORIYraPhysical_var(Q)->SetPhysicalSpecification({"PipingSpecification", "", resource}, status));
  EXPECT_EQ(status, 3);
  ZORIYraRoute* pNew = nullptr;
  ASSERT_OK(ZORIYraRoute_var(Q)->SplitRoute(nullptr, 2, 0, pNew));
  const ZORBaseUnknown_var spNew = ZORAdopt(pNew);
  ZORYraPRMSpecification specification;
  ASSERT_OK(ZORIYraPhysical_var(spNew)->GetSpecification("PipingSpecification", specification, status));
  EXPECT_EQ(status, 3);
}

TEST_F(Split, ARouteWithNoSpecificationAtAllLeavesTheNewPieceWithNone)
{
  const builder::Occurrence Q =
      builder::RigidRoute(root, "Piping_Rigid_Pipe", "Q", {{0, 0, 0}, {1000, 0, 0}, {1000, 600, 0}});
  ZORYraPRMSpecification specification;
  int status = 0;
  ASSERT_OK(ZORIYraPhysical_var(Q)->GetSpecification("PipingSpecification", specification, status));
  // The precondition of this test: nothing has been written on Q, so what the new piece shows can
  // come from the split alone.
  ASSERT_EQ(status, 4);
  ZORIYraRoute* pNew = nullptr;
  ASSERT_OK(ZORIYraRoute_var(Q)->SplitRoute(nullptr, 2, 0, pNew));
  const ZORBaseUnknown_var spNew = ZORAdopt(pNew);
  // Not "explicitly none", which writing the empty specification would have made it.
  ASSERT_OK(ZORIYraPhysical_var(spNew)->GetSpecification("PipingSpecification", specification, status));
  EXPECT_EQ(status, 4);
  // The attribute itself must be untouched too, not just reported as missing.
  EXPECT_EQ(builder::AttributeText(spNew, "V_Specification"), "");
}

TEST_F(Split, APipeIsCutInsideASegmentAtANewNode)
{
  // Both pipes are raised by 500, so the cut has to be computed along the pipe and still come out
  // right in the assembly.
  const ZORMathTransformation raised(ZORMathVector(0, 0, 500));
  const builder::Occurrence Q =
      builder::RigidRoute(root, "Piping_Rigid_Pipe", "Q", {{0, 0, 0}, {1000, 0, 0}}, 0.0, raised);
  const builder::Occurrence M =
      builder::RigidRoute(root, "Piping_Rigid_Pipe", "M", {{1000, 0, 0}, {1500, 0, 0}}, 0.0, raised);
  const builder::Occurrence W = builder::Product(schematic, "Piping_Logical_Part", "W");
  builder::Implement(Q, W);
  builder::Check(ZORIYraSpool_var(spool)->AddMember(Q, nullptr), "a member");
  builder::Connect(Q, builder::PortOf(Q, "ExtremityPort2"), M, builder::PortOf(M, "ExtremityPort1"));

  ZORIYraRoute* pNew = nullptr;
  // Segment 1 runs from 0 to 1000 along x. The distance of 400 asks for a node that does not exist
  // yet.
  ASSERT_OK(ZORIYraRoute_var(Q)->SplitRoute(nullptr, 1, 400, pNew));
  const ZORBaseUnknown_var spNew = ZORAdopt(pNew);
  ASSERT_TRUE(spNew);
  // End to end where the pipe was, each of one segment.
  const auto ends = [](const ZORBaseUnknown* ipRoute) {
    // Gives the node count with the ends of the first segment. For a route of two nodes these are
    // the whole of its geometry.
    int count = 0;
    ZORMathPoint start, end;
    ZORIL3dRoute_var(ipRoute)->GetNumberOfNodes(count);
    ZORIL3dRoute_var(ipRoute)->GetSegmentEnds(ipRoute, 1, start, end);
    return std::tuple(count, start, end);
  };
  // The expected points are in the assembly: the local origin appears at height 500, and the new
  // node at x 400 closes one piece and opens the other.
  EXPECT_EQ(ends(Q), std::tuple(2, ZORMathPoint(0, 0, 500), ZORMathPoint(400, 0, 500)));
  EXPECT_EQ(ends(spNew), std::tuple(2, ZORMathPoint(400, 0, 500), ZORMathPoint(1000, 0, 500)));

  ZOROwningList<> lOwn, lRoutes, lOwnQ, lRoutesQ;
  ASSERT_OK(ZORIYraRoute_var(spNew)->ListEndConnectedRoutes(lOwn, lRoutes));
  // Q is met at the cut and M at the far end, so the old connection moved along with the far part.
  EXPECT_EQ(Names(lRoutes), "QM");
  ASSERT_OK(ZORIYraRoute_var(Q)->ListEndConnectedRoutes(lOwnQ, lRoutesQ));
  ASSERT_EQ(lRoutesQ.Size(), 1);
  EXPECT_TRUE(ZORComCmp(lRoutesQ[1], spNew));
  // The braces hold smart pointers that live as long as the loop, so the raw pointer taken from
  // each of them stays valid.
  for (const ZORBaseUnknown* pPiece : {ZORBaseUnknown_var(Q), spNew}) {
    ZORBaseUnknown* pLogical = nullptr;
    ASSERT_OK(ZORIYraPhysical_var(pPiece)->GetLogicalObject(pLogical));
    EXPECT_TRUE(ZORComCmp(ZORAdopt(pLogical), W));
    ZORIYraSpool* pSpool = nullptr;
    ASSERT_OK(ZORIYraGroupable_var(pPiece)->GetGroup(pSpool));
    EXPECT_TRUE(ZORComCmp(ZORAdopt(pSpool), spool));
  }

  // Inside the second segment of a route with two, the first piece keeps the whole of the first.
  ASSERT_OK(ZORIYraRoute_var(P)->SplitRoute(nullptr, 2, 250, pNew));
  // P has segments of 1000 and 600. A cut 250 into the second leaves 1000 + 250 with P and 600 -
  // 250 with the new piece.
  EXPECT_NEAR(LengthOf(P), 1250.0, 1e-9);
  EXPECT_NEAR(LengthOf(ZORAdopt(pNew)), 350.0, 1e-9);
}

TEST_F(Split, EachConnectionKeepsItsClocking)
{
  // N meets both ends of P: the cut moves the far one to the new piece and leaves the other as it is. Each piece
  // then also meets the other, after what it had.
  const auto clockingOf = [](const ZORConnectionView& iView) {
    double angle = 0.0;
    EXPECT_OK(iView.connection->GetClocking(iView.other, angle));
    return angle;
  };
  builder::Connect(P, builder::PortOf(P, "ExtremityPort1"), N, builder::PortOf(N, "ExtremityPort2"));
  // The two ends get different angles, so a connection that was swapped or made anew would be
  // noticed by its angle.
  for (const ZORConnectionView& view : ZORConnectionStore::List(P))
    ASSERT_OK(view.connection->SetClocking(
        view.other, ZORComCmp(view.ownElement, builder::PortOf(P, "ExtremityPort1")) ? 0.25 : 0.5));
  // Remembered before the split, to show later that the near connection is the very same object
  // and not a replacement. An empty list would make at(0) throw.
  const ZORConnectionView start = ZORConnectionStore::ListAt({P, builder::PortOf(P, "ExtremityPort1")}).at(0);

  ZORIYraRoute* pNew = nullptr;
  ASSERT_OK(ZORIYraRoute_var(P)->SplitRoute(nullptr, 2, 0, pNew));
  const ZORBaseUnknown_var spNew = ZORAdopt(pNew);
  const std::vector<ZORConnectionView> kept = ZORConnectionStore::List(P), moved = ZORConnectionStore::List(spNew);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].connection, start.connection);
  EXPECT_EQ(clockingOf(kept[0]), 0.25);
  ASSERT_EQ(moved.size(), 2u);
  // The joint at the cut is a single connection, seen once from each piece.
  EXPECT_EQ(moved[1].connection, kept[1].connection);
  // The new joint is not turned, whatever the angles of the connections around it.
  EXPECT_EQ(clockingOf(moved[1]), 0.0);
  EXPECT_TRUE(ZORComCmp(moved[0].ownElement, builder::PortOf(spNew, "ExtremityPort2")));
  EXPECT_TRUE(moved[0].other == ZORConnectionEnd(N, builder::PortOf(N, "ExtremityPort1")));
  // The far connection kept its angle although its end moved to the new piece.
  EXPECT_EQ(clockingOf(moved[0]), 0.5);
}

TEST_F(Split, AnUndoneSplitGivesTheFarConnectionsBackToTheFirstPiece)
{
  // At a node and inside a segment, each on a pipe of its own that meets M at its far end and K at its near one.
  const struct {
    // Node and distance as SplitRoute takes them: {2, 0} cuts at the existing second node, and {1,
    // 400} makes a new node inside the first segment.
    int node, distance;
  } cuts[] = {{2, 0}, {1, 400}};
  for (const auto& cut : cuts) {
    SCOPED_TRACE(testing::Message() << cut.node << ", " << cut.distance);
    const builder::Occurrence Q =
        builder::RigidRoute(root, "Piping_Rigid_Pipe", "Q", {{0, 0, 0}, {1000, 0, 0}, {1000, 600, 0}});
    const builder::Occurrence M = builder::RigidRoute(root, "Piping_Rigid_Pipe", "M", {{1000, 600, 0}, {1000, 900, 0}});
    const builder::Occurrence K = builder::RigidRoute(root, "Piping_Rigid_Pipe", "K", {{-300, 0, 0}, {0, 0, 0}});
    const ZORBaseUnknown_var spFar = builder::PortOf(Q, "ExtremityPort2");
    builder::Connect(Q, spFar, M, builder::PortOf(M, "ExtremityPort1"));
    builder::Connect(Q, builder::PortOf(Q, "ExtremityPort1"), K, builder::PortOf(K, "ExtremityPort2"));
    // Turning just the far connection makes it plain in the texts below which one moved and came
    // back.
    for (const ZORConnectionView& view : ZORConnectionStore::ListAt({Q, spFar}))
      ASSERT_OK(view.connection->SetClocking(view.other, 0.5));
    // Its node count, then what it meets, each turned as it is.
    const auto look = [](const ZORBaseUnknown* ipRoute) {
      int nodes = 0;
      ZORIL3dRoute_var(ipRoute)->GetNumberOfNodes(nodes);
      std::string seen = std::to_string(nodes);
      for (const ZORConnectionView& view : ZORConnectionStore::List(ipRoute)) {
        double angle = 0.0;
        EXPECT_OK(view.connection->GetClocking(view.other, angle));
        // Adding 0.0 turns a negative zero into a positive one. Without it an angle of -0.0 would
        // be printed with a sign and the texts would differ.
        seen += " " + Names(std::vector{view.other.product}) + "@" + std::to_string(angle + 0.0);
      }
      return seen;
    };
    const std::string before = look(Q);
    // M comes before K because it was connected first. Undo has to restore this order as well,
    // since the whole text is compared.
    EXPECT_EQ(before, "3 M@0.500000 K@0.000000");

    ZORIYraRoute* pNew = nullptr;
    {
      // Everything that the split does falls into one command, so a single undo must take it all
      // back.
      const ZORUndoCommand command;
      ASSERT_OK(ZORIYraRoute_var(Q)->SplitRoute(nullptr, cut.node, cut.distance, pNew));
    }
    const ZORBaseUnknown_var spNew = ZORAdopt(pNew);
    const std::string split = look(Q), piece = look(spNew);
    // The node count is cut off because it depends on the case: the new piece has 2 nodes after a
    // cut at node 2, but 3 after one at 400, where it also keeps the old corner.
    EXPECT_EQ(piece.substr(1), " M@0.500000 Q@0.000000");
    // The first piece meets the new one, which has no name of its own, at the cut.
    EXPECT_EQ(split, "2 K@0.000000 @0.000000");

    // The reload comes before the undo, so the undo cannot rely on what the session still had in
    // memory.
    ZORSession::Reload();
    ASSERT_TRUE(ZORUndoJournal::Undo());
    EXPECT_EQ(look(Q), before);
    EXPECT_TRUE(ZORConnectionStore::List(spNew).empty());
    // Looks from the neighbour's side too: M must have one connection that leads to Q, with none
    // left to the undone piece.
    ASSERT_EQ(ZORConnectionStore::List(M).size(), 1u);
    EXPECT_TRUE(ZORComCmp(ZORConnectionStore::List(M)[0].other.product, Q));

    ZORSession::Reload();
    ASSERT_TRUE(ZORUndoJournal::Redo());
    EXPECT_EQ(look(Q), split);
    // Redo must bring back the new piece's connections too, in the same order and at the same
    // angles.
    EXPECT_EQ(look(spNew), piece);
  }
}

TEST_F(Split, AnUndoneSplitTakesTheNewPieceOutOfTheProductItsSpoolItsLineAndItsLogicalItem)
{
  // What the pipe's father, spool, line and logical item hold: children, spool members, line members, physicals.
  const auto look = [&] {
    ZORListValZORBaseUnknown_var lChildren, lMembers, lPhysicals;
    ZORReference::Of(root)->ListChildren(lChildren, ZORPLMCoreType::Instance);
    ZORIYraSpool_var(spool)->ListMembers(2, lMembers);
    ZOROwningList<> lInLine;
    ZORIYraLogicalLine_var(line)->ListMembers(ZORLineMembers::Physical, lInLine);
    ZORIYraLogical_var(item)->ListPhysicals(lPhysicals, 0);
    return std::to_string(lChildren.Size()) + " " + std::to_string(lMembers.Size()) + " " +
           std::to_string(lInLine.Size()) + " " + std::to_string(lPhysicals.Size());
  };
  const std::string before = look();
  // Valve, Pipe and R make up three of the six children. The other counts are 1, as P alone is in
  // the spool, on the line and linked to the item.
  EXPECT_EQ(before, "6 1 1 1");

  ZORIYraRoute* pNew = nullptr;
  {
    const ZORUndoCommand command;
    ASSERT_OK(ZORIYraRoute_var(P)->SplitRoute(nullptr, 2, 0, pNew));
  }
  const ZORBaseUnknown_var spNew = ZORAdopt(pNew);
  EXPECT_EQ(look(), "7 2 2 2");

  ZORSession::Reload();
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_EQ(look(), before);
  // The handle outlives the undo, but the object behind it is reported as gone. After the redo the
  // same handle is good again.
  EXPECT_TRUE(spNew->IsNull());
  // P has its second segment back: 1000 + 600.
  EXPECT_NEAR(LengthOf(P), 1600.0, 1e-9);

  ZORSession::Reload();
  ASSERT_TRUE(ZORUndoJournal::Redo());
  EXPECT_EQ(look(), "7 2 2 2");
  EXPECT_FALSE(spNew->IsNull());
  ZORYraPRMSpecification specification;
  int status = 0;
  ASSERT_OK(ZORIYraPhysical_var(spNew)->GetSpecification("PipingSpecification", specification, status));
  EXPECT_EQ(specification.GetSpecName(), "CS300");
}

// Calls the cut itself with a ready copy, below SplitRoute, so a refusal must leave both the route
// and the copy alone.
TEST_F(Split, ACutAtNoNodeOrOutsideTheSegmentChangesNothing)
{
  const ZORListValZORMathPoint nodes{{0, 0, 0}, {1000, 0, 0}};
  const builder::Occurrence Q = builder::RigidRoute(root, "Piping_Rigid_Pipe", "Q", nodes);
  const builder::Occurrence copy = builder::RigidRoute(root, "Piping_Rigid_Pipe", "Copy", nodes);
  // In order: the first node, the last node, a segment before the first, one after the last, a cut
  // exactly at the segment's end, one beyond it, and one before its start. The route has a single
  // segment of 1000, so valid distances lie strictly between 0 and 1000.
  const struct {
    int node, distance;
  } cuts[] = {{1, 0}, {2, 0}, {0, 100}, {2, 100}, {1, 1000}, {1, 1200}, {1, -5}};
  for (const auto& cut : cuts) {
    EXPECT_HR(ZORIL3dSplit_var(Q)->Split(copy, cut.node, cut.distance), E_INVALIDARG)
        << cut.node << ", " << cut.distance;
    for (const ZORBaseUnknown* pRoute : {ZORBaseUnknown_var(Q), ZORBaseUnknown_var(copy)}) {
      int count = 0;
      ZORIL3dRoute_var(pRoute)->GetNumberOfNodes(count);
      EXPECT_EQ(count, 2);
      EXPECT_NEAR(LengthOf(pRoute), 1000.0, 1e-9);
    }
  }
}

/// Where the cut is, and whether the copy has end ports of its own or is given them by the split.
struct CutCase {
  int node, distance;
  bool bCopyHasEndPorts;
};

/// Q through three nodes meets K at its near end and M at its far one, turned by half a radian; Copy has Q's nodes.
class FailedSplit : public Routes, public testing::WithParamInterface<CutCase> {
protected:
  struct Pipes {
    builder::Occurrence Q, M, K, copy;
  };

  // Each round gets new pipes, so what an earlier round left behind cannot influence the next.
  // They are added to the same assembly, and the model is therefore described anew each time.
  Pipes Make() const
  {
    const ZORListValZORMathPoint nodes{{0, 0, 0}, {1000, 0, 0}, {1000, 600, 0}};
    Pipes pipes{builder::RigidRoute(root, "Piping_Rigid_Pipe", "Q", nodes),
                builder::RigidRoute(root, "Piping_Rigid_Pipe", "M", {{1000, 600, 0}, {1000, 900, 0}}),
                builder::RigidRoute(root, "Piping_Rigid_Pipe", "K", {{-300, 0, 0}, {0, 0, 0}}),
                builder::RigidRoute(root, "Piping_Rigid_Pipe", "Copy", nodes)};
    const ZORBaseUnknown_var spFar = builder::PortOf(pipes.Q, "ExtremityPort2");
    builder::Connect(pipes.Q, spFar, pipes.M, builder::PortOf(pipes.M, "ExtremityPort1"));
    builder::Connect(pipes.Q, builder::PortOf(pipes.Q, "ExtremityPort1"), pipes.K,
                     builder::PortOf(pipes.K, "ExtremityPort2"));
    for (const ZORConnectionView& view : ZORConnectionStore::ListAt({pipes.Q, spFar}))
      builder::Check(view.connection->SetClocking(view.other, 0.5), "a clocking");
    if (!GetParam().bCopyHasEndPorts)
      for (const ZOROmxSR<ZORPort>& srPort : std::vector(ZORReference::Of(pipes.copy)->GetPorts()))
        ZORReference::Of(pipes.copy)->Remove(*srPort);
    return pipes;
  }
};

TEST_P(FailedSplit, EveryFailureInsideTheCutLeavesTheModelAsItWasAndNothingToUndo)
{
  const CutCase cut = GetParam();
  const bool bInSegment = cut.distance != 0;
  // Each host service that the split calls, and whether this cut calls it.
  const struct {
    // The second column is the expectation for this case. A cut at a node needs no new point, and
    // a copy with end ports needs none added, while the removal of nodes and the new joint happen
    // in every case.
    const char* name;
    bool bCalled;
  } services[] = {{"ZORIGSMFactory::CreatePoint", bInSegment},
                  {"ZORSpline::AddBefore", bInSegment},
                  {"ZORIGSMSpline::Remove", true},
                  {"ZORReference::AddPort", !cut.bCopyHasEndPorts},
                  {"ZORConnectionStore::Connect", true}};
  for (const auto& service : services)
    for (const bool bThrow : {false, true})
      for (int n = 1;; ++n) {
        SCOPED_TRACE(testing::Message() << service.name << (bThrow ? " throws" : " fails") << " at " << n);
        const Pipes pipes = Make();
        const std::string before = Describe();
        // Armed after the pipes are built and described, so that those steps do not use up the
        // counted calls.
        bThrow ? ZORFault::ThrowAtCall(service.name, n) : ZORFault::FailCall(service.name, n);
        HRESULT hr = S_OK;
        {
          // Inside a command, whose failure then leaves nothing to undo.
          const ZORUndoCommand command;
          hr = ZORIL3dSplit_var(pipes.Q)->Split(pipes.copy, cut.node, cut.distance);
        }
        // Read before the fault is disarmed, for the answer decides whether this round tested a
        // failure or ran through.
        const bool bFired = ZORFault::HasFired();
        ZORFault::Disarm();
        // The count has passed the last call of the service, which ends the loop. If a service is
        // called twice, rounds 1 and 2 fail and round 3 comes here. A service that is not called
        // comes here at once, with n still 1.
        if (!bFired) {
          EXPECT_EQ(n > 1, service.bCalled);
          // The split that went through is undone, joint and all, and so are the end ports it gave a bare copy.
          EXPECT_OK(hr);
          // Shows that the split did change something, or the comparison after the undo would
          // prove nothing.
          EXPECT_NE(Describe(), before);
          EXPECT_TRUE(ZORUndoJournal::Undo());
          EXPECT_EQ(Describe(), before);
          break;
        }
        EXPECT_TRUE(FAILED(hr));
        EXPECT_EQ(Describe(), before);
        // The failed command must not be left in the journal, where a later undo would find a step
        // that changes nothing.
        EXPECT_FALSE(ZORUndoJournal::Undo());
      }
}

INSTANTIATE_TEST_SUITE_P(Cuts, FailedSplit,
                         testing::Values(CutCase{2, 0, true}, CutCase{2, 0, false}, CutCase{1, 400, true},
                                         CutCase{1, 400, false}),
                         [](const testing::TestParamInfo<CutCase>& iCase) {
                           // Gives every combination a name of its own, made of letters alone as
                           // GoogleTest needs, such as InsideASegmentOfABareCopy for {1, 400,
                           // false}.
                           return std::string(iCase.param.distance ? "InsideASegment" : "AtANode") +
                                  (iCase.param.bCopyHasEndPorts ? "" : "OfABareCopy");
                         });

/// What a split that fails must leave as it was: the father's instances, the spool's members and the route's nodes;
/// and, failed or not, it makes no application object without a name.
class RefusedSplit : public Split {
protected:
  // Compared as a whole, and printed by the stream operator, so that a failed check shows the
  // counts instead of raw bytes.
  struct Model {
    int instances = 0, members = 0, nodes = 0;
    long untyped = 0;
    bool operator==(const Model&) const = default;
    friend std::ostream& operator<<(std::ostream& ioStream, const Model& iModel)
    {
      return ioStream << iModel.instances << " instances, " << iModel.members << " members, " << iModel.nodes
                      << " nodes, " << iModel.untyped << " untyped";
    }
  };

  Model Look(const ZORBaseUnknown* ipRoute) const
  {
    Model model;
    ZORListValZORBaseUnknown_var lInstances, lMembers;
    ZORReference::Of(root)->ListChildren(lInstances, ZORPLMCoreType::Instance);
    model.instances = lInstances.Size();
    ZORIYraSpool_var(spool)->ListMembers(2, lMembers);
    model.members = lMembers.Size();
    ZORIL3dRoute_var(ipRoute)->GetNumberOfNodes(model.nodes);
    // Live objects are listed by name, so counting the empty strings gives those without one.
    model.untyped = std::ranges::count(ZORSession::ListLiveObjects(), std::string());
    return model;
  }
};

TEST_F(RefusedSplit, ACutAtAnEndTakesTheCopyBack)
{
  // Node 3 of three is the far end, where no cut can be made.
  const Model before = Look(P);
  ZORIYraRoute* pNew = nullptr;
  EXPECT_HR(ZORIYraRoute_var(P)->SplitRoute(nullptr, 3, 0, pNew), E_FAIL);
  // The copy is made before the cut is refused, so the caller must not be handed a piece that has
  // been taken back.
  EXPECT_FALSE(pNew);
  EXPECT_EQ(Look(P), before);

  // The route can still be split where it can be.
  ASSERT_OK(ZORIYraRoute_var(P)->SplitRoute(nullptr, 2, 0, pNew));
  const ZORBaseUnknown_var spNew = ZORAdopt(pNew);
  // Just one more instance than at the start, so the refused attempt left none behind.
  EXPECT_EQ(Look(P).instances, before.instances + 1);
}

TEST_F(RefusedSplit, EveryRefusalOnTheWayLeavesEitherASplitOrNothing)
{
  int n = 1;
  for (;; ++n) {
    // A new route each round, because a round in which the split went through leaves Q cut. The
    // counts are taken after Q has been added.
    const builder::Occurrence Q =
        builder::RigidRoute(root, "Piping_Rigid_Pipe", "Q", {{0, 0, 0}, {1000, 0, 0}, {1000, 600, 0}});
    builder::Check(ZORIYraSpool_var(spool)->AddMember(Q, nullptr), "a member");
    const Model before = Look(Q);
    // Refuses the n-th interface query made from the plug-in's own code, so each round stops the
    // split one step later.
    ZORFault::RefuseQueryOfLibrary(PlugInCode(), n);
    ZORIYraRoute* pNew = nullptr;
    const HRESULT hr = ZORIYraRoute_var(Q)->SplitRoute(nullptr, 2, 0, pNew);
    const bool bFired = ZORFault::HasFired();
    ZORFault::Disarm();
    const ZORBaseUnknown_var spNew = ZORAdopt(pNew);
    // The split ran through without reaching query n, so all the earlier ones have been tried.
    if (!bFired) break;
    const Model after = Look(Q);
    // E_UNEXPECTED is judged like a success: the cut was made and the new piece must be handed
    // over. Any other failure must leave no trace.
    if (FAILED(hr) && hr != E_UNEXPECTED) {
      EXPECT_FALSE(spNew) << "refusal " << n;
      EXPECT_EQ(after, before) << "refusal " << n;
    } else {
      EXPECT_TRUE(spNew) << "refusal " << n;
      EXPECT_EQ(after.instances, before.instances + 1) << "refusal " << n;
      // Cut at node 2 of three, Q keeps two nodes, even when a later step was refused.
      EXPECT_EQ(after.nodes, 2) << "refusal " << n;
      EXPECT_EQ(after.untyped, before.untyped) << "refusal " << n;
    }
  }
  // Guards against a loop that ends early and tests next to nothing: at least ten refusals must
  // have fired.
  EXPECT_GT(n, 10) << "the split queries its way through the copy";
}

} // namespace
