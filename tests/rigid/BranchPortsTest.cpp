/*
 * Checks the life of a branch port on a pipe: how it gets its name and place, what it adds to the
 * model, and that removal or a failed publication leaves nothing behind. The manager of the pipe
 * does the work, and the tests compare the count of features and the list of port names before and
 * after its calls. Ports that are not built on a branch stand beside the branch ports to show that
 * the manager leaves them alone.
 */
#include "RefusalSweep.h"
#include "RigidFixture.h"
#include "ZORFault.h"
#include "ZORIKpxParm.h"
#include "ZORIL3dPort.h"
#include "ZORIL3gGeomBranch.h"
#include "ZORIPLMPort.h"
#include "ZORIYraAttribute.h"
#include "ZORIYraPhysReference.h"
#include "ZORIYraPorts.h"

namespace {

class BranchPorts : public RigidFixture {
protected:
  // A bare object for ordinary ports to be published on. It is no axis system of a branch, so such
  // a port does not count as a branch port.
  struct Geometry : ZORILinkableObject {};

  ZORListValZORUnicodeString PortNames() const
  {
    ZORListValZORBaseUnknown_var lPorts;
    ZOROmxQIPtr<ZORIYraPorts>(pipe)->ListPortsByKind(ZORApplication::Piping, ZORPortCategory::All, lPorts);
    ZORListValZORUnicodeString lNames;
    for (const auto& spPort : lPorts) {
      ZORUnicodeString uName;
      ZORIPLMPort_var(spPort)->GetName(uName);
      lNames.Append(uName);
    }
    return lNames;
  }

