#include "../editing/EditTest.h"
#include "EditedPlant.h"
#include "HostTest.h"
#include "ModelDifference.h"
#include "PlugInCode.h"
#include "ZORBody.h"
#include "ZOREFluExtremityRef.h"
#include "ZORError.h"
#include "ZORFault.h"
#include "ZORIAlias.h"
#include "ZORIEbmSegment.h"
#include "ZORIFluFlexCurveServices.h"
#include "ZORIFluRoutePointInternal.h"
#include "ZORIFluRouteSegment.h"
#include "ZORIGSMShapes.h"
#include "ZORIInertia.h"
#include "ZORIL3dRoute.h"
#include "ZORIPrdObject.h"
#include "ZORWire.h"
#include "ZORYraGeometryServices.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <signal.h>
#include <sstream>
#include <type_traits>
#include <unistd.h>

// The sanitizer calls this as it stops the program, when it is linked in.
extern "C" void __sanitizer_set_death_callback(void (*)()) __attribute__((weak));

namespace {

using namespace plant;

/// A number from the environment, or the default when it is unset or unreadable.
unsigned long FromEnvironment(const char* iName, unsigned long iDefault)
{
  const char* pText = std::getenv(iName);
  if (!pText || !*pText) return iDefault;
  char* pEnd = nullptr;
  const unsigned long value = std::strtoul(pText, &pEnd, 10);
  return *pEnd ? iDefault : value;
}

/// The host services that a fault can fail, by the names they check: one is drawn when a run ahead of the edit finds
/// none that it calls.
constexpr const char* services[] = {
    "GetZORIEscItmManager",
    "PLMIImplementLinkManager::DeleteImplementLink",
    "PLMIImplementLinkManager::ListImplementLinks",
    "ZORComponent::AddExtension",
    "ZORConnectionStore::Connect",
    "ZORFluGeometryServices::CreateCoordPoint",
    "ZORIBRExecutionServices::CreateRuleContext",
    "ZORIEscItmItem::Attach3DFacet",
    "ZORIEscItmItem::RemoveFacet",
    "ZORIEscItmManager::GetItem",
    "ZORIEscItmPreference::GetInterface",
    "ZORIGSMFactory::CreatePoint",
    "ZORIGSMSpline::AddAfter",
    "ZORIGSMSpline::Remove",
    "ZORIGSMSpline::SetDirection",
    "ZORIL3dConnection::GetConnectedElement",
    "ZORIL3gRoundSection::SetThickness",
    "ZORIL3gSketchSection::WriteProfile",
    "ZORIMf3DAxisSystem::GetVectors",
    "ZORISgoGeomRepFlexibleCurveOperator::GetResult",
    "ZORISgoGeomRepFlexibleCurveOperator::Run",
    "ZORITypeDictionary::LoadPackage",
    "ZORKpxObjectAttrReadServices::GetValue",
    "ZORKpxObjectAttrWriteServices::SetValueWithString",
    "ZORKpxObjectTypeAccessProtectedServices::DoesObjectSupportsType",
    "ZORL3gFeatureServices::GetMathPointService",
    "ZORMatAppliedAccess::GetMaterialCore",
    "ZORPGMStaticGlobalRatio::ZORGRFromMathPoint",
    "ZORReference::AddPort",
    "ZORSgoOperatorServices::GetSharedGeomOperatorsFactory",
    "ZORSpline::AddBefore",
    "ZORYraCnxServices::CreateApplCnx",
    "ZORYraCnxServices::DeleteApplCnx",
    "ZORYraCnxServices::GetApplCnxObj",
    "ZORYraCnxServices::LinkApplCnxObj",
    "ZORYraGeometryServices::GetTangentAtPoint",
    "ZORYraMathServices::CheckIfVectorsAreParallel",
    "ZORYraPartServices::RemovePartFeature",
    "ZORYraPortServices::GetPortGeometry",
    "ZORYraServicesFactory::CreateZORIYraLifeCycleServices",
    "ZORYraSpecServices::SetSpecAttr",
    "ZORYraSpecUpdate::UpdateSP",
    "ZORYraTechServices::AssociatePhysicalLogical",
    "ZORYraTechServices::CreateVODsConsideringContext",
    "ZORYraTechServices::GetLogical",
    "ZORYraTechServices::ListCnxByRole",
    "ZORYraTopoServices::CreatePointFromCoord",
    "ZORYraTopoServices::GetCurvilinearDistance",
};

std::string NameOf(const ZORBaseUnknown* ipObject)
{
  const ZORIAlias_var spAlias(ipObject);
  return spAlias ? spAlias->GetAlias().Text() : ipObject ? "?" : "-";
}

/// The routing elements and control points of a hose, and the ways to edit them: its branch, its reference and its
/// occurrence.
struct Hose {
  const char* name;
  Occurrence occurrence;
  ZOROmxSR<ZORIEbmBranch> branch;

  ZOROmxSR<ZORIFluFlexibleRouteReference> Reference() const
  {
    return FlexibleRoute(As<ZORIPrdObject>(occurrence)->GetReferenceObject());
  }
  ZOROmxList<ZORIEbmRoutingElement> Elements() const
  {
    ZOROmxList<ZORIEbmRoutingElement> lElements;
    if (branch) branch->GetRoutingElements(lElements);
    return lElements;
  }
  ZOROmxList<ZORIEbmControlPoint> ControlPoints() const
  {
    ZOROmxList<ZORIEbmControlPoint> lPoints;
    if (branch) branch->GetControlPoints(lPoints);
    return lPoints;
  }
};

/// A reference to a node of a route, as the route model makes one.
ZORIFluPortRef_var NodeReference(const ZORBaseUnknown* ipRoute, int iIndex)
{
  const auto srReference = ZORNew<ZOREFluExtremityRef>();
  Check(srReference->Set(As<ZORIPrdObject>(ipRoute)->GetReferenceObject(), NodeOf(ipRoute, iIndex)), "a node");
  return ZORIFluPortRef_var(srReference.Get());
}

/// The rigid route behind a pipe; throws when there is none, as under a refused query.
ZOROmxSR<ZORIFluRigidRouteReference> RigidOf(const ZORBaseUnknown* ipRoute)
{
  const auto srRigid = ZORApplExtensionOf<ZORIFluRigidRouteReference>(ipRoute);
  if (!srRigid) Fail("the rigid route");
  return srRigid;
}

/// The nodes of a rigid route as port references; empty when it has none.
ZOROmxList<ZORIFluPortRef> RigidNodes(const ZORBaseUnknown* ipRoute)
{
  ZOROmxList<ZORIFluPortRef> lNodes;
  if (const auto srRigid = ZORApplExtensionOf<ZORIFluRigidRouteReference>(ipRoute)) srRigid->GetRouteNodes(lNodes);
  return lNodes;
}

/// The points of a hose; 0 for a rigid route, whose occurrence counts none.
int PointCount(const ZORBaseUnknown* ipRoute)
{
  int count = 0;
  if (const ZOROmxQIPtr<ZORIFluRouteOcc> qiRoute{ipRoute}) qiRoute->GetNumberOfPoints(count);
  return count;
}

/// The nodes of a rigid route; 0 when it has none.
int NodeCount(const ZORBaseUnknown* ipRoute)
{
  int count = 0;
  if (const auto srRigid = ZORApplExtensionOf<ZORIFluRigidRouteReference>(ipRoute)) srRigid->GetNumberOfNode(count);
  return count;
}

/// A measure that the platform makes of a product, of its type.
template <class Measure> ZOROmxSR<Measure> MeasureOf(const ZORBaseUnknown* ipProduct, const char* iType)
{
  const ZOROmxSR<ZORObject> srType = ZORNew<ZORObject>(iType);
  ZOROmxSR<Measure> srMeasure;
  srType->QueryInterface(Measure::ClassId(), srMeasure.VoidOut());
  if (srMeasure && FAILED(srMeasure->SetMeasuredObject(const_cast<ZORBaseUnknown*>(ipProduct)))) return nullptr;
  return srMeasure;
}

/// The random run: the edits of the undo table and those below, with the plant's objects, ways and arguments drawn,
/// a fault armed in one edit in five, and undo, redo and reload mixed in.
class EveryEditFuzz : public HostTest, public testing::WithParamInterface<unsigned long> {
protected:
  /// The model's description and what the plug-in reads of it, which an undo, a redo, a cancel and a reload must give
  /// back as they were.
  struct State {
    std::string model, reads;
    bool operator==(const State&) const = default;
  };

