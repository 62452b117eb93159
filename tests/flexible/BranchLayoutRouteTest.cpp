/*
 * Checks that a hose built on a branch can be read as a route: its nodes are the features of the
 * branch's control points, in order, and its segments run from one node to the next. The first
 * fixture builds and places a three-point hose; its helpers take the expected features from the
 * branch and hold a route against them. The tests read the route through the reference, the
 * occurrence and the extension, then again after edits, undo and redo. The last two tests build a
 * factory hose instead and check how its end nodes pair with its ports and connections.
 */
#include "HostTest.h"
#include "ZORBuilder.h"
#include "ZORBuilderBranchModel.h"
#include "ZORBuilderConnections.h"
#include "ZORBuilderFactory.h"
#include "ZORBuilderFeatures.h"
#include "ZOREbmProxy.h"
#include "ZORFeature.h"
#include "ZORFluPortServices.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIL3dRoute.h"
#include "ZORIPLMPort.h"
#include "ZORIYraObject.h"
#include "ZORIYraRoute.h"
#include "ZORSwitches.h"
#include "ZORUndo.h"

namespace {

using namespace builder;

/// A hose of the newer model through (0, 0, 0), (500, 0, 0) and (1000, 0, 0), placed once under the root.
class BranchLayoutRoute : public HostTest {
protected:
  void SetUp() override
  {
    // The variable is set before the reference is made, so the whole build of the hose runs with
    // it on.
    ZOREscVariablesManager::SetActive("3DFluidic", "LA_3DF_NewFlexModel", true);
    spHose = Reference("Piping_Flexible_Pipe", "Hose");
    srBranch = FlexibleBranch(spHose, {{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}});
    // A fatal failure here leaves SetUp before the hose is placed, and GoogleTest then skips the
    // test body.
    ASSERT_TRUE(srBranch);
    hose = Place(root, spHose);
  }

  /// The features of the branch's control points, in order.
  ZORListValZORBaseUnknown_var ControlPointFeatures() const
  {
    ZORListValZORBaseUnknown_var lFeatures;
    for (const auto& srPoint : ControlPointsOf(srBranch)) {
      ZOROmxSR<ZORBaseUnknown> srFeature;
      // ASSERT macros need a void function, so a failure is only recorded here. The append still
      // happens, which keeps positions in the list equal to positions on the branch.
      EXPECT_OK(srPoint->GetFeature(srFeature));
      lFeatures.Append(srFeature.Get());
    }
    return lFeatures;
  }

  /// Fails the test unless the route's nodes are the features, in order.
  static void ExpectNodes(const ZORIL3dRoute* ipRoute, const ZORListValZORBaseUnknown_var& ilFeatures)
  {
    int count = 0;
    // A failed ASSERT leaves only this helper; the calling test carries on with its next
    // statement.
    ASSERT_OK(ipRoute->GetNumberOfNodes(count));
    ASSERT_EQ(count, ilFeatures.Size());
    ZORListValZORISpecObject_var lNodes;
    ASSERT_OK(ipRoute->ListNodes(lNodes));
    ASSERT_EQ(lNodes.Size(), count);
    // Nodes count from 1. Access by index, the full list and the reverse lookup must agree: on the
    // fixture's hose, node 2 is the feature at (500, 0, 0), and locating that feature gives 2
    // back.
    for (int i = 1; i <= count; ++i) {
      ZORISpecObject_var spNode;
      ASSERT_OK(ipRoute->GetNode(i, spNode));
      EXPECT_TRUE(ZORComCmp(spNode, ilFeatures[i])) << "node " << i;
      EXPECT_TRUE(ZORComCmp(lNodes[i], ilFeatures[i])) << "node " << i;
      int index = 0;
      EXPECT_OK(ipRoute->LocateNode(ilFeatures[i], index));
      EXPECT_EQ(index, i);
    }
  }