  ZOROmxSR<Geometry> geometry = ZORNew<Geometry>();
};

TEST_F(BranchPorts, ABranchIsPublishedUnderTheNextFreeIdAndRemovedWithItsGeometry)
{
  builder::Port(pipe, "Piping_Part_Port", "BranchPort.3", geometry);
  builder::Port(pipe, "Piping_Part_Port", "BranchPort-5", geometry);
  const int features = FeatureCount();
  const int ports = PortNames().Size();
  ZORUnicodeString uName;
  // A dot and a hyphen both introduce a number, and the highest one counts: 3 and 5 are in use, so
  // 6 is next.
  EXPECT_OK(Manager()->GetNewDefaultPortName(uName));
  EXPECT_EQ(uName, "BranchPort.6");

  ZOROmxSR<ZORIYraPort> srPort;
  ASSERT_OK(Publish(srPort, "", 400));
  ASSERT_TRUE(srPort);
  EXPECT_EQ(PortNames().First(), "BranchPort.6");
  EXPECT_EQ(PortNames().Size(), ports + 1);
  ZORListValZORBaseUnknown_var lPorts;
  ZORListValZORBaseUnknown_var lLayoutPorts;
  ZORListValZORMathPoint lPoints;
  EXPECT_OK(Manager()->GetPorts(lPorts, lLayoutPorts, lPoints));
  ASSERT_EQ(lPoints.Size(), 1);
  EXPECT_TRUE(IsNear(lPoints[1], ZORMathPoint(400, 0, 0)));
  EXPECT_EQ(ZORIPLMPort_var(lPorts[1]), ZORIPLMPort_var(srPort));
  EXPECT_TRUE(ZORIL3dPort_var(lLayoutPorts[1]));

  const int withBranch = FeatureCount();
  ZOROmxSR<ZORIYraPort> srAgain;
  EXPECT_HR(Publish(srAgain, "BranchPort.6", 600), E_FAIL);
  EXPECT_FALSE(srAgain);
  EXPECT_EQ(FeatureCount(), withBranch);
  // The name is free this time. What stands in the way is that srPort already holds a port, so the
  // output has to be empty on entry.
  EXPECT_HR(Publish(srPort, "Tee", 600), E_FAIL);

  ZOROmxSR<ZORIL3gGeomBranch> srBranch;
  EXPECT_OK(Manager()->GetPortGeometry(srPort, srBranch));
  ZORListValZORISpecObject_var lElements;
  EXPECT_OK(srBranch->ListElements(lElements));
  EXPECT_EQ(lElements.Size(), 5);
  EXPECT_OK(Manager()->RemovePort(srPort));
  EXPECT_EQ(FeatureCount(), features);
  EXPECT_EQ(PortNames().Size(), ports);
}

TEST_F(BranchPorts, ARefusedQueryFailsTheRemovalOfABranchPort)
{
  ZOROmxSR<ZORIYraPort> srPort;
  ASSERT_OK(Publish(srPort, "", 400));
  const int features = FeatureCount();
  // Fetched before the sweep, so that the swept call consists of the removal alone and not of the
  // lookup of the manager.
  const ZOROmxSR<ZORIYraBranchPortsMgr> srManager = Manager();
  const int swept = SweepRefusedQueries([&] { return srManager->RemovePort(srPort); },
                                        [&](HRESULT iResult, int iNth) {
                                          // A failed removal is accepted as an answer; one that
                                          // reports success must be exactly S_OK and must have
                                          // taken features away.
                                          if (FAILED(iResult)) return;
                                          EXPECT_EQ(iResult, S_OK) << iNth;
                                          EXPECT_LT(FeatureCount(), features) << iNth;
                                        });
  EXPECT_GT(swept, 2);
  // The count with the branch is expected again, so the sweep has to put the model back even after
  // a removal that succeeded.
  EXPECT_EQ(FeatureCount(), features);
}

TEST_F(BranchPorts, OnlyAPortOnABranchsAxisSystemIsABranchPort)
{
  const ZORBaseUnknown_var spPartPort = builder::Port(pipe, "Piping_Part_Port", "Tee1", geometry);
  ZOROmxSR<ZORIL3gGeomBranch> srBranch;
  EXPECT_HR(Manager()->GetPortGeometry(spPartPort, srBranch), E_FAIL);
  const int features = FeatureCount();
  EXPECT_HR(Manager()->RemovePort(spPartPort), E_FAIL);
  EXPECT_EQ(FeatureCount(), features);
  // The list goes in with an entry to show that GetPorts drops what its outputs held.
  ZORListValZORBaseUnknown_var lPorts{spPartPort};
  ZORListValZORBaseUnknown_var lLayoutPorts;
  ZORListValZORMathPoint lPoints;
  EXPECT_OK(Manager()->GetPorts(lPorts, lLayoutPorts, lPoints));
  EXPECT_TRUE(lPorts.IsEmpty() && lLayoutPorts.IsEmpty() && lPoints.IsEmpty());

  ZOROmxSR<ZORIYraPort> srPort;
  EXPECT_HR(Publish(srPort, "Tee1", 400), E_FAIL);
  // A branch whose port cannot be published leaves no geometry behind.
  ZORFault::RefuseQuery<ZORIYraPhysReference>();
  EXPECT_HR(Publish(srPort, "Tee2", 400), E_FAIL);
  EXPECT_EQ(FeatureCount(), features);
  // The same name and the same srPort work right after the failure, so the failed call has kept
  // neither of them.
  EXPECT_OK(Publish(srPort, "Tee2", 400));
  EXPECT_EQ(PortNames().First(), "Tee2");

  // A part has ports but no route to carry a branch.
  const builder::Occurrence valve = builder::Product(root, "Piping_Part", "Valve");
  EXPECT_FALSE(ZORApplExtensionOf<ZORIYraBranchPortsMgr>(valve));
}

TEST_F(BranchPorts, ASquareBranchOnlyTakesItsSideFromTheDirection)
{
  const ZORMathVector leaning(1, 0, 1);
  ZOROmxSR<ZORIYraPort> srSquare;
  // The direction (1, 0, 1) leans 45 degrees against the pipe. The last argument makes the branch
  // square: what counts is the part across the pipe, (0, 0, 1), and the angle becomes 90 degrees.
  ASSERT_OK(Manager()->PublishPipeBranchGeometryUnderPipeRepRef(nullptr, srSquare, ZORApplication::Piping, "",
                                                                builder::NodeOf(pipe, 1), 1, &leaning, 400, true));
  ZOROmxSR<ZORIYraPort> srLeaning;
  ASSERT_OK(Manager()->PublishPipeBranchGeometryUnderPipeRepRef(nullptr, srLeaning, ZORApplication::Piping, "",
                                                                builder::NodeOf(pipe, 2), -1, &leaning, 200, false));
  double angles[2] = {};
  int i = 0;
  for (const auto& srPort : {srSquare, srLeaning}) {
    ZOROmxSR<ZORIL3gGeomBranch> srBranch;
    ASSERT_OK(Manager()->GetPortGeometry(srPort, srBranch));
    ZOROmxSR<ZORIKpxParm> srAngle;
    EXPECT_OK(ZORIYraAttribute_var(srBranch)->GetAttrValue("Branch angle", srAngle));
    angles[i++] = srAngle->AsReal();
  }
  EXPECT_NEAR(angles[0], ZORPI / 2, 1e-9);
  EXPECT_NEAR(angles[1], ZORPI / 4, 1e-9);

  ZORListValZORBaseUnknown_var lPorts;
  ZORListValZORBaseUnknown_var lLayoutPorts;
  ZORListValZORMathPoint lPoints;
  EXPECT_OK(Manager()->GetPorts(lPorts, lLayoutPorts, lPoints));
  // 200 mm back from node 2 at x = 1000 is x = 800. The sense of -1 reverses this length but not
  // the angle, which reads 45 degrees and not 135.
  EXPECT_TRUE(IsNear(lPoints[2], ZORMathPoint(800, 0, 0)));
}

TEST_F(BranchPorts, ABranchNextToANodeLeavesWhereItsBendEnds)
{
  const ZORMathVector up(0, 0, 1);
  ZOROmxSR<ZORIYraPort> srPort;
  EXPECT_OK(Manager()->PublishPipeBranchGeometryUnderPipeRepRef(nullptr, srPort, ZORApplication::Piping, "", true, &up,
                                                                2, nullptr, 50));
  ZOROmxSR<ZORIYraPort> srBefore;
  EXPECT_OK(Manager()->PublishPipeBranchGeometryUnderPipeRepRef(nullptr, srBefore, ZORApplication::Piping, "", false,
                                                                &up, 2, nullptr, 50));
  ZORListValZORBaseUnknown_var lPorts;
  ZORListValZORBaseUnknown_var lLayoutPorts;
  ZORListValZORMathPoint lPoints;
  EXPECT_OK(Manager()->GetPorts(lPorts, lLayoutPorts, lPoints));
  ASSERT_EQ(lPoints.Size(), 2);
  // The bend at node 2 takes 100 mm of both segments, so the branch after the node starts at y =
  // 100 and the one before it at x = 900.
  EXPECT_TRUE(IsNear(lPoints[1], ZORMathPoint(1000, 100, 0)));
  EXPECT_TRUE(IsNear(lPoints[2], ZORMathPoint(900, 0, 0)));

  const int features = FeatureCount();
  // Node 1 is asked for the side before it and node 3 for the side after it, where the route has
  // no segment.
  for (const int node : {1, 3}) {
    ZOROmxSR<ZORIYraPort> srEnd;
    EXPECT_HR(Manager()->PublishPipeBranchGeometryUnderPipeRepRef(nullptr, srEnd, ZORApplication::Piping, "", node == 3,
                                                                  &up, node, nullptr, 50),
              E_FAIL);
  }
  EXPECT_EQ(FeatureCount(), features);
}

} // namespace