  /// The hoses, with the branches as they are now: a reload drops the emulation of the legacy one.
  std::vector<Hose> Hoses() const
  {
    return {{"H", plant->hose, plant->branch}, {"G", plant->legacy, plant->legacyBranch}};
  }

  Hose AnyHose() { return Hoses()[choice.Draw(2)]; }

  /// A routing element of the hose, or now and then a null, stale or foreign one.
  ZOROmxSR<ZORIEbmRoutingElement> AnyElement(const Hose& iHose)
  {
    switch (choice.Draw(14)) {
    case 0: return nullptr;
    case 1: return stale;
    case 2: return foreign;
    default: return choice.Item(iHose.Elements(), 1);
    }
  }

  ZOROmxSR<ZOREbmProxyREMathPoint> AnyMathPoint()
  {
    if (choice.Now(10)) return nullptr;
    return Plant::MathPoint(choice.Near({500, 0, choice.Draw(2) ? 0.0 : 2000.0}, 600));
  }

  /// The record of a support of the plant, for a hose.
  ZOROmxSR<ZOREbmProxyRESupport> SupportRecord(const Hose& iHose)
  {
    ZOREbmFields::Support fields;
    fields.occurrence = ZOROmxQIPtr<ZORIPLMNavOccurrence>(plant->support);
    fields.context = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(iHose.occurrence);
    fields.support = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(plant->support);
    fields.withDirectionalPoints = choice.Draw(2);
    return ZOREbmNewProxy<ZOREbmProxyRESupport>(fields);
  }

  /// The record of a connection of an end of the hose to the tank's nozzle, or now and then none.
  ZOROmxSR<ZOREbmProxyCNXPort> ConnectionRecord(const Hose& iHose)
  {
    if (choice.Now(8) || !iHose.branch) return nullptr;
    ZOROmxSR<ZORIEbmSegmentExtremity> srStart, srEnd;
    iHose.branch->GetBranchExtremities(srStart, srEnd);
    ZOREbmFields::Port fields{
        PLMIOmbVirtualObjectDescriptor::MakeDescriptor(iHose.occurrence, choice.Draw(2) ? srEnd : srStart),
        PLMIOmbVirtualObjectDescriptor::MakeDescriptor(plant->tank, plant->nozzle), choice.Draw(2) != 0};
    fields.length = LengthParameter(choice.Draw(3) * 0.05);
    return ZOREbmNewProxy<ZOREbmProxyCNXPort>(fields);
  }

  /// Edits through one of a hose's ways, which the step's text names; an edit that a way lacks goes through another.
  enum class Way { Branch, Reference, Occurrence };
  Way AnyWay(const Hose& iHose, std::string& ioNote)
  {
    const Way way = choice.One(0, {Way::Branch, Way::Reference, Way::Occurrence});
    ioNote = std::string(iHose.name) + (way == Way::Branch      ? " by branch"
                                        : way == Way::Reference ? " by reference"
                                                                : " by occurrence");
    return way;
  }

