#include "CoolingLoop.h"
#include "ModelDifference.h"
#include "PipeToSplit.h"
#include "PlugInCode.h"
#include "ZORBuilder.h"
#include "ZORBuilderBranchModel.h"
#include "ZORBuilderConnections.h"
#include "ZORBuilderFactory.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderLogical.h"
#include "ZORBuilderRoutes.h"
#include "ZOREFluExtremityRef.h"
#include "ZOREbmProxy.h"
#include "ZORFault.h"
#include "ZORIAlias.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIFluFlexibleRouteReference.h"
#include "ZORIFluPart.h"
#include "ZORIFluPortRef.h"
#include "ZORIFluRouteInstance.h"
#include "ZORIFluRouteOcc.h"
#include "ZORIGSMSpline.h"
#include "ZORIInertia.h"
#include "ZORIL3dRoute.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORIPrdObject.h"
#include "ZORIYraGroups.h"
#include "ZORIYraLogical.h"
#include "ZORIYraObject.h"
#include "ZORIYraPhysical.h"
#include "ZORIYraRoute.h"
#include "ZORImplementLinks.h"
#include "ZORLogicalPhysicalMap.h"
#include "ZORModelDescription.h"
#include "ZORObject.h"
#include "ZORSession.h"
#include "ZORSwitches.h"
#include "ZORTrace.h"
#include "ZORUndo.h"
#include "ZORYraCnxServices.h"
#include "ZORYraLifeCycleServices.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

/// What a run of the example gave.
struct Outcome {
  bool bFired = false;             ///< the refusal came within the swept step
  bool bThrew = false;             ///< the swept step or one after it threw
  std::vector<std::string> tables; ///< what each step printed
};

/// Runs the example in a session of its own, refusing the nth query of the plug-in (none for 0) within one step; the
/// steps after it go on with what is left. A step that throws is an expected outcome; a crash, a hang or a leak is not.
Outcome RunRefusing(std::size_t iStep, int iNth)
{
  const std::span<const cooling::Step> steps = cooling::Steps();
  Outcome run;
  ZORSession session;
  ZORESCTraceServices::SetTraceSink(nullptr);
  ZORESCTraceServices::SetOutputSink(nullptr);
  std::ostringstream tables;
  cooling::Walkthrough walk(tables);
  for (std::size_t step = 0; step < steps.size(); ++step) {
    const std::size_t printed = tables.view().size();
    if (step == iStep) ZORFault::RefuseQueryOfLibrary(PlugInCode(), iNth);
    try {
      steps[step].run(walk);
    } catch (const std::exception&) {
      // Before the swept step, no failure is expected.
      if (step < iStep) throw;
      run.bThrew = true;
    }
    if (step == iStep) {
      run.bFired = ZORFault::HasFired();
      ZORFault::Disarm();
    }
    run.tables.emplace_back(tables.view().substr(printed));
  }
  return run;
}

/// The mapping uses whatever its listings hand back, so a refusal there can give other statuses with success.
bool KeepsItsTablesWhenNothingFails(const cooling::Step& iStep)
{
  return std::string_view(iStep.name) != "MapAndPrintStatuses";
}

TEST(FaultSweep, RefusesTheQueriesOfThePlugIn)
{
  EXPECT_TRUE(RunRefusing(0, 1).bFired);
  EXPECT_FALSE(RunRefusing(0, 0).bThrew);
}

class FaultSweep : public testing::TestWithParam<std::size_t> {};