  // Initialised while the fixture is constructed, so it exists before SetUp places the hose under
  // it.
  Occurrence root = Root();
  ZORIPLMNavReference_var spHose;
  ZOROmxSR<ZORIEbmBranch> srBranch;
  Occurrence hose;
};

TEST_F(BranchLayoutRoute, TheReferenceItsOccurrenceAndItsExtensionReadTheBranch)
{
  const ZORListValZORBaseUnknown_var lFeatures = ControlPointFeatures();
  ASSERT_EQ(lFeatures.Size(), 3);
  const ZORIL3dRoute_var spOfReference(spHose);
  const ZORIL3dRoute_var spOfOccurrence(hose);
  const ZOROmxSR<ZORIL3dRoute> srOfExtension = ZORApplExtensionOf<ZORIL3dRoute>(spHose);
  // The loop borrows raw pointers from the three handles above, which outlive it.
  for (const ZORIL3dRoute* pRoute : {spOfReference.Get(), spOfOccurrence.Get(), srOfExtension.Get()}) {
    ASSERT_TRUE(pRoute);
    ExpectNodes(pRoute, lFeatures);
    bool bFlexible = false;
    ZORISpecObject_var spCurve;
    EXPECT_OK(pRoute->IsFlexible(bFlexible, spCurve));
    EXPECT_TRUE(bFlexible && spCurve);
    ZORMathPoint start, end;
    // Segment n runs from node n to node n + 1, so segment 2 goes from x = 500 to x = 1000.
    ASSERT_OK(pRoute->GetSegmentEnds(nullptr, 2, start, end));
    EXPECT_EQ(start, ZORMathPoint(500, 0, 0));
    EXPECT_EQ(end, ZORMathPoint(1000, 0, 0));
    int segment = 0;
    // x = 250 lies between node 1 at 0 and node 2 at 500, hence segment 1.
    EXPECT_OK(pRoute->GetSegmentIndex(nullptr, {250, 0, 0}, segment));
    EXPECT_EQ(segment, 1);
  }

  ZORISpecObject_var spNone;
  EXPECT_HR(spOfReference->GetNode(4, spNone), E_INVALIDARG);
  // Starting at -1 shows that a failed lookup still writes 0 to the index.
  int index = -1;
  EXPECT_HR(spOfReference->LocateNode(spHose, index), E_FAIL);
  EXPECT_EQ(index, 0);
  ZORMathPoint start, end;
  // Three nodes make two segments, so 3 is the first number out of range.
  EXPECT_HR(spOfReference->GetSegmentEnds(nullptr, 3, start, end), E_INVALIDARG);
}

TEST_F(BranchLayoutRoute, EndPointsAreTheBranchEnds)
{
  const ZORListValZORBaseUnknown_var lFeatures = ControlPointFeatures();
  // Naming the element type gives both pointers one common base type in the list.
  for (const ZORBaseUnknown* pRoute : std::initializer_list<const ZORBaseUnknown*>{spHose.Get(), hose.Get()}) {
    ZOROwningList<> lEnds;
    ASSERT_OK(ZORIYraRoute_var(pRoute)->ListEndPoints(lEnds));
    ASSERT_EQ(lEnds.Size(), 2);
    EXPECT_TRUE(ZORComCmp(lEnds[1], lFeatures[1]));
    EXPECT_TRUE(ZORComCmp(lEnds[2], lFeatures[3]));
  }
}

TEST_F(BranchLayoutRoute, TheNodesFollowTheBranchesEdits)
{
  // Taken before the edit and never fetched again, so the same handle must follow the branch.
  const ZORIL3dRoute_var spRoute(hose);
  ASSERT_TRUE(spRoute);
  const ZORListValZORBaseUnknown_var lBefore = ControlPointFeatures();

  const ZOROmxList<ZORIEbmRoutingElement> lElements = [&] {
    ZOROmxList<ZORIEbmRoutingElement> lFound;
    EXPECT_OK(srBranch->GetRoutingElements(lFound));
    return lFound;
  }();
  ASSERT_EQ(lElements.Size(), 3);
  ASSERT_TRUE(AddMathPoint(srBranch, lElements[1], {250, 100, 0}));

  const ZORListValZORBaseUnknown_var lAfter = ControlPointFeatures();
  ASSERT_EQ(lAfter.Size(), 4);
  ExpectNodes(spRoute, lAfter);
  // The nodes that were there keep their handles; the new one comes second.
  EXPECT_TRUE(ZORComCmp(lAfter[1], lBefore[1]));
  EXPECT_TRUE(ZORComCmp(lAfter[3], lBefore[2]));
  EXPECT_TRUE(ZORComCmp(lAfter[4], lBefore[3]));
  ZORMathPoint start, end;
  // Segment 1 used to end at (500, 0, 0); the inserted node now cuts it short.
  ASSERT_OK(spRoute->GetSegmentEnds(nullptr, 1, start, end));
  EXPECT_EQ(end, ZORMathPoint(250, 100, 0));

  ZOROwningList<> lEnds;
  ASSERT_OK(ZORIYraRoute_var(hose)->ListEndPoints(lEnds));
  ASSERT_EQ(lEnds.Size(), 2);
  // The far end is still the old third feature, although it is now the fourth node.
  EXPECT_TRUE(ZORComCmp(lEnds[2], lBefore[3]));
}

TEST_F(BranchLayoutRoute, UndoRedoAndUndoOfAnEditGiveTheNodesOfTheModelEvenOnceItsPointsAreGone)
{
  const ZORIL3dRoute_var spRoute(hose);
  ASSERT_TRUE(spRoute);
  using Edit = HRESULT (*)(ZORIEbmBranch&, ZOROmxSR<ZORIEbmRoutingElement>&);
  // Lambdas without captures convert to the plain function pointer, so both edits fit in one
  // table.
  const std::pair<const char*, Edit> edits[] = {
      {"a replacement",
       [](ZORIEbmBranch& ioBranch, ZOROmxSR<ZORIEbmRoutingElement>& iosrElement) {
         return ioBranch.ReplaceRoutingElement(iosrElement, ZOREbmNewProxy<ZOREbmProxyREMathPoint>({500, 200, 0}));
       }},
      {"an isolation",
       [](ZORIEbmBranch& ioBranch, ZOROmxSR<ZORIEbmRoutingElement>& iosrElement) {
         ZOROmxIter<ZORIEbmRoutingElement> lNew;
         return ioBranch.IsolateRoutingElement(iosrElement, lNew);
       }},
  };
  for (const auto& [name, edit] : edits) {
    SCOPED_TRACE(name);
    // Each round ends with its edit undone, so the next one starts from the same three-point hose.
    const ZORListValZORBaseUnknown_var lBefore = ControlPointFeatures();
    const std::string before = Describe();
    {
      ZOROmxList<ZORIEbmRoutingElement> lElements;
      ASSERT_OK(srBranch->GetRoutingElements(lElements));
      ZOROmxSR<ZORIEbmRoutingElement> srMiddle = lElements[2];
      // Declared last, the command is destroyed first, while the element handles of this block
      // still exist.
      const ZORUndoCommand command;
      ASSERT_OK(edit(*srBranch, srMiddle));
    }
    {
      // The edited features are held only within this block. The test must not keep them alive
      // when the later command drops the redone edit.
      const ZORListValZORBaseUnknown_var lEdited = ControlPointFeatures();
      ASSERT_TRUE(ZORUndoJournal::Undo());
      ExpectNodes(spRoute, lBefore);
      ASSERT_TRUE(ZORUndoJournal::Redo());
      ExpectNodes(spRoute, lEdited);
    }
    ASSERT_TRUE(ZORUndoJournal::Undo());
    EXPECT_EQ(Describe(), before);
    ExpectNodes(spRoute, lBefore);

    // A new command forgets the redone edit, whose points go with it.
    {
      const ZORUndoCommand command;
      ZORFeature::Of(srBranch)->SetName("Renamed");
    }
    // This read comes after the redone edit is forgotten, so a route still relying on that edit's
    // points would fail here.
    ExpectNodes(spRoute, lBefore);
  }
}

/// A factory-made hose of the newer model, with its two end ports.
using BranchLayoutRouteEnds = HostTest;

// The pairing is checked both ways: node 1 must lead to port 1 and port 1 back to node 1, and
// likewise for 2.
TEST_F(BranchLayoutRouteEnds, AFactoryHosesEndNodesMeetItsEndPorts)
{
  // This fixture has no SetUp of its own, so each test sets the variable before it builds its
  // hose.
  ZOREscVariablesManager::SetActive("3DFluidic", "LA_3DF_NewFlexModel", true);
  const ZORIPLMNavReference_var spPipe = FactoryReference("Piping_Flexible_Pipe", "Hose");
  ZORListValZORBaseUnknown_var lPorts;
  ASSERT_OK(ZOROmxQIPtr<PLMIPublications>(spPipe)->ListPorts(lPorts));
  ASSERT_EQ(lPorts.Size(), 2);
  const ZORIL3dRoute_var spRoute(spPipe);
  ASSERT_TRUE(spRoute);
  int count = 0;
  ASSERT_OK(spRoute->GetNumberOfNodes(count));
  ASSERT_EQ(count, 2);
  for (const int index : {1, 2}) {
    ZORISpecObject_var spNode;
    ASSERT_OK(spRoute->GetNode(index, spNode));
    ZORBaseUnknown_var spPort;
    ASSERT_OK(ZORFluPortServices::GetExtremityPortFromRouteExtremityNode(spPipe, spNode, spPort));
    EXPECT_TRUE(ZORComCmp(spPort, lPorts[index])) << "node " << index;

    int found = 0;
    ZORISpecObject_var spFoundNode;
    ZORBaseUnknown_var spGeometry;
    ASSERT_OK(ZORFluPortServices::GetExtremityNodeFromRouteExtremityPort(spPipe, lPorts[index], found, spFoundNode,
                                                                         spGeometry));
    EXPECT_EQ(found, index);
    EXPECT_TRUE(ZORComCmp(spFoundNode, spNode));
  }
}

TEST_F(BranchLayoutRouteEnds, AConnectionAtAnEndPortCountsAtThatEndsNode)
{
  ZOREscVariablesManager::SetActive("3DFluidic", "LA_3DF_NewFlexModel", true);
  const Occurrence root = Root();
  const Occurrence valve = Product(root, "Piping_Part", "V");
  const ZORIPLMNavReference_var spPipe = FactoryReference("Piping_Flexible_Pipe", "Hose");
  const Occurrence hose = Place(root, spPipe);
  ZORListValZORBaseUnknown_var lPorts;
  ASSERT_OK(ZOROmxQIPtr<PLMIPublications>(spPipe)->ListPorts(lPorts));
  ASSERT_EQ(lPorts.Size(), 2);
  const ZORBaseUnknown_var spValvePort = Port(valve, "Piping_Part_Port", "v", Point(ContainerOf(valve), {0, 2000, 0}));
  // Joining the second port rather than the first lets the test tell the two ends apart.
  Connect(hose, lPorts[2], valve, spValvePort);

  const ZORIL3dRoute_var spRoute(hose);
  ASSERT_TRUE(spRoute);
  std::unique_ptr<ZORListValZORBaseUnknown_var> plObjects;
  ZORRawCollint lNodes;
  ZORListValZORBaseUnknown_var lAtPorts;
  ASSERT_OK(spRoute->ListNodeConnections(false, false, false, plObjects, lNodes, nullptr, lAtPorts, hose));
  // The three lists run in parallel: entry 1 gives the valve as the connected object, 2 as the
  // hose's node and the valve's port. The object list is created by the call, so it is read only
  // once the call has succeeded.
  ASSERT_EQ(plObjects->Size(), 1);
  EXPECT_TRUE(ZORComCmp((*plObjects)[1], valve));
  EXPECT_EQ(lNodes[1], 2);
  EXPECT_TRUE(ZORComCmp(lAtPorts[1], spValvePort));
}

} // namespace