  /// The edits of the fault sweep and the others that the undo table lacks, over the same plant.
  std::vector<Edit> OwnEdits()
  {
    // An edit of a drawn hose, through a drawn way when it takes one.
    const auto hoseEdit = [this](auto iEdit) {
      return [this, iEdit](Plant&, Choice&) {
        const Hose hose = AnyHose();
        if constexpr (std::is_invocable_v<decltype(iEdit), const Hose&>) {
          note = hose.name;
          return iEdit(hose);
        } else {
          return iEdit(hose, AnyWay(hose, note));
        }
      };
    };
    return {
        // ---- Connections of rigid routes and parts ----
        {"RouteEndToRouteNode",
         [this](Plant& iPlant, Choice&) {
           const Occurrence spRoute = choice.One(0, {iPlant.P, iPlant.N, iPlant.bypass});
           const Occurrence spOther = choice.One(0, {iPlant.N, iPlant.P, iPlant.bypass});
           return As<ZORIFluRouteInstance>(spRoute)->Connect(
               ZORIFluPortRef_var(
                   PortOf(spRoute, choice.One<ZORUnicodeString>(0, {"ExtremityPort2", "ExtremityPort1"}))),
               spOther, NodeReference(spOther, 1 + choice.Draw(std::max(1, NodeCount(spOther)))));
         }},
        {"RouteEndToPublishedEndPort",
         [this](Plant& iPlant, Choice&) {
           const Occurrence spRoute = choice.One(0, {iPlant.P, iPlant.N, iPlant.bypass});
           const Occurrence spOther = choice.One(0, {iPlant.N, iPlant.P, iPlant.bypass});
           const auto end = [&] { return choice.One<ZORUnicodeString>(0, {"ExtremityPort2", "ExtremityPort1"}); };
           return As<ZORIFluRouteInstance>(spRoute)->Connect(ZORIFluPortRef_var(PortOf(spRoute, end())), spOther,
                                                             ZORIFluPortRef_var(PortOf(spOther, end())));
         }},
        {"PartToRouteNode",
         [this](Plant& iPlant, Choice&) {
           const Occurrence spRoute = choice.One(0, {iPlant.P, iPlant.N, iPlant.bypass});
           return As<ZORIFluPartInstance>(choice.One(0, {iPlant.valve, iPlant.flange}))
               ->Connect(ZORIFluPortRef_var(choice.One(0, {iPlant.p, iPlant.q, iPlant.f})), spRoute,
                         NodeReference(spRoute, 1 + choice.Draw(std::max(1, NodeCount(spRoute)))));
         }},
        // ---- A hose's routing elements, through its branch, its reference or its occurrence ----
        // The occurrence adds through the reference.
        {"HoseElementAdded", hoseEdit([this](const Hose& iHose, Way iWay) {
           ZOROmxSR<ZORIEbmRoutingElement> srAdded;
           const auto srElement = AnyElement(iHose);
           const bool bBefore = choice.Draw(2);
           if (iWay == Way::Branch)
             return bBefore ? iHose.branch->AddRoutingElementBefore(AnyMathPoint(), srElement, srAdded)
                            : iHose.branch->AddRoutingElementAfter(AnyMathPoint(), srElement, srAdded);
           const auto srRoute = iHose.Reference();
           return bBefore ? srRoute->AddRoutingElementBefore(AnyMathPoint(), srElement, srAdded)
                          : srRoute->AddRoutingElementAfter(AnyMathPoint(), srElement, srAdded);
         })},
        {"HoseSupportAdded", hoseEdit([this](const Hose& iHose, Way iWay) {
           ZOROmxSR<ZORIEbmRoutingElement> srAdded;
           const auto srElement = AnyElement(iHose);
           if (iWay == Way::Branch)
             return iHose.branch->AddRoutingElementAfter(SupportRecord(iHose), srElement, srAdded);
           return iHose.Reference()->AddRoutingElementAfter(SupportRecord(iHose), srElement, srAdded);
         })},
        {"HoseElementRemoved", hoseEdit([this](const Hose& iHose, Way iWay) {
           ZOROmxSR<ZORIEbmRoutingElement> srRemoved = AnyElement(iHose);
           if (choice.Draw(2)) {
             ZOROmxList<ZORIEbmRoutingElement> lRemoved;
             if (srRemoved) lRemoved.Append(srRemoved);
             if (choice.Now(3)) lRemoved.Append(AnyElement(iHose));
             return iWay == Way::Branch ? iHose.branch->RemoveRoutingElements(lRemoved)
                                        : iHose.Reference()->RemoveRoutingElements(lRemoved);
           }
           return iWay == Way::Branch ? iHose.branch->RemoveRoutingElement(srRemoved)
                                      : iHose.Reference()->RemoveRoutingElement(srRemoved);
         })},
        {"HoseElementReplaced", hoseEdit([this](const Hose& iHose, Way iWay) {
           ZOROmxSR<ZORIEbmRoutingElement> srReplaced = AnyElement(iHose);
           const ZOROmxSR<ZOREbmProxyRECommon> srRecord =
               choice.Now(4) ? ZOROmxSR<ZOREbmProxyRECommon>(SupportRecord(iHose)) : AnyMathPoint();
           switch (iWay) {
           case Way::Branch: return iHose.branch->ReplaceRoutingElement(srReplaced, srRecord);
           case Way::Reference: return iHose.Reference()->ReplaceRoutingElement(srReplaced, srRecord);
           default: return As<ZORIFluFlexibleRouteOcc>(iHose.occurrence)->ReplaceRoutingElement(srReplaced, srRecord);
           }
         })},
        {"HoseElementIsolated", hoseEdit([this](const Hose& iHose, Way iWay) {
           const auto srElement = AnyElement(iHose);
           ZOROmxIter<ZORIEbmRoutingElement> lNew;
           switch (iWay) {
           case Way::Branch: return iHose.branch->IsolateRoutingElement(srElement, lNew);
           case Way::Reference: return iHose.Reference()->IsolateRoutingElement(srElement, lNew);
           default: return As<ZORIFluFlexibleRouteOcc>(iHose.occurrence)->IsolateRoutingElement(srElement);
           }
         })},
        {"HoseElementsIsolated", hoseEdit([](const Hose& iHose, Way iWay) {
           return iWay == Way::Occurrence ? As<ZORIFluFlexibleRouteOcc>(iHose.occurrence)->IsolateRoutingElements()
                                          : iHose.Reference()->IsolateRoutingElements();
         })},
        {"HoseConnected", hoseEdit([this](const Hose& iHose, Way iWay) {
           ZOROmxSR<ZORIEbmRoutingElement> srAdded;
           switch (iWay) {
           case Way::Branch: return iHose.branch->AddConnection(ConnectionRecord(iHose), srAdded);
           case Way::Reference: return iHose.Reference()->AddConnection(ConnectionRecord(iHose), srAdded);
           default:
             return As<ZORIFluFlexibleRouteOcc>(iHose.occurrence)->AddConnection(ConnectionRecord(iHose), srAdded);
           }
         })},
        {"HoseDisconnected", hoseEdit([this](const Hose& iHose) {
           return As<ZORIFluFlexibleRouteOcc>(iHose.occurrence)->RemoveConnection(AnyElement(iHose));
         })},
        {"HoseDirectionalPointAdded", hoseEdit([this](const Hose& iHose) {
           const auto srElement = AnyElement(iHose);
           const ZOROmxQIPtr<ZORIEbmCPManagerOfDP> qiManager(choice.Item(iHose.ControlPoints(), 1));
           const auto spLength = choice.Now(5) ? nullptr : LengthParameter(0.01 * choice.Draw(30));
           return srElement ? srElement->AddDirectionalPoint(qiManager, spLength) : S_FALSE;
         })},
        {"HoseDirectionalPointRemoved", hoseEdit([this](const Hose& iHose) {
           const auto srElement = AnyElement(iHose);
           return srElement ? srElement->RemoveDirectionalPoint(choice.Item(iHose.ControlPoints(), 1)) : S_FALSE;
         })},
        {"HoseLocalInformation", hoseEdit([this](const Hose& iHose) {
           const ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiLocal{choice.Item(iHose.ControlPoints(), 1)};
           return qiLocal ? qiLocal->AddLocalInformation() : S_FALSE;
         })},
        {"HoseReversed", hoseEdit([this](const Hose& iHose) {
           const auto srElement = AnyElement(iHose);
           return srElement ? srElement->ReverseSense() : S_FALSE;
         })},
        // ---- A hose's points, by position, often out of range or repeated ----
        {"HosePointsRemoved", hoseEdit([this](const Hose& iHose, Way iWay) {
           ZORRawCollint lIndices;
           for (int k = choice.Draw(4); k > 0; --k) lIndices.Append(choice.Draw(PointCount(iHose.occurrence) + 2));
           return iWay == Way::Reference ? iHose.Reference()->RemovePoints(lIndices)
                                         : As<ZORIFluRouteOcc>(iHose.occurrence)->RemovePoints(lIndices);
         })},
        {"HosePointReplaced", hoseEdit([this](const Hose& iHose, Way iWay) {
           const ZORISpecObject_var spPoint =
               choice.Now(8) ? nullptr : Point(ContainerOf(iHose.occurrence), choice.Near({500, 50, 0}, 500));
           const int index = choice.Draw(PointCount(iHose.occurrence) + 2);
           return iWay == Way::Reference
                      ? iHose.Reference()->ReplacePoint(spPoint, index)
                      : As<ZORIFluRouteOcc>(iHose.occurrence)->ReplacePoint(spPoint, index, choice.Draw(2));
         })},
        // ---- The nodes of rigid routes ----
        // Now and then a point on an axis system, where a directional point can go.
        {"RigidPointAdded",
         [this](Plant& iPlant, Choice&) {
           const Occurrence spRoute = choice.One(0, {iPlant.P, iPlant.N, iPlant.bypass});
           const ZORMathPoint place = choice.Near({500, 300, 0}, 500);
           const ZORISpecObject_var spPoint =
               choice.Now(3)
                   ? PortPoint(spRoute, AxisSystem(ContainerOf(spRoute), ZORMathAxis(place, {1, 0, 0}, {0, 1, 0})))
                   : Point(ContainerOf(spRoute), place);
           return RigidOf(spRoute)->AddPoint(ZOROmxQIPtr<ZORIGSMPoint>(spPoint),
                                             choice.Draw(NodeCount(spRoute) + 3) - 1);
         }},
        {"RigidPointRemoved",
         [this](Plant& iPlant, Choice&) {
           const Occurrence spRoute = choice.One(0, {iPlant.P, iPlant.N, iPlant.bypass});
           return RigidOf(spRoute)->RemovePoint(choice.Draw(NodeCount(spRoute) + 2),
                                                choice.Now(3) ? nullptr : ZORIPLMNavOccurrence_var(spRoute).Get());
         }},
        {"RigidDirectionalPoint",
         [this](Plant& iPlant, Choice&) {
           const Occurrence spRoute = choice.One(0, {iPlant.P, iPlant.N, iPlant.bypass});
           return RigidOf(spRoute)->AddDirectionalPoint(choice.Item(RigidNodes(spRoute), 1),
                                                        LengthParameter(choice.Between(0.1, 0, 0.5)));
         }},
        {"RigidBendRadius",
         [this](Plant& iPlant, Choice&) {
           const Occurrence spRoute = choice.One(0, {iPlant.P, iPlant.N, iPlant.bypass});
           const auto srNode = choice.Item(RigidNodes(spRoute), 2);
           return choice.Draw(3)
                      ? RigidOf(spRoute)->SetBendRadiusOfNode(srNode, LengthParameter(choice.Between(0.05, 0, 0.8)))
                      : RigidOf(spRoute)->ResetToGlobalBendRadiusOfNode(srNode);
         }},
        {"RigidBranchPort",
         [this](Plant& iPlant, Choice&) {
           const Occurrence spRoute = choice.One(0, {iPlant.P, iPlant.N, iPlant.bypass});
           ZORIFluPortRef* pPort = nullptr;
           const HRESULT hr = RigidOf(spRoute)->CreateBranchPort(
               pPort, choice.Draw(NodeCount(spRoute) + 1), LengthParameter(choice.Between(0.2, -0.1, 1.2)),
               choice.One(0, {ZORMathVector(0, 0, 1), ZORMathVector(0, 1, 0), ZORMathVector(1, 0, 0)}),
               LengthParameter(choice.Between(0.1, 0, 0.3)), nullptr,
               choice.One<ZORUnicodeString>(0, {"BP", "BranchPort1"}));
           ZORAdopt(pPort);
           return hr;
         }},
        {"RigidPointsRemoved",
         [this](Plant& iPlant, Choice&) {
           const Occurrence spRoute = choice.One(0, {iPlant.P, iPlant.N, iPlant.bypass});
           ZORRawCollint lIndices;
           for (int k = 1 + choice.Draw(2); k > 0; --k) lIndices.Append(choice.Draw(NodeCount(spRoute) + 2));
           return As<ZORIFluRouteOcc>(spRoute)->RemovePoints(lIndices);
         }},
        {"RigidPointReplaced",
         [this](Plant& iPlant, Choice&) {
           const Occurrence spRoute = choice.One(0, {iPlant.P, iPlant.N, iPlant.bypass});
           const ZORISpecObject_var spPoint =
               choice.Now(8) ? nullptr : Point(ContainerOf(spRoute), choice.Near({500, 300, 0}, 500));
           return As<ZORIFluRouteOcc>(spRoute)->ReplacePoint(spPoint, choice.Draw(NodeCount(spRoute) + 2),
                                                             choice.Draw(2));
         }},
        // ---- The parallel hose ----
        {"ParallelPointsRemoved",
         [this](Plant& iPlant, Choice&) {
           ZORRawCollint lIndices;
           for (int k = 1 + choice.Draw(2); k > 0; --k) lIndices.Append(choice.Draw(PointCount(iPlant.parallel) + 2));
           return As<ZORIFluRouteOcc>(iPlant.parallel)->RemovePoints(lIndices);
         }},
        {"ParallelPointReplaced",
         [this](Plant& iPlant, Choice&) {
           const ZORISpecObject_var spPoint =
               choice.Now(6) ? nullptr : Point(iPlant.parallelContainer, choice.Near({1000, 50, -2000}, 500));
           return As<ZORIFluRouteOcc>(iPlant.parallel)
               ->ReplacePoint(spPoint, choice.Draw(PointCount(iPlant.parallel) + 2), choice.Draw(2));
         }},
        {"ParallelPointMoved",
         [this](Plant& iPlant, Choice&) {
           const ZORIL3gParallelPoint_var spPoint(iPlant.chain[choice.Draw(3)]);
           const ZORMathPoint place = choice.Near({1000, 50, -2000}, 1000);
           const double coordinates[3] = {place.GetX(), place.GetY(), place.GetZ()};
           return spPoint ? spPoint->SetCoordinates(coordinates) : S_FALSE;
         }},
        // ---- Spools ----
        {"SpoolMembersAdded",
         [this](Plant& iPlant, Choice&) {
           bool bReplaced = false;
           const ZORIYraSpool_var spSpool(choice.One(0, {iPlant.spool, iPlant.otherSpool}));
           if (choice.Draw(2))
             return spSpool->AddMember(choice.One(0, {iPlant.flange, iPlant.P, iPlant.valve, iPlant.bypass}),
                                       &bReplaced);
           ZORListPtrZORBaseUnknown lParts;
           lParts.Append(choice.One(0, {iPlant.flange, iPlant.drain}).Get());
           lParts.Append(choice.One(0, {iPlant.N, iPlant.P}).Get());
           ZOROwningList<> lReplaced;
           return spSpool->AddMembers(lParts, &lReplaced);
         }},
        {"SpoolMembersRemoved",
         [this](Plant& iPlant, Choice&) {
           const ZORIYraSpool_var spSpool(choice.One(0, {iPlant.spool, iPlant.otherSpool}));
           if (choice.Draw(3)) {
             ZORListPtrZORBaseUnknown lParts;
             lParts.Append(choice.One(0, {iPlant.flange, iPlant.P, iPlant.valve}).Get());
             return spSpool->RemoveMembers(lParts);
           }
           return spSpool->RemoveAllMembers();
         }},
        // ---- Logical links ----
        {"LogicalLinkRemoved",
         [this](Plant& iPlant, Choice&) {
           return As<ZORIYraPhysical>(choice.One(0, {iPlant.P, iPlant.valve, iPlant.bypass, iPlant.drain}))
               ->RemoveLogicalObject();
         }},
        // ---- Copies ----
        {"PartReferenceCopied",
         [this](Plant& iPlant, Choice&) {
           const Occurrence spSource = choice.One(0, {iPlant.valve, iPlant.P, iPlant.flange});
           ZORIPLMProducts_var spCopy;
           return Factory(ZORApplication::Piping)
               ->CreateFluPartReferenceFromRefrence(
                   ZORIPLMProducts_var(As<ZORIPrdObject>(spSource)->GetReferenceObject()), ZORIPrdObject_var(spSource),
                   spCopy.Out());
         }},
        {"ApplicationDataCopied",
         [this](Plant& iPlant, Choice&) {
           return As<ZORIYraObject>(choice.One(0, {iPlant.N, iPlant.bypass, iPlant.valve}))
               ->CopyAppData(ZORIYraObject_var(choice.One(0, {iPlant.P, iPlant.flange})));
         }},
        {"CurveCopied",
         [this](Plant& iPlant, Choice&) {
           ZOROmxSR<ZORIFluFlexCurveServices> srServices;
           ZOR_TRY(ZORInstantiateComponent("ZOREFluFlexCurveServices", srServices));
           ZOROmxSR<ZORISpecObject> srCopy;
           return srServices->CopyFlexCurve(choice.One(0, {iPlant.legacyCurve, iPlant.parallelCurve}), srCopy.Out());
         }},
        // ---- Masses, which change nothing ----
        {"PipeMass",
         [this](Plant& iPlant, Choice&) {
           const auto& [spPipe, pType] = choice.One(0, {std::pair{iPlant.P, "Inertia_Piping_Rigid_Pipe"},
                                                        {iPlant.N, "Inertia_Piping_Rigid_Pipe"},
                                                        {iPlant.hose, "Inertia_Piping_Flexible_Pipe"}});
           const auto srMeasure = MeasureOf<ZORIInertiaSpecialized>(spPipe, pType);
           if (!srMeasure) return E_FAIL;
           double mass = 0.0, volume = 0.0, density = 0.0;
           ZORMathPoint center;
           unsigned char fromWeight = 0;
           return srMeasure->GetMassAndProperties(0, &mass, &volume, &density, &center, &fromWeight, nullptr);
         }},
        {"FluidMassAndCentre",
         [this](Plant& iPlant, Choice&) {
           const auto srMeasure = MeasureOf<ZORIInertiaFluidicContribution>(choice.One(0, {iPlant.P, iPlant.N}),
                                                                            "Inertia_Piping_Rigid_Pipe");
           if (!srMeasure) return E_FAIL;
           double mass = 0.0, volume = 0.0, inertia[9] = {};
           ZORMathPoint center;
           return srMeasure->GetFluidicContribution(&mass, &volume, inertia, &center);
         }},
        // ---- The mapping ----
        {"Mapping",
         [](Plant& iPlant, Choice&) {
           ZORListValZORBaseUnknown_var lLines;
           lLines.Append(iPlant.line.Get());
           return iPlant.map->AddToComputedMap(lLines, ZORIPLMNavOccurrence_var(iPlant.root));
         }},
    };
  }