TEST_P(FaultSweep, EveryRefusedQueryOfTheStepEndsCleanly)
{
  const std::span<const cooling::Step> steps = cooling::Steps();
  const std::size_t swept = GetParam();
  const std::size_t aliveBefore = ZORSession::ListLiveObjects().size();
  const Outcome clean = RunRefusing(swept, 0);
  for (int n = 1;; ++n) {
    const Outcome run = RunRefusing(swept, n);
    const std::vector<std::string> alive = ZORSession::ListLiveObjects();
    ASSERT_EQ(alive.size(), aliveBefore) << "refusing query " << n << ", left alive: " << testing::PrintToString(alive);
    if (!run.bFired) {
      std::printf("%s: %d queries of the plug-in swept\n", steps[swept].name, n - 1);
      break;
    }
    // A refusal that no step reports changes no table.
    for (std::size_t step = swept; !run.bThrew && step < steps.size(); ++step)
      if (KeepsItsTablesWhenNothingFails(steps[step])) {
        EXPECT_EQ(run.tables[step], clean.tables[step]) << "refusing query " << n << ", " << steps[step].name;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Step, FaultSweep, testing::Range<std::size_t>(0, cooling::Steps().size()),
                         [](const testing::TestParamInfo<std::size_t>& iInfo) {
                           return std::string(cooling::Steps()[iInfo.param].name);
                         });

} // namespace

namespace {

using namespace builder;

/// One edit of the sweep, on a small model that it makes for itself in the current session.
struct Scene {
  std::function<HRESULT()> edit;
  /// What the edit hands back beside the model, as text: a mass, a new piece's nodes, statuses.
  std::function<std::string()> outputs = [] { return std::string(); };
  /// Takes out of the model the objects that the edit's leeway names, those that a success after a refused query may
  /// leave unlike the run without one, or gives them what that run gives them. It runs after every success alike,
  /// before the outputs are read; the rest of the model, and the outputs, are compared.
  std::function<void()> setAside = [] {};
};

/// What may differ from the run without a refusal when an edit with a refused query answers a success, besides the
/// objects that its scene sets aside.
struct Leeway {
  bool bOutputs = false; ///< what the edit hands back
  const char* reason = "";
};

struct SweptEdit {
  const char* name;
  Scene (*make)();
  Leeway leeway = {};
};

/// The objects of a model, which the edit and its outputs hold alike.
template <class Model> std::shared_ptr<Model> Made()
{
  return std::make_shared<Model>();
}

std::string Fixed(double idValue)
{
  return ZORFormat("%.6f", idValue);
}

// ---- Connections ----

/// A valve V with a port p, and pipes R (three nodes) and S along X, S starting where R ends.
struct Piping {
  /// A reference to a route's node, as the route model makes one.
  static ZORIFluPortRef_var NodeReference(const ZORBaseUnknown* ipRoute, int iIndex)
  {
    const auto srReference = ZORNew<ZOREFluExtremityRef>();
    Check(srReference->Set(ZORIPrdObject_var(ipRoute)->GetReferenceObject(), NodeOf(ipRoute, iIndex)), "a node");
    return ZORIFluPortRef_var(srReference.Get());
  }

  Occurrence root = Root();
  Occurrence valve = Product(root, "Piping_Part", "V");
  ZORIFluPortRef_var p = LayoutPort(valve, "Piping_Part_Port", "p", ZORMathAxis({}, {1, 0, 0}, {0, 1, 0}));
  Occurrence R = RigidRoute(root, "Piping_Rigid_Pipe", "R", {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}});
  Occurrence S = RigidRoute(root, "Piping_Rigid_Pipe", "S", {{200, 0, 0}, {300, 0, 0}});
  ZORIFluPortRef_var startOfR{PortOf(R, "ExtremityPort1")}, endOfR{PortOf(R, "ExtremityPort2")};
  ZORIFluPortRef_var startOfS{PortOf(S, "ExtremityPort1")};
};

Scene RouteEndToPart()
{
  const auto m = Made<Piping>();
  return {[m] { return ZORIFluRouteInstance_var(m->R)->Connect(m->startOfR, m->valve, m->p); }};
}

Scene RouteEndToRouteNode()
{
  const auto m = Made<Piping>();
  const ZORIFluPortRef_var spNode = Piping::NodeReference(m->S, 1);
  return {[m, spNode] { return ZORIFluRouteInstance_var(m->R)->Connect(m->endOfR, m->S, spNode); }};
}

Scene RouteEndToPublishedEndPort()
{
  const auto m = Made<Piping>();
  return {[m] { return ZORIFluRouteInstance_var(m->R)->Connect(m->endOfR, m->S, m->startOfS); }};
}

Scene PartToRouteNode()
{
  const auto m = Made<Piping>();
  const ZORIFluPortRef_var spNode = Piping::NodeReference(m->R, 1);
  return {[m, spNode] { return ZORIFluPartInstance_var(m->valve)->Connect(m->p, m->R, spNode); }};
}

// ---- Splits ----

/// The pipe to split, linked to item V in line L, and the new piece that a split hands back.
struct SplitPipe {
  /// The nodes of the route, or "none".
  static std::string NodesOf(const ZORBaseUnknown* ipRoute)
  {
    const ZORIL3dRoute_var spRoute(ipRoute);
    int count = 0;
    if (!spRoute || FAILED(spRoute->GetNumberOfNodes(count))) return "none";
    std::string nodes;
    for (int segment = 1; segment < count; ++segment) {
      ZORMathPoint start, end;
      spRoute->GetSegmentEnds(ipRoute, segment, start, end);
      nodes += ZORFormat("(%.3f %.3f %.3f)-(%.3f %.3f %.3f) ", start.GetX(), start.GetY(), start.GetZ(), end.GetX(),
                         end.GetY(), end.GetZ());
    }
    return nodes;
  }

  HRESULT Split(int iFirst, int iSecond)
  {
    ZORIYraRoute* pNew = nullptr;
    const HRESULT hr = ZORIYraRoute_var(pipe.P)->SplitRoute(nullptr, iFirst, iSecond, pNew);
    piece = ZORAdopt(pNew);
    return hr;
  }

  std::string Outputs() const { return "P " + NodesOf(pipe.P) + "| new piece " + NodesOf(piece); }

  /// What the split hands on to the new piece after the cut: its logical link, its line membership and the
  /// specification that the link carries, which are its implement links to the pipe's item or line, and its spool
  /// membership, the connection of the pipe's spool that designates it. And its placement, when it is still where it
  /// was made. A link to anything else, or another placement, stays, to be compared.
  void SetAsideWhatTheNewPieceIsGiven() const
  {
    if (!piece) return;
    const ZOROmxQIPtr<ZORIFluMovable> qiPiece(piece), qiPipe(pipe.P);
    ZORMathTransformation placement, pipePlacement;
    Check(qiPiece->GetPosition(placement, true), "the piece's placement");
    Check(qiPipe->GetPosition(pipePlacement, true), "the pipe's placement");
    if (placement == ZORMathTransformation()) Check(qiPiece->SetPosition(pipePlacement, true), "the piece placed");
    const auto designates = [](const ZORBaseUnknown* ipConnection, const char* iAttribute, const auto&... iObjects) {
      ZORBaseUnknown_var spObject;
      Check(ZORYraCnxServices::GetApplCnxObj(ipConnection, iAttribute, spObject, ""), "what a connection designates");
      return (ZORComCmp(spObject, iObjects) || ...);
    };
    ZOROmxSR<PLMIImplementLinkManager> srManager;
    ZORInstantiateComponent(ZORImplementLink::ManagerComponent, srManager);
    ZOROwningList<> lLinks, lMemberships;
    Check(ZORYraTechServices::ListCnxByRole(piece, ZORImplementLink::SourceRole, lLinks), "the piece's links");
    for (ZORBaseUnknown* pLink : lLinks)
      if (designates(pLink, ZORImplementLink::TargetAttribute, item, line))
        Check(srManager->DeleteImplementLink(pLink), "a link set aside");
    ZOROwningList<> lPipeMemberships;
    Check(ZORYraTechServices::ListCnxByRole(pipe.P, ZORGrouping::MemberRole, lPipeMemberships), "the pipe's spools");
    ZORBaseUnknown_var spSpool;
    Check(lPipeMemberships.Size() == 1 ? S_OK : E_FAIL, "the pipe in one spool");
    Check(ZORYraCnxServices::GetApplCnxObj(lPipeMemberships[1], ZORGrouping::GroupAttribute, spSpool, ""),
          "the pipe's spool");
    Check(ZORYraTechServices::ListCnxByRole(piece, ZORGrouping::MemberRole, lMemberships), "the piece's spools");
    for (ZORBaseUnknown* pMembership : lMemberships)
      if (designates(pMembership, ZORGrouping::GroupAttribute, spSpool))
        Check(ZORYraCnxServices::DeleteApplCnx(root, pMembership), "a membership set aside");
  }

  Occurrence schematic = LogicalRoot();
  Occurrence line = Product(schematic, "Piping_Logical_Line", "L");
  Occurrence item = Product(schematic, "Piping_Logical_Part", "V");
  Occurrence root = Root();
  PipeToSplit pipe{root, line, item};
  ZORBaseUnknown_var piece;
};

Scene SplitAtANode()
{
  const auto m = Made<SplitPipe>();
  return {[m] { return m->Split(2, 0); }, [m] { return m->Outputs(); }, [m] { m->SetAsideWhatTheNewPieceIsGiven(); }};
}

Scene SplitInsideASegment()
{
  const auto m = Made<SplitPipe>();
  return {[m] { return m->Split(1, 400); }, [m] { return m->Outputs(); }, [m] { m->SetAsideWhatTheNewPieceIsGiven(); }};
}

// ---- Hoses ----

/// A math point's record, at x = 750.
ZOROmxSR<ZOREbmProxyREMathPoint> MathPoint()
{
  return ZOREbmNewProxy<ZOREbmProxyREMathPoint>({750, 0, 0});
}

/// What the edits of a hose share: its branch, its routing elements before the edit, and its reference.
struct Hose {
  ZOROmxList<ZORIEbmRoutingElement> Elements() const
  {
    ZOROmxList<ZORIEbmRoutingElement> lElements;
    Check(branch->GetRoutingElements(lElements), "the routing elements");
    return lElements;
  }

  /// The routing elements with the places of their control points: what a hose's edit hands back.
  std::string Outputs() const
  {
    std::string text;
    ZOROmxList<ZORIEbmRoutingElement> lElements;
    text += std::to_string(branch->GetRoutingElements(lElements)) + ":";
    for (const ZOROmxSR<ZORIEbmRoutingElement>& srElement : lElements) {
      ZOROmxList<ZORIEbmControlPoint> lPoints;
      text += " [" + std::to_string(srElement->GetControlPoints(lPoints));
      for (const auto& srPoint : lPoints) {
        const ZORMathPoint point = ControlPointPositionOf(srPoint);
        text += ZORFormat(" %.3f,%.3f", point.GetX(), point.GetY());
      }
      text += "]";
    }
    return text + " | update " + std::to_string(reference->Update());
  }

  ZOROmxQIPtr<ZORIEbmBranch> branch;
  ZOROmxList<ZORIEbmRoutingElement> elements;
  ZOROmxSR<ZORIFluFlexibleRouteReference> reference;
};

/// A hose of the legacy model through x = 0, 500 and 1000, as a product of an assembly.
struct LegacyHose : Hose {
  LegacyHose()
  {
    branch = curve;
    Check(SUCCEEDED(branch->InitializeLegacy()) ? S_OK : E_FAIL, "the legacy branch");
    elements = Elements();
    reference = FlexibleRoute(ZORIPrdObject_var(pipe)->GetReferenceObject());
  }

  Occurrence root = Root();
  Occurrence pipe = Product(root, "Piping_Flexible_Pipe", "Hose");
  ZORBaseUnknown_var container = ContainerOf(pipe);
  ZORISpecObject_var curve = FlexCurve(container, {{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}});
  ZORISpecObject_var newPoint = Point(container, {750, 50, 0});
  ZORISpecObject_var second = PointOf(curve, 2);
};

/// A point that an occurrence's edit took off the curve and that its bookkeeping left in the part, hidden or not:
/// deleted, as the bookkeeping deletes it. A point still on the curve stays, to be compared.
void SetAsideThePointTakenOff(const ZORISpecObject* ipCurve, const ZORISpecObject* ipPoint)
{
  if (!ipPoint || ipPoint->IsNull()) return;
  int n = 0;
  Check(ZORIGSMSpline_var(ipCurve)->GetSize(n), "the curve's points");
  for (int i = 1; i <= n; ++i)
    if (ZORComCmp(PointOf(ipCurve, i), ipPoint)) return;
  ZOROmxSR<ZORIYraLifeCycleServices> srLifeCycle;
  Check(ZORYraServicesFactory::CreateZORIYraLifeCycleServices(srLifeCycle), "the life-cycle services");
  Check(srLifeCycle->Delete(ipPoint), "the point set aside");
}

/// A hose of the newer model through x = 0, 500 and 1000.
struct NewHose : Hose {
  NewHose()
  {
    branch = FlexibleBranch(hose, {{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}});
    elements = Elements();
    reference = FlexibleRoute(hose);
  }

  // The reference binds to the newer model only under its switch, which goes first.
  bool bNewModel = (ZOREscVariablesManager::SetActive(ZORFluidicDomain, "LA_3DF_NewFlexModel", true), true);
  ZORIPLMNavReference_var hose = Reference("Piping_Flexible_Pipe", "Hose");
};

/// Adds before the last routing element, removes the second and replaces the second, through the branch or the
/// reference.
template <class Model, bool bThroughReference> Scene AddedBeforeTheLast()
{
  const auto m = Made<Model>();
  return {[m] {
            ZOROmxSR<ZORIEbmRoutingElement> srAdded;
            return bThroughReference ? m->reference->AddRoutingElementBefore(MathPoint(), m->elements[3], srAdded)
                                     : m->branch->AddRoutingElementBefore(MathPoint(), m->elements[3], srAdded);
          },
          [m] { return m->Outputs(); }};
}

template <class Model, bool bThroughReference> Scene SecondRemoved()
{
  const auto m = Made<Model>();
  return {[m] {
            ZOROmxList<ZORIEbmRoutingElement> lToRemove{m->elements[2]};
            return bThroughReference ? m->reference->RemoveRoutingElements(lToRemove)
                                     : m->branch->RemoveRoutingElements(lToRemove);
          },
          [m] { return m->Outputs(); }};
}

template <class Model, bool bThroughReference> Scene SecondReplaced()
{
  const auto m = Made<Model>();
  return {[m] {
            ZOROmxSR<ZORIEbmRoutingElement> srElement = m->elements[2];
            return bThroughReference ? m->reference->ReplaceRoutingElement(srElement, MathPoint())
                                     : m->branch->ReplaceRoutingElement(srElement, MathPoint());
          },
          [m] { return m->Outputs(); }};
}

Scene LegacyPointReplacedThroughTheReference()
{
  const auto m = Made<LegacyHose>();
  return {[m] { return m->reference->ReplacePoint(m->newPoint, 2); }, [m] { return m->Outputs(); }};
}

Scene LegacyPointRemovedThroughTheReference()
{
  const auto m = Made<LegacyHose>();
  return {[m] { return m->reference->RemovePoints({2}); }, [m] { return m->Outputs(); }};
}

Scene LegacyPointReplacedThroughTheOccurrence()
{
  const auto m = Made<LegacyHose>();
  return {[m] { return ZOROmxQIPtr<ZORIFluRouteOcc>(m->pipe)->ReplacePoint(m->newPoint, 2, 1); },
          [m] { return m->Outputs(); }, [m] { SetAsideThePointTakenOff(m->curve, m->second); }};
}

Scene LegacyPointRemovedThroughTheOccurrence()
{
  const auto m = Made<LegacyHose>();
  return {[m] { return ZOROmxQIPtr<ZORIFluRouteOcc>(m->pipe)->RemovePoints({2}); }, [m] { return m->Outputs(); },
          [m] { SetAsideThePointTakenOff(m->curve, m->second); }};
}

/// A hose laid through three parallel points, 50 beside three points of its own part: Q1, Q2 and Q3 chained in that
/// order, Q2 moved off the plane through its reference square to the master's way on.
struct ParallelHose {
  ParallelHose()
  {
    for (int k = 0; k < 3; ++k) {
      references[k] = Point(container, {1000.0 * k, 0, 0});
      points[k] = ParallelPoint(references[k], {0, 50, 0});
      Check(ZORIGSMSpline_var(curve)->Add(points[k]), "a parallel point");
    }
    for (int k = 1; k < 3; ++k) {
      Check(ZORIL3gParallelPoint_var(points[k])->SetPreviousPoint(points[k - 1]), "a chain");
      Check(ZORIL3gParallelPoint_var(points[k - 1])->SetNextReferencePoint(references[k]), "a way on");
    }
    Check(ZORIL3gParallelPoint_var(points[1])->SetCoordinates(aside), "Q2 aside");
  }

  /// What the removal of Q2 hands on, where the bookkeeping left it undone: the chain closed over Q2, Q1's way on
  /// that of Q3, and Q2 deleted. A link that holds neither the old value nor the new stays, to be compared.
  void SetAsideTheChainClosedOverQ2() const
  {
    const ZORIL3gParallelPoint_var spFirst(points[0]), spThird(points[2]);
    ZOROmxSR<ZORISpecObject> srPrevious, srWayOn;
    Check(spThird->GetPreviousPoint(srPrevious), "Q3's previous point");
    if (!points[1]->IsNull() && ZORComCmp(srPrevious, points[1]))
      Check(spThird->SetPreviousPoint(points[0]), "Q3 after Q1");
    Check(spFirst->GetNextReferencePoint(srWayOn), "Q1's way on");
    if (ZORComCmp(srWayOn, references[1])) Check(spFirst->SetNextReferencePoint(references[2]), "Q1's way on");
    SetAsideThePointTakenOff(curve, points[1]);
  }

  /// What the replacement of Q1 by a plain point hands on, where the bookkeeping left it undone: Q2 first of its
  /// chain, placed anew on the plane through its reference square to the master's way on, and Q1 deleted.
  void SetAsideQ2LeadingTheChain() const
  {
    const ZORIL3gParallelPoint_var spSecond(points[1]);
    ZOROmxSR<ZORISpecObject> srPrevious;
    Check(spSecond->GetPreviousPoint(srPrevious), "Q2's previous point");
    if (!points[0]->IsNull() && ZORComCmp(srPrevious, points[0]))
      Check(spSecond->ResetPreviousPoint(), "Q2 first of its chain");
    double place[3] = {};
    Check(spSecond->GetCoordinates(place), "Q2's place");
    if (place[0] == aside[0] && place[1] == aside[1] && place[2] == aside[2]) {
      const double placedAnew[3] = {1000, 50, 0};
      Check(spSecond->SetCoordinates(placedAnew), "Q2 placed anew");
    }
    SetAsideThePointTakenOff(curve, points[0]);
  }

  /// The places of the route's points.
  std::string Outputs() const
  {
    ZORListValZORISpecObject_var lPoints;
    std::string text = std::to_string(ZOROmxQIPtr<ZORIFluRouteOcc>(hose)->GetAllPoints(lPoints)) + ":";
    for (const ZORISpecObject_var& spPoint : lPoints) {
      spPoint->Update();
      const ZORMathPoint place = PositionOf(spPoint);
      text += ZORFormat(" %.3f,%.3f", place.GetX(), place.GetY());
    }
    return text;
  }

  Occurrence root = Root();
  Occurrence hose = Product(root, "Piping_Flexible_Pipe", "Hose");
  ZORBaseUnknown_var container = ContainerOf(hose);
  ZORISpecObject_var curve = FlexCurve(container, {});
  ZORISpecObject_var references[3], points[3];
  static constexpr double aside[3] = {1100, 50, 0};
};

Scene ParallelPointRemovedThroughTheOccurrence()
{
  const auto m = Made<ParallelHose>();
  return {[m] { return ZOROmxQIPtr<ZORIFluRouteOcc>(m->hose)->RemovePoints({2}); }, [m] { return m->Outputs(); },
          [m] { m->SetAsideTheChainClosedOverQ2(); }};
}

Scene ParallelPointReplacedThroughTheOccurrence()
{
  const auto m = Made<ParallelHose>();
  return {[m] {
            return ZOROmxQIPtr<ZORIFluRouteOcc>(m->hose)->ReplacePoint(Point(m->container, {0, 50, 0}), 1, 0);
          },
          [m] { return m->Outputs(); }, [m] { m->SetAsideQ2LeadingTheChain(); }};
}

// ---- Spools ----

/// Spool S holds part Q, spool T holds part P; part F belongs to none.
struct Spools {
  Spools()
  {
    Check(ZORIYraSpool_var(S)->AddMember(Q, nullptr), "Q in S");
    Check(ZORIYraSpool_var(T)->AddMember(P, nullptr), "P in T");
  }

  std::string Members() const
  {
    std::string text;
    for (const ZORBaseUnknown* pSpool : {S.Get(), T.Get()}) {
      ZORListValZORBaseUnknown_var lMembers;
      text += std::to_string(ZORIYraSpool_var(pSpool)->ListMembers(2 /* by connection */, lMembers)) + ":";
      for (const ZORBaseUnknown_var& spMember : lMembers) text += " " + ZORIAlias_var(spMember)->GetAlias().Text();
      text += "; ";
    }
    return text;
  }

  Occurrence root = Root();
  Occurrence S = Product(root, "Piping_Spool", "S");
  Occurrence T = Product(root, "Piping_Spool", "T");
  Occurrence P = Product(root, "Piping_Part", "P");
  Occurrence Q = Product(root, "Piping_Part", "Q");
  Occurrence F = Product(root, "Piping_Part", "F");
};

Scene MemberAdded()
{
  const auto m = Made<Spools>();
  const auto replaced = std::make_shared<bool>(false);
  return {[m, replaced] { return ZORIYraSpool_var(m->S)->AddMember(m->F, replaced.get()); },
          [m, replaced] { return m->Members() + (*replaced ? "replaced" : "added"); }};
}

/// A member of another spool is refused, and stays where it is.
Scene MemberOfAnotherSpoolAdded()
{
  const auto m = Made<Spools>();
  return {[m] { return ZORIYraSpool_var(m->S)->AddMember(m->P, nullptr); }, [m] { return m->Members(); }};
}

// ---- Masses ----

/// A rigid pipe 3 m long, of 120 mm with a wall of 10 mm, in steel, in a line of oil that fills it to 0.8.
struct Weighed {
  Weighed()
  {
    SetAttribute(pipe, "V_OutsideDiameter", 0.12);
    SetAttribute(pipe, "V_WallThickness", 0.01);
    SetAttribute(pipe, "V_Length", 3.0);
    builder::ApplyMaterial(pipe, "Steel", 7850.0);
    RoundSection(pipe, 120, 10);
    Fluid(ZORApplication::Piping, "Oil", 850.0);
    SetAttribute(line, "V_Fluid", "Oil");
    SetAttribute(line, "V_FillingRatio", 0.8);
    AddToLine(line, pipe);
  }

  /// The platform's measure of the pipe.
  template <class Measure> HRESULT MeasureOf(ZOROmxSR<Measure>& osrMeasure)
  {
    measureType->QueryInterface(Measure::ClassId(), osrMeasure.VoidOut());
    return osrMeasure ? osrMeasure->SetMeasuredObject(pipe.Get()) : E_NOINTERFACE;
  }

  Occurrence schematic = LogicalRoot();
  Occurrence line = Product(schematic, "Piping_Logical_Line", "Oil line");
  Occurrence root = Root();
  Occurrence pipe = RigidRoute(root, "Piping_Rigid_Pipe", "Pipe", {{0, 0, 0}, {3000, 0, 0}});
  ZOROmxSR<ZORObject> measureType = ZORNew<ZORObject>("Inertia_Piping_Rigid_Pipe");
};

Scene PipeMass()
{
  const auto m = Made<Weighed>();
  const auto values = std::make_shared<std::string>();
  return {[m, values] {
            ZOROmxSR<ZORIInertiaSpecialized> srMeasure;
            ZOR_TRY(m->MeasureOf(srMeasure));
            double mass = 0.0, volume = 0.0, density = 0.0;
            ZORMathPoint center;
            unsigned char fromWeight = 0;
            ZOR_TRY(srMeasure->GetMassAndProperties(0, &mass, &volume, &density, &center, &fromWeight, nullptr));
            *values = Fixed(mass) + " " + Fixed(volume) + " " + Fixed(density) + " " + Fixed(center.GetX()) + " " +
                      std::to_string(fromWeight);
            return S_OK;
          },
          [values] { return *values; }};
}

Scene FluidMassAndCentre()
{
  const auto m = Made<Weighed>();
  const auto values = std::make_shared<std::string>();
  return {[m, values] {
            ZOROmxSR<ZORIInertiaFluidicContribution> srMeasure;
            ZOR_TRY(m->MeasureOf(srMeasure));
            double mass = 0.0, volume = 0.0, inertia[9] = {};
            ZORMathPoint center;
            ZOR_TRY(srMeasure->GetFluidicContribution(&mass, &volume, inertia, &center));
            *values = Fixed(mass) + " " + Fixed(volume) + " " + Fixed(center.GetX()) + " " + Fixed(center.GetY()) +
                      " " + Fixed(center.GetZ()) + " " + Fixed(inertia[0]);
            return S_OK;
          },
          [values] { return *values; }};
}

// ---- Mapping ----

/// Line L of pipe item R-1 into valve item V-1, and their design beside it: pipe R into valve V, each implementing
/// its item.
struct Mapped {
  Mapped()
  {
    ZOREscVariablesManager::SetActive(ZORFluidicDomain, "LA_3DF_NavPerformance_NA", true);
    ZORInstantiateComponent("ZORPiping_LP", map);
    for (const auto& [pItem, pPort] : {std::pair{pipeItem.Get(), "1"}, {pipeItem.Get(), "2"}, {valveItem.Get(), "In"}})
      SetAttribute(LogicalPort(pItem, pPort, "InOut"), "PLM_ExternalID", ZORUnicodeString(pPort));
    builder::Connect(pipeItem, PortOf(pipeItem, "2"), valveItem, PortOf(valveItem, "In"));
    AddToLine(line, pipeItem);
    AddToLine(line, valveItem);
    SetAttribute(pipeItem, "V_NominalSize", "2in");
    SetAttribute(pipe, "V_NominalSize", "2in");
    SetAttribute(port, "V_FunctionalName", "In");
    builder::Connect(pipe, PortOf(pipe, "ExtremityPort2"), valve, port);
    Implement(pipe, pipeItem);
    Implement(valve, valveItem);
  }

  std::string Statuses() const
  {
    std::string text;
    for (const auto& [pObject, bLogical] :
         {std::pair{pipeItem.Get(), true}, {valveItem.Get(), true}, {pipe.Get(), false}, {valve.Get(), false}}) {
      ZORUnicodeString uIdentifier;
      ZOROmxSR<ZORIYraLPMappingStatus> srStatus;
      if (bLogical) {
        map->GetLogObjectIdentifier(pObject, uIdentifier);
        map->GetLogStatus(uIdentifier, srStatus);
      } else {
        map->GetPhysObjectIdentifier(pObject, uIdentifier);
        map->GetPhysStatus(uIdentifier, srStatus);
      }
      text += srStatus ? srStatus->GetStatusName().Text() + "/" + std::to_string(srStatus->GetCriticity()) + " "
                       : std::string("none ");
    }
    return text;
  }

  Occurrence schematic = LogicalRoot();
  Occurrence line = Product(schematic, "Piping_Logical_Line", "L");
  Occurrence pipeItem = Product(schematic, "Piping_Logical_Pipe", "R-1");
  Occurrence valveItem = Product(schematic, "Piping_Logical_Part", "V-1");
  Occurrence root = Root();
  Occurrence pipe = RigidRoute(root, "Piping_Rigid_Pipe", "R", {{0, 0, 0}, {1000, 0, 0}});
  Occurrence valve = Product(root, "Piping_Part", "V", ZORMathTransformation(ZORMathVector(1000, 0, 0)));
  ZORBaseUnknown_var port = LayoutPort(valve, "Piping_Part_Port", "In", ZORMathAxis({}, {1, 0, 0}, {0, 1, 0}));
  ZOROmxSR<ZORIYraLogicalPhysicalMap> map;
};

Scene Mapping()
{
  const auto m = Made<Mapped>();
  return {[m] {
            ZORListValZORBaseUnknown_var lLines;
            lLines.Append(m->line.Get());
            return m->map->AddToComputedMap(lLines, ZORIPLMNavOccurrence_var(m->root));
          },
          [m] { return m->Statuses(); }};
}

/// The split does not use the results of its steps after the cut: a refusal there may leave the new piece without
/// its logical link, its line and spool memberships and its specification, with success. It places the new piece only
/// when both the route and the piece answer as movable: a refused query there leaves the piece where it was made. The
/// scene sets those aside; the rest of the model, and both pieces' nodes, are those of the clean run.
const Leeway splitSteps{false, "the new piece's placement, logical link, spool, lines and specification"};
/// The mapping uses whatever its listings hand back: a refusal there can give other statuses with success.
const Leeway mappingListings{true, "the mapping's listings"};
/// A route occurrence reports only the result of its reference's edit and of the final clean-up: its bookkeeping
/// (unlinking, hiding and deleting the point taken off the curve, closing a parallel chain over it, making the next
/// parallel point the first of its chain and placing it anew) may be left undone with success. The scene sets aside
/// that point and those links and places, where they are as before the edit; the curve's points and the route's nodes
/// are those of the clean run.
const Leeway occurrenceBookkeeping{false, "the occurrence's bookkeeping of the point it takes off"};

const SweptEdit sweptEdits[] = {
    {"RouteEndToPart", RouteEndToPart},
    {"RouteEndToRouteNode", RouteEndToRouteNode},
    {"RouteEndToPublishedEndPort", RouteEndToPublishedEndPort},
    {"PartToRouteNode", PartToRouteNode},
    {"SplitAtANode", SplitAtANode, splitSteps},
    {"SplitInsideASegment", SplitInsideASegment, splitSteps},
    {"LegacyAddedThroughTheBranch", AddedBeforeTheLast<LegacyHose, false>},
    {"LegacyRemovedThroughTheBranch", SecondRemoved<LegacyHose, false>},
    {"LegacyReplacedThroughTheBranch", SecondReplaced<LegacyHose, false>},
    {"LegacyAddedThroughTheReference", AddedBeforeTheLast<LegacyHose, true>},
    {"LegacyRemovedThroughTheReference", SecondRemoved<LegacyHose, true>},
    {"LegacyReplacedThroughTheReference", SecondReplaced<LegacyHose, true>},
    {"LegacyPointReplacedThroughTheReference", LegacyPointReplacedThroughTheReference},
    {"LegacyPointRemovedThroughTheReference", LegacyPointRemovedThroughTheReference},
    {"LegacyPointReplacedThroughTheOccurrence", LegacyPointReplacedThroughTheOccurrence, occurrenceBookkeeping},
    {"LegacyPointRemovedThroughTheOccurrence", LegacyPointRemovedThroughTheOccurrence, occurrenceBookkeeping},
    {"ParallelPointRemovedThroughTheOccurrence", ParallelPointRemovedThroughTheOccurrence, occurrenceBookkeeping},
    {"ParallelPointReplacedThroughTheOccurrence", ParallelPointReplacedThroughTheOccurrence, occurrenceBookkeeping},
    {"NewAddedThroughTheReference", AddedBeforeTheLast<NewHose, true>},
    {"NewRemovedThroughTheReference", SecondRemoved<NewHose, true>},
    {"NewReplacedThroughTheReference", SecondReplaced<NewHose, true>},
    {"SpoolMemberAdded", MemberAdded},
    {"SpoolMemberOfAnotherSpoolAdded", MemberOfAnotherSpoolAdded},
    {"PipeMass", PipeMass},
    {"FluidMassAndCentre", FluidMassAndCentre},
    {"Mapping", Mapping, mappingListings},
};

/// What one run of an edit gave: its result, the model after it, the model and the outputs once a success's leeway was
/// set aside, and the model once its command was cancelled.
struct EditRun {
  HRESULT hr = S_OK;
  bool bFired = false;
  std::string before, model, outputs, compared, cancelled;
};

/// Makes the edit's model in a session of its own and runs the edit in a command, refusing the nth query of the
/// plug-in (none for 0). A failed command is cancelled.
EditRun RunEdit(const SweptEdit& iEdit, int iNth)
{
  EditRun run;
  ZORSession session;
  ZORESCTraceServices::SetTraceSink(nullptr);
  ZORESCTraceServices::SetOutputSink(nullptr);
  const Scene scene = iEdit.make();
  run.before = ZORModelDescription::Write();
  {
    ZORUndoCommand command;
    if (iNth > 0) ZORFault::RefuseQueryOfLibrary(PlugInCode(), iNth);
    run.hr = scene.edit();
    run.bFired = ZORFault::HasFired();
    ZORFault::Disarm();
    run.model = ZORModelDescription::Write();
    if (SUCCEEDED(run.hr)) scene.setAside();
    run.outputs = scene.outputs();
    run.compared = ZORModelDescription::Write();
    if (FAILED(run.hr)) command.Cancel();
  }
  run.cancelled = ZORModelDescription::Write();
  return run;
}

class RefusedEdit : public testing::TestWithParam<SweptEdit> {};

TEST_P(RefusedEdit, FailsAndIsTakenBackOrDoesWhatItDoesWithoutTheRefusal)
{
  const SweptEdit& edit = GetParam();
  const Leeway& leeway = edit.leeway;
  const std::size_t aliveBefore = ZORSession::ListLiveObjects().size();
  const EditRun clean = RunEdit(edit, 0);
  // An edit that is refused without a refusal of ours must be refused with one too, and leave the model as it was.
  ASSERT_TRUE(FAILED(clean.hr) || clean.model != clean.before || !clean.outputs.empty()) << "the edit does nothing";
  int faults = 0, tolerated = 0;
  std::string found;
  const auto fault = [&](int iNth, const std::string& iWhat) {
    ++faults;
    found += "  refusing query " + std::to_string(iNth) + ": " + iWhat + "\n";
  };
  const auto difference = [](const std::string& iExpected, const std::string& iActual) {
    std::string lines;
    std::istringstream stream(ModelDifference(iExpected, iActual));
    for (std::string line; std::getline(stream, line);) lines += "\n      " + line;
    return lines;
  };
  int n = 1;
  for (;; ++n) {
    const EditRun run = RunEdit(edit, n);
    const std::vector<std::string> alive = ZORSession::ListLiveObjects();
    ASSERT_EQ(alive.size(), aliveBefore) << "refusing query " << n << ", left alive: " << testing::PrintToString(alive);
    ASSERT_EQ(run.before, clean.before) << "the model is not made the same way twice";
    if (!run.bFired) {
      EXPECT_EQ(run.hr, clean.hr);
      EXPECT_EQ(run.model, clean.model);
      break;
    }
    if (FAILED(run.hr)) {
      if (run.cancelled != run.before)
        fault(n, "fails with " + std::to_string(run.hr) +
                     " and changes the model:" + difference(run.before, run.cancelled));
      continue;
    }
    if (run.hr != clean.hr) {
      fault(n, "answers " + std::to_string(run.hr) + " instead of " + std::to_string(clean.hr));
      continue;
    }
    const bool bSameModel = run.model == clean.model, bSameOutputs = run.outputs == clean.outputs;
    if (run.compared != clean.compared)
      fault(n, "succeeds with another model:" + difference(clean.compared, run.compared));
    else if (!bSameOutputs && !leeway.bOutputs)
      fault(n, "succeeds and hands back " + run.outputs + " instead of " + clean.outputs);
    else if (!bSameModel || !bSameOutputs)
      ++tolerated;
  }
  std::printf("%s: %d queries of the plug-in swept, %d successes unlike the clean run%s%s\n", edit.name, n - 1,
              tolerated, tolerated ? ", as allowed for " : "", tolerated ? leeway.reason : "");
  EXPECT_GT(n, 1) << "the edit asks the plug-in nothing";
  EXPECT_EQ(faults, 0) << found;
}

INSTANTIATE_TEST_SUITE_P(Edit, RefusedEdit, testing::ValuesIn(sweptEdits),
                         [](const testing::TestParamInfo<SweptEdit>& iInfo) { return std::string(iInfo.param.name); });

} // namespace