  // ---- What is read after each step ----

  /// What the plug-in and the host read of the routes, their routing elements and insulations, the spools, the line
  /// and the links: all that an undo must give back with the description.
  std::string Reads() const
  {
    std::ostringstream text;
    const Plant& m = *plant;
    for (const ZORBaseUnknown* pRoute :
         {m.P.Get(), m.N.Get(), m.bypass.Get(), m.hose.Get(), m.legacy.Get(), m.parallel.Get()}) {
      text << NameOf(pRoute) << " nodes:";
      ZORListValZORISpecObject_var lNodes;
      const ZORIL3dRoute_var spRoute(pRoute);
      if (!spRoute || FAILED(spRoute->ListNodes(lNodes))) text << " none";
      for (const ZORISpecObject_var& spNode : lNodes) text << " " << (spNode ? spNode->GetName().Text() : "null");
      text << "\n";
    }
    for (const Hose& hose : Hoses()) {
      // A legacy curve keeps its points alone: its elements and the kinds of its control points are made anew on a
      // reload, from the points.
      const bool bLegacy = hose.branch == plant->legacyBranch;
      const auto kind = [&](const auto& isrEmulated) { return bLegacy ? std::string() : TypeOf(isrEmulated); };
      if (!bLegacy) {
        text << hose.name << " elements:";
        for (const auto& srElement : hose.Elements()) {
          text << " " << kind(srElement) << "[";
          ZOROmxList<ZORIEbmControlPoint> lPoints;
          srElement->GetControlPoints(lPoints);
          for (const auto& srPoint : lPoints) text << " " << kind(srPoint);
          text << " ]";
        }
        text << "\n";
      }
      text << hose.name << " control points:";
      const ZOROmxQIPtr<ZORIL3dInsulatedRoute> qiInsulated(hose.occurrence);
      // Not their places: a feature keeps its last result until it is updated, and a replay updates nothing.
      for (const auto& srPoint : hose.ControlPoints()) {
        text << " " << kind(srPoint);
        bool bInsulated = false;
        ZOROwningList<> lInsulations, lExtremities;
        if (qiInsulated &&
            SUCCEEDED(qiInsulated->GetInsulationsAtPoint(srPoint, bInsulated, lInsulations, lExtremities)))
          text << " insulated " << lInsulations.Size();
      }
      text << "\n";
    }
    ZORL3dInsulationEnd first, second;
    if (SUCCEEDED(m.insulation->GetExtremities(first, second)))
      text << "insulation from " << first.position << " to " << second.position << "\n";
    for (const ZORBaseUnknown* pSpool : {m.spool.Get(), m.otherSpool.Get()}) {
      ZORListValZORBaseUnknown_var lMembers;
      text << NameOf(pSpool) << " " << As<ZORIYraSpool>(pSpool)->ListMembers(2 /* by connection */, lMembers) << ":";
      for (const ZORBaseUnknown_var& spMember : lMembers) text << " " << NameOf(spMember);
      text << "\n";
    }
    for (const int kind : {ZORLineMembers::Logical, ZORLineMembers::Physical}) {
      ZOROwningList<> lMembers;
      text << "line " << kind << " " << As<ZORIYraLogicalLine>(m.line)->ListMembers(kind, lMembers) << ":";
      for (const ZORBaseUnknown* pMember : lMembers) text << " " << NameOf(pMember);
      text << "\n";
    }
    for (const ZORBaseUnknown* pPhysical :
         {m.P.Get(), m.N.Get(), m.bypass.Get(), m.valve.Get(), m.drain.Get(), m.hose.Get()}) {
      ZORBaseUnknown* pLogical = nullptr;
      const ZORIYraPhysical_var spPhysical(pPhysical);
      if (spPhysical) spPhysical->GetLogicalObject(pLogical);
      text << NameOf(pPhysical) << " implements " << NameOf(ZORAdopt(pLogical)) << "\n";
    }
    return text.str();
  }

  /// What the edits of the fault sweep hand back, read to see that the reads are safe: masses, the mapping's
  /// statuses, bends, slices, points by index.
  void Look() const
  {
    const Plant& m = *plant;
    for (const ZORBaseUnknown* pPipe : {m.P.Get(), m.N.Get()}) {
      double mass = 0.0, volume = 0.0, inertia[9] = {};
      ZORMathPoint center;
      if (const auto srMeasure = MeasureOf<ZORIInertiaSpecialized>(pPipe, "Inertia_Piping_Rigid_Pipe"))
        srMeasure->GetMass(&mass);
      if (const auto srMeasure = MeasureOf<ZORIInertiaFluidicContribution>(pPipe, "Inertia_Piping_Rigid_Pipe"))
        srMeasure->GetFluidicContribution(&mass, &volume, inertia, &center);
      if (const auto srRigid = ZORApplExtensionOf<ZORIFluRigidRouteReference>(pPipe)) {
        ZORRawColldouble lRadii, lAngles;
        srRigid->GetBendRadiusofNode(lRadii);
        srRigid->GetBendAngleofNode(lAngles);
      }
    }
    for (const auto& [pObject, bLogical] : {std::pair{m.pipeItem.Get(), true},
                                            {m.drainItem.Get(), true},
                                            {m.bypass.Get(), false},
                                            {m.drain.Get(), false}}) {
      ZORUnicodeString uIdentifier;
      ZOROmxSR<ZORIYraLPMappingStatus> srStatus;
      if (bLogical && SUCCEEDED(m.map->GetLogObjectIdentifier(pObject, uIdentifier)))
        m.map->GetLogStatus(uIdentifier, srStatus);
      if (!bLogical && SUCCEEDED(m.map->GetPhysObjectIdentifier(pObject, uIdentifier)))
        m.map->GetPhysStatus(uIdentifier, srStatus);
      if (srStatus) srStatus->GetStatusName();
    }
    for (const Hose& hose : Hoses()) {
      ZOROmxList<ZORIFluRouteSegment> lSlices;
      As<ZORIFluFlexibleRouteOcc>(hose.occurrence)->GetSlices(lSlices);
      const ZOROmxQIPtr<ZORIFluRouteOcc> qiRoute(hose.occurrence);
      for (int index = -1; index <= PointCount(hose.occurrence) + 1; ++index) {
        ZORISpecObject_var spPoint;
        qiRoute->GetPoint(spPoint, index);
      }
    }
  }

  /// The legacy hose's control points and spline agree, each point's cache leads to a routing element of the branch,
  /// and the curve passes through the points unless its update reports an error. Empty when all holds. A point that
  /// cannot be built, as a directional point along a support of no width, is an error of the model that the update
  /// reports, and is read neither through its control point nor as a feature.
  std::string LegacyHoseProblem() const
  {
    const Hose hose = Hoses()[1];
    const ZOROmxSR<ZORIFluFlexibleRouteReference> srRoute = hose.Reference();
    const ZOROmxList<ZORIEbmControlPoint> lPoints = hose.ControlPoints();
    int n = 0;
    As<ZORIGSMSpline>(plant->legacyCurve)->GetSize(n);
    if (lPoints.Size() != n) return ZORFormat("%d control points for %d points", lPoints.Size(), n);
    const ZOROmxList<ZORIEbmRoutingElement> lElements = hose.Elements();
    ZOROmxList<ZORIEbmControlPoint> lHeld;
    for (const auto& srElement : lElements)
      if (FAILED(srElement->GetControlPoints(lHeld))) return "the control points of a " + TypeOf(srElement);
    if (!(lHeld == lPoints)) return "the routing elements hold other control points than the branch";
    for (int i = 1; i <= n; ++i) {
      const ZORISpecObject_var spPoint = PointOf(plant->legacyCurve, i);
      ZORMathPoint place, stored;
      const bool bPlaced = SUCCEEDED(lPoints[i]->GetMathPosition(place));
      const bool bStored = SUCCEEDED(ZORYraGeometryServices::GetMathPoint(spPoint, stored));
      if (bPlaced != bStored || (bPlaced && place.DistanceTo(stored) > 1e-6))
        return ZORFormat("control point %d stands elsewhere than its point", i);
      ZOROmxSR<ZORBaseUnknown> srFeature;
      if (FAILED(lPoints[i]->GetFeature(srFeature)) || !ZORComCmp(srFeature, spPoint))
        return ZORFormat("control point %d stands for another point", i);
      if (!bPlaced && SUCCEEDED(srRoute->Update()))
        return ZORFormat("point %d cannot be built, but the update succeeds", i);
      const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiCache(spPoint);
      if (!qiCache || lElements.Locate(qiCache->GetRoutingElement()) == 0)
        return ZORFormat("point %d leads to no routing element of the branch", i);
    }
    ZOROmxSR<ZORBody> srBody;
    if (n < 2 || FAILED(srRoute->Update()) || FAILED(srRoute->GetCurveBody(srBody)) || !srBody) return "";
    const ZORWire* pWire = srBody->GetWire();
    if (!pWire) return "a curve without a wire";
    for (int i = 1; i <= n; ++i) {
      const ZORMathPoint place = PositionOf(PointOf(plant->legacyCurve, i));
      double dDistance = HUGE_VAL;
      for (int e = 1; e <= pWire->GetNbCells(); ++e)
        dDistance = std::min(dDistance, pWire->GetCell(e)->GetCurve()->Project(place).distance);
      if (dDistance > 1e-3)
        return ZORFormat("the curve passes %g from point %d after an update that succeeded", dDistance, i);
    }
    return "";
  }

  State Now() const { return {Describe(), Reads()}; }

  // ---- The steps ----

  /// A fault for an edit: its kind, as the counts name it, how to arm it and its text; none when the kind is empty.
  struct Fault {
    const char* kind = "";
    std::function<void()> arm = [] {};
    std::string text;
  };

  /// A fault for one edit in five: a refused query of the plug-in, or a call of a host service that fails or throws.
  /// A failure goes to a service that the edit calls, which a run of it ahead finds.
  Fault DrawAFault(const Edit& iEdit)
  {
    if (choice.Draw(5)) return {};
    const int kind = choice.Draw(4);
    // From 1 to 64 queries, or 16 calls of services, which an edit makes fewer of; most often few.
    const int nth = 1 + choice.Draw(1 << choice.Draw(kind < 2 ? 5 : 7));
    switch (kind) {
    case 0:
      return {"(fault:thrown)", [nth] { ZORFault::ThrowAtAnyCall(nth); },
              ZORFormat("throwing at call %d of any service", nth)};
    case 1: {
      // The service found fails at its first call; when none is found, a drawn one fails at the nth.
      std::string service = NthService(iEdit, nth);
      const int call = service.empty() ? nth : 1;
      const std::string found =
          service.empty() ? "" : ZORFormat(", call %d of any in a run ahead that threw there and was cancelled", nth);
      if (service.empty()) service = services[choice.Draw(std::size(services))];
      return {"(fault:failed)", [service, call] { ZORFault::FailCall(service.c_str(), call); },
              ZORFormat("failing call %d of %s", call, service.c_str()) + found};
    }
    default:
      return {"(fault:refused)", [nth] { ZORFault::RefuseQueryOfLibrary(PlugInCode(), nth); },
              ZORFormat("refusing query %d", nth)};
    }
  }

  /// The service of the nth call of any that the edit makes: a run of the edit with the draws of the run to come
  /// throws there, and is cancelled. Empty when the edit makes fewer calls, or the throw does not come out of it.
  std::string NthService(const Edit& iEdit, int iNth)
  {
    const std::mt19937 drawsBefore = random;
    const std::string what = std::string(iEdit.name) + ", run ahead to find a service";
    running = what;
    std::string service;
    {
      ZORUndoCommand command;
      ZORFault::ThrowAtAnyCall(iNth);
      try {
        iEdit.prepare(*plant, choice);
        iEdit.edit(*plant, choice);
      } catch (const ZORError& iError) {
        if (ZORFault::HasFired() && std::string_view(iError.what()) == "ServiceFailed" &&
            iError.GetNLSParameters().Size() == 1)
          service = iError.GetNLSParameters()[1].Text();
      } catch (const std::exception&) {
      }
      ZORFault::Disarm();
      command.Cancel();
    }
    random = drawsBefore;
    Expect(Now(), current, what, "a cancelled edit leaves the model as it was");
    running = iEdit.name;
    return service;
  }

  /// Runs a drawn edit in a command: cancelled when it fails, and when it throws, cancelled or now and then left by
  /// the exception, which takes its changes back as a cancel does. Gives the step's text.
  std::string RunEdit(const Edit& iEdit)
  {
    Count& count = counts[iEdit.name];
    ++count.drawn;
    running = iEdit.name;
    const std::size_t undoable = ZORUndoJournal::CountUndoable();
    const Fault fault = DrawAFault(iEdit);
    note.clear();
    const std::size_t tracesBefore = traces.size();
    HRESULT hr = S_OK;
    std::string thrown;
    bool bFired = false, bLeft = false;
    try {
      ZORUndoCommand command;
      fault.arm();
      try {
        iEdit.prepare(*plant, choice);
        hr = iEdit.edit(*plant, choice);
      } catch (const std::exception& iError) {
        hr = E_FAIL;
        thrown = iError.what();
        if (choice.Now(3)) {
          bFired = ZORFault::HasFired();
          ZORFault::Disarm();
          throw;
        }
      }
      bFired = ZORFault::HasFired();
      ZORFault::Disarm();
      if (FAILED(hr)) command.Cancel();
    } catch (const std::exception&) {
      bLeft = true;
    }
    count.failed += FAILED(hr);
    count.faulted += bFired;
    if (*fault.kind) {
      Count& faults = counts[fault.kind];
      ++faults.drawn;
      faults.failed += FAILED(hr);
      faults.faulted += bFired;
    }
    std::string text = std::string(iEdit.name) + (note.empty() ? "" : " (" + note + ")") + " -> " +
                       ZORFormat("0x%08x", unsigned(hr)) + (thrown.empty() ? "" : ", threw \"" + thrown + "\"") +
                       (bLeft ? ", left its command" : "") +
                       (fault.text.empty() ? ""
                        : bFired           ? ", " + fault.text
                                           : ", " + fault.text + " (not reached)");
    // What the failure traced first, to tell refusals apart.
    if (FAILED(hr) && traces.size() > tracesBefore)
      text += " [" + traces[tracesBefore].method + ": " + traces[tracesBefore].condition + "]";
    const State after = Now();
    // Only a command that kept a change forgets what could be redone.
    if (FAILED(hr))
      Expect(after, current, text,
             bLeft ? "an edit left by an exception leaves the model as it was"
                   : "a cancelled edit leaves the model as it was");
    else if (ZORUndoJournal::CountUndoable() > undoable) {
      toUndo.push_back({current, after});
      toRedo.clear();
    } else
      Expect(after, current, text, "an edit that records nothing changes nothing");
    current = after;
    if (ZORUndoJournal::CountUndoable() != toUndo.size() || ZORUndoJournal::CountRedoable() != toRedo.size())
      Violation(text, ZORFormat("the history holds %zu commands to undo and %zu to redo, not %zu and %zu",
                                ZORUndoJournal::CountUndoable(), ZORUndoJournal::CountRedoable(), toUndo.size(),
                                toRedo.size()));
    return text;
  }

  std::string Replay(bool ibUndo)
  {
    ++counts[ibUndo ? "(undo)" : "(redo)"].drawn;
    std::vector<std::pair<State, State>>& from = ibUndo ? toUndo : toRedo;
    std::vector<std::pair<State, State>>& to = ibUndo ? toRedo : toUndo;
    const bool bReplayed = ibUndo ? ZORUndoJournal::Undo() : ZORUndoJournal::Redo();
    const std::string text = ibUndo ? "undo" : "redo";
    running += (running.empty() ? "" : ", ") + text;
    if (bReplayed != !from.empty()) {
      Violation(running, bReplayed ? "replays a command that is not there" : "finds nothing to replay");
      return text;
    }
    if (from.empty()) return text + " (nothing)";
    current = Now();
    Expect(current, ibUndo ? from.back().first : from.back().second, running,
           ibUndo ? "an undo gives the model before the command" : "a redo gives the model after the command");
    to.push_back(std::move(from.back()));
    from.pop_back();
    return text;
  }

  /// A reload drops the extensions: the emulation of the legacy curves is made anew.
  void Reload()
  {
    ZORSession::Reload();
    plant->legacyBranch = plant->legacyCurve;
    plant->foreignBranch = plant->foreignCurve;
    Check(plant->legacyBranch->InitializeLegacy(), "the legacy branch");
    Check(plant->foreignBranch->InitializeLegacy(), "the foreign branch");
    ZOROmxList<ZORIEbmRoutingElement> lForeign;
    plant->foreignBranch->GetRoutingElements(lForeign);
    foreign = lForeign.IsEmpty() ? nullptr : lForeign.First();
  }

  /// A drawn step: a run of replays, a reload or an edit.
  std::string Step(bool& obEdit)
  {
    const int draw = choice.Draw(100);
    if (draw < 14) {
      // Replays come in runs, undoing and redoing in turn.
      running.clear();
      std::string text;
      for (int k = 1 + choice.Draw(4); k > 0 && !Stopped(); --k)
        text += (text.empty() ? "" : ", ") + Replay(choice.Draw(2));
      return text;
    }
    if (draw < 17) {
      ++counts["(reload)"].drawn;
      running = "reload";
      Reload();
      Expect(Now(), current, "reload", "a reload keeps the model");
      return "reload";
    }
    if (choice.Now(20)) {
      const ZOROmxList<ZORIEbmRoutingElement> lElements = AnyHose().Elements();
      if (!lElements.IsEmpty()) stale = lElements.Last();
    }
    obEdit = true;
    return RunEdit(edits[choice.Draw(static_cast<int>(edits.size()))]);
  }

  // ---- Reporting ----

  void Expect(const State& iActual, const State& iExpected, const std::string& iStep, const char* iRule)
  {
    if (iActual == iExpected) return;
    Violation(iStep, std::string(iRule) + ", but the " +
                         (iActual.model != iExpected.model
                              ? "description differs:\n" + ModelDifference(iExpected.model, iActual.model)
                              : "reads differ:\n" + ModelDifference(iExpected.reads, iActual.reads)));
  }

  /// The first violation fails the test with the steps that led to it, and ends the run unless ZOR_FUZZ_KEEP_GOING is
  /// set: then the run goes on, to see whether the model that is left is read safely, and later ones print a line.
  void Violation(const std::string& iStep, const std::string& iWhat)
  {
    if (violations++ == 0)
      ADD_FAILURE() << "VIOLATION at seed " << seed << ", step " << step << " (" << iStep << "): " << iWhat
                    << "\nThe steps that led to it (ZOR_FUZZ_SEED=" << seed << " replays them):\n"
                    << Steps(history.size());
    else
      std::printf("another violation at step %zu (%s)\n", step, iStep.c_str());
  }

  bool Stopped() const { return violations && !bKeepGoing; }

  std::string Steps(std::size_t iCount) const
  {
    std::string lines;
    for (std::size_t i = history.size() - std::min(iCount, history.size()); i < history.size(); ++i)
      lines += "  " + history[i] + "\n";
    return lines;
  }

  // ---- Crashes ----

  /// Writes to the error output as a signal handler may: no allocation, since the heap may be what broke.
  static void Write(std::string_view iText)
  {
    [[maybe_unused]] const auto written = write(STDERR_FILENO, iText.data(), iText.size());
  }
  static void Write(unsigned long iNumber)
  {
    char digits[24];
    char* pFirst = std::end(digits);
    do *--pFirst = static_cast<char>('0' + iNumber % 10);
    while (iNumber /= 10);
    Write(std::string_view(pFirst, std::end(digits)));
  }

  /// A crash reports the seed and the last steps on its way out, once.
  static void ReportCrash(int iSignal)
  {
    const EveryEditFuzz* pRun = std::exchange(pRunning, nullptr);
    if (!pRun) return;
    Write("CRASH at seed ");
    Write(pRun->seed);
    Write(", step ");
    Write(pRun->step);
    if (iSignal) {
      Write(", signal ");
      Write(static_cast<unsigned long>(iSignal));
    }
    Write("; the last steps (ZOR_FUZZ_SEED=");
    Write(pRun->seed);
    Write(" replays them):\n");
    const std::vector<std::string>& history = pRun->history;
    for (std::size_t i = history.size() - std::min<std::size_t>(40, history.size()); i < history.size(); ++i) {
      Write("  ");
      Write(history[i]);
      Write("\n");
    }
    Write("  step ");
    Write(pRun->step);
    Write(": ");
    Write(pRun->running);
    Write("\n");
  }

  static constexpr int crashSignals[] = {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL, SIGTERM};
  static inline struct sigaction previousActions[std::size(crashSignals)];

  /// Reports, then hands the signal to the handler that was there before, a sanitizer's for one: a fault comes again
  /// once this returns, and another signal is raised again.
  static void OnSignal(int iSignal, siginfo_t* ipInfo, void*)
  {
    ReportCrash(iSignal);
    RestoreSignals();
    if (ipInfo->si_code <= 0 || iSignal == SIGABRT || iSignal == SIGTERM) raise(iSignal);
  }

  /// On a stack of its own when none is set, so that an overflow of the stack is reported too.
  static void CatchSignals()
  {
    static char altStack[1 << 16];
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
      const stack_t own{.ss_sp = altStack, .ss_flags = 0, .ss_size = sizeof altStack};
      sigaltstack(&own, nullptr);
    }
    struct sigaction action {};
    action.sa_sigaction = OnSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(crashSignals); ++i) sigaction(crashSignals[i], &action, &previousActions[i]);
  }

  static void RestoreSignals()
  {
    for (std::size_t i = 0; i < std::size(crashSignals); ++i) sigaction(crashSignals[i], &previousActions[i], nullptr);
  }

  // ---- The run ----

  /// Steps until that many edits are made; replays and reloads come between them.
  void Run(unsigned long iEdits)
  {
    for (unsigned long made = 0; made < iEdits && !Stopped();) {
      step = history.size() + 1;
      running = "(drawn)";
      bool bEdit = false;
      const std::string text = Step(bEdit);
      made += bEdit;
      history.push_back("step " + std::to_string(step) + ": " + text);
      if (Stopped()) break;
      running = "the reads after it";
      Look();
      if (const std::string problem = LegacyHoseProblem(); !problem.empty()) Violation(text, problem);
      // Once in four steps, to save time: the description costs the most of a step.
      if (step % 4 != 0) continue;
      if (const std::string model = Describe(); model != current.model)
        Violation(text,
                  "reading the model leaves it as it is, but it changed:\n" + ModelDifference(current.model, model));
    }
    step = history.size() + 1;
  }

  struct Count {
    unsigned long drawn = 0, failed = 0, faulted = 0;
  };

  unsigned long seed = GetParam();
  std::mt19937 random{static_cast<std::mt19937::result_type>(seed)};
  Choice choice{random};
  std::optional<Plant> plant;
  std::vector<Edit> edits;
  ZOROmxSR<ZORIEbmRoutingElement> stale, foreign;
  State current;
  /// The model before and after each command on the journal's two stacks, the latest last.
  std::vector<std::pair<State, State>> toUndo, toRedo;
  std::vector<std::string> history;
  /// The step that runs, from 1; the one after the last once the run is over.
  std::size_t step = 1;
  std::string note, running;
  std::map<std::string, Count> counts;
  unsigned long violations = 0;
  const bool bKeepGoing = FromEnvironment("ZOR_FUZZ_KEEP_GOING", 0);
  static inline EveryEditFuzz* pRunning = nullptr;
};

/// The seed of ZOR_FUZZ_SEED alone, or a few. Each of 1, 2 and 3 meets a store whose erasure would go unjournalled, and
/// a branch whose list of control points an undo would leave stale.
std::vector<unsigned long> Seeds()
{
  if (const unsigned long seed = FromEnvironment("ZOR_FUZZ_SEED", 0)) return {seed};
  return {1, 2, 3, 31};
}

/// Makes ZOR_FUZZ_EDITS edits (150 unless set), with replays and reloads between them, then undoes every command back
/// to the plant as it was made. Prints the count of each kind of step: drawn, failed, with a fault that fired.
TEST_P(EveryEditFuzz, EveryStepKeepsTheModelThatUndoRedoCancelAndReloadPromise)
{
  plant.emplace();
  const ZOROmxList<ZORIEbmRoutingElement> lForeign = Hose{"foreign", plant->legacy, plant->foreignBranch}.Elements();
  foreign = lForeign.IsEmpty() ? nullptr : lForeign.First();
  for (const Edit& edit : UndoTable()) edits.push_back(edit);
  for (Edit& edit : OwnEdits()) edits.push_back(std::move(edit));
  current = Now();
  const State first = current;
  pRunning = this;
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback([] { ReportCrash(0); });
  CatchSignals();
  Run(FromEnvironment("ZOR_FUZZ_EDITS", 150));
  if (!violations) {
    running = "undoing every command";
    while (ZORUndoJournal::Undo()) {
    }
    Expect(Now(), first, "all undone", "undoing every command gives the plant as it was made");
  }
  RestoreSignals();
  pRunning = nullptr;
  std::string line;
  for (const auto& [name, count] : counts)
    line += ZORFormat(" %s=%lu/%lu/%lu", name.c_str(), count.drawn, count.failed, count.faulted);
  std::printf("random edits: seed %lu, %zu steps; each kind drawn/failed/faulted:%s\n", seed, history.size(),
              line.c_str());
  // For what fails after the run, as an object left alive.
  if (!violations) std::printf("The steps (ZOR_FUZZ_SEED=%lu replays them):\n%s", seed, Steps(history.size()).c_str());
}

INSTANTIATE_TEST_SUITE_P(Seeds, EveryEditFuzz, testing::ValuesIn(Seeds()),
                         [](const testing::TestParamInfo<unsigned long>& iInfo) {
                           return "Seed" + std::to_string(iInfo.param);
                         });

} // namespace
