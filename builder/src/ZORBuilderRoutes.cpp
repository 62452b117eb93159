/*
 * Builds routes and the ports and points that belong to them. RigidRoute creates a product, fills
 * its container with a sweep along the given nodes, and exposes both ends as ports. The other
 * functions work on existing routes: they fetch or replace nodes, define ports on axis systems,
 * and create points relative to ports, directions or other points. SweepOf lets the point
 * functions take either a layout route or its sweep. Missing interfaces and failed calls are
 * reported through Check.
 */
#include "ZORBuilderRoutes.h"

#include "ZORBuilderFactory.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderLinks.h"
#include "ZORCurvePoints.h"
#include "ZORIL3dRoute.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORIL3gGeomRoute.h"
#include "ZORIL3gGeometricServices.h"
#include "ZORIPLMPort.h"
#include "ZORIYraObject.h"
#include "ZORMainSweep.h"
#include "ZORYraPLMServices.h"
#include "ZORYraPortServices.h"

namespace builder {

// The order matters: the sweep becomes the current feature, receives its curve, and the curve its
// nodes; then come the bend radius, the creation of the swept shape and the update. The ports come
// last, because they need the ends of the finished sweep.
Occurrence RigidRoute(const ZORBaseUnknown* ipFather, const ZORUnicodeString& iuType, const ZORUnicodeString& iuName,
                      const ZORListValZORMathPoint& ilNodes, double idBendRadius,
                      const ZORMathTransformation& iPosition)
{
  const Occurrence spRoute = FactoryProduct(ipFather, iuType, iuName, iPosition);
  ZORFeatureContainer& container = *ZORFeatureContainer::Of(ContainerOf(spRoute));
  const auto srSweep = container.Create<ZORMainSweep>(&container.Part());
  srSweep->SetName(ZORMainSweepType);
  ZORFeature::As<ZORIPrtManagement>(&container.Part())->SetCurrentFeature(srSweep);
  const auto srCurve = ZORCreateCanonicCurve(container, true);
  srSweep->SetCurve(*srCurve);
  for (const ZORMathPoint& node : ilNodes) Check(ZORIGSMSpline_var(srCurve)->Add(Point(srSweep, node)), "a node");
  Check(ZOROmxQIPtr<ZORIL3gGeomRoute>(srSweep)->SetGlobalBendRadius(idBendRadius), "a bend radius");
  Check(ZORL3gCreateSweep(srSweep), "a sweep");
  srSweep->Update();

  // The text before the first underscore names the application's port type: "Piping_Rigid_Pipe"
  // gives "Piping", hence "Piping_Extremity_Port".
  const ZORUnicodeString uBaseType = iuType.SubString(0, iuType.SearchSubString("_"));
  ZORISpecObject_var spStart;
  ZORISpecObject_var spEnd;
  Check(srSweep->GetPorts(spStart, spEnd), "the route's ends");
  Port(spRoute, uBaseType + "_Extremity_Port", "ExtremityPort1", spStart);
  Port(spRoute, uBaseType + "_Extremity_Port", "ExtremityPort2", spEnd);
  return spRoute;
}

ZORISpecObject_var NodeOf(const ZORBaseUnknown* ipRoute, int iIndex)
{
  const ZORIL3dRoute_var spRoute(ipRoute);
  Check(spRoute ? S_OK : E_NOINTERFACE, "a route");
  ZORISpecObject_var spNode;
  Check(spRoute->GetNode(iIndex, spNode), "a node");
  return spNode;
}

// Replaces a free node by a point that lies on the carrier's curve at the given length. The
// carrier must be a layout route whose geometry is a main sweep.
ZORISpecObject_var NodeOnCurve(const ZORBaseUnknown* ipRoute, int iIndex, const ZORBaseUnknown* ipCarrier,
                               double idLength)
{
  ZORBaseUnknown_var spSweep;
  const ZORIL3dRoute_var spCarrier(ipCarrier);
  Check(spCarrier ? spCarrier->GetGeomRoute(spSweep) : E_NOINTERFACE, "the carrier's sweep");
  const ZORMainSweep* pSweep = ZORFeature::As<ZORMainSweep>(spSweep);
  Check(pSweep ? S_OK : E_NOINTERFACE, "the carrier's main sweep");
  // The curve is imported into the route first, so the new point, created in the route's own
  // container, rests on a curve found there and linked to the carrier.
  const ZORBaseUnknown_var spCurve = Import(pSweep->GetCurve(), ipCarrier, ipRoute);
  ZORFeatureContainer& container = *ZORFeatureContainer::Of(ContainerOf(ipRoute));
  const auto srPoint = container.Create<ZORPointOnCurve>(&container.Part());
  srPoint->Define(spCurve, nullptr, idLength);
  // The point is computed before any node is touched, so a length that gives no point is noticed
  // while the route still has its old node.
  Check(srPoint->TryUpdate() ? S_OK : E_FAIL, "a point on the curve");
  const ZORIL3dRoute_var spRoute(ipRoute);
  // Removing and adding at the same index keeps the number of nodes and the place of the later
  // ones. With four nodes, replacing one goes from four to three and back to four.
  Check(spRoute ? spRoute->RemovePoint(iIndex) : E_NOINTERFACE, "a free node");
  Check(spRoute->AddPoint(ZORISpecObject_var(srPoint), iIndex), "the node on the curve");
  return ZORISpecObject_var(srPoint);
}

namespace {

/// The main sweep of a layout route, or the sweep itself.
ZORISpecObject_var SweepOf(const ZORBaseUnknown* ipRoute)
{
  // Starts as the object itself and is overwritten only when that object is a layout route, so a
  // sweep passes straight through. The cast is there because the variable takes a non-const
  // pointer.
  ZORBaseUnknown_var spSweep(const_cast<ZORBaseUnknown*>(ipRoute));
  if (const ZORIL3dRoute_var spRoute(ipRoute); spRoute) Check(spRoute->GetGeomRoute(spSweep), "a route's sweep");
  const ZORISpecObject_var spFeature(spSweep);
  Check(spFeature ? S_OK : E_NOINTERFACE, "a route's sweep");
  return spFeature;
}

// Turns an object into a feature or reports it under the caller's own text, so that each argument
// of a point function can be told apart in a failure.
ZORISpecObject_var FeatureOf(const ZORBaseUnknown* ipObject, const char* iWhat)
{
  const ZORISpecObject_var spFeature(ipObject);
  Check(spFeature ? S_OK : E_NOINTERFACE, iWhat);
  return spFeature;
}

} // namespace

ZORBaseUnknown_var LayoutPort(const ZORBaseUnknown* ipProduct, const ZORUnicodeString& iuType,
                              const ZORUnicodeString& iuName, const ZORMathAxis& iAxis, int iKind, bool ibReversed)
{
  const ZORISpecObject_var spAxis = AxisSystem(ContainerOf(ipProduct), iAxis);
  // The axis system is made into a layout port before the product exposes it, so the product port
  // refers to geometry that already carries its kind and direction.
  Check(ZORL3dDefinePort(spAxis, iKind, nullptr, ibReversed), "a layout port");
  return Port(ipProduct, iuType, iuName, spAxis);
}

ZORBaseUnknown_var TwoPointPort(const ZORBaseUnknown* ipProduct, const ZORUnicodeString& iuType,
                                const ZORUnicodeString& iuName, const ZORMathAxis& iAxis, const ZORMathPoint& iOffset,
                                int iKind, bool ibReversed)
{
  const ZORISpecObject_var spAxis = AxisSystem(ContainerOf(ipProduct), iAxis);
  // The offset becomes a point feature in the product's own container and fills the argument that
  // LayoutPort leaves null.
  Check(ZORL3dDefinePort(spAxis, iKind, Point(ContainerOf(ipProduct), iOffset), ibReversed), "a two-point port");
  return Port(ipProduct, iuType, iuName, spAxis);
}

// Goes from the product port to its geometry and asks that for the position, so it works only for
// ports whose geometry is a layout port, such as those LayoutPort defines.
ZORMathPoint PortPositionOf(const ZORBaseUnknown* ipProduct, const ZORBaseUnknown* ipPort)
{
  ZORBaseUnknown_var spGeometry;
  Check(ZORYraPortServices::GetPortGeometry(ipProduct, ZORIPLMPort_var(ipPort), spGeometry), "a port's geometry");
  const ZORIL3dPort_var spLayoutPort(spGeometry);
  ZORMathPoint position;
  ZORBaseUnknown_var spContext = ZORReferenceOf(ipProduct);
  Check(spLayoutPort ? spLayoutPort->GetPosition(ipProduct, position, spContext) : E_NOINTERFACE, "a port's position");
  return position;
}

ZORISpecObject_var PortPoint(const ZORBaseUnknown* ipRoute, const ZORBaseUnknown* ipPortAxis,
                             const ZORMathVector& iOffsets)
{
  ZOROmxSR<ZORISpecObject> srPoint;
  Check(ZORL3gCreatePortPoint(SweepOf(ipRoute), {iOffsets.GetX(), iOffsets.GetY(), iOffsets.GetZ()},
                              FeatureOf(ipPortAxis, "a port's axis system"), srPoint),
        "a port point");
  return srPoint.Get();
}

ZORISpecObject_var DirectionalPoint(const ZORBaseUnknown* ipRoute, const ZORBaseUnknown* ipReference,
                                    const ZORBaseUnknown* ipDirection, double idLength, bool ibReversed)
{
  ZOROmxSR<ZORIL3gGeometricServices> srServices;
  Check(ZORL3gServicesFactory::CreateZORIL3gGeometricServices(srServices), "the geometric services");
  ZOROmxSR<ZORISpecObject> srPoint;
  Check(srServices->CreateDirectionalPoint(SweepOf(ipRoute), FeatureOf(ipReference, "a reference point"),
                                           FeatureOf(ipDirection, "a direction"), idLength, srPoint, ibReversed, 1),
        "a directional point");
  return srPoint.Get();
}

// Takes no route, unlike the two functions above: the reference point alone tells where the new
// point goes.
ZORISpecObject_var ParallelPoint(const ZORBaseUnknown* ipReference, const ZORMathVector& iOffset)
{
  ZOROmxSR<ZORISpecObject> srPoint;
  Check(ZORL3gCreateParallelPoint(FeatureOf(ipReference, "a reference point"), iOffset, srPoint), "a parallel point");
  return srPoint.Get();
}

ZORIFluFlexibleRouteReference_var FlexibleRoute(const ZORBaseUnknown* ipHose)
{
  // The route is an extension of the hose's reference, so the reference is looked up first.
  // SplitMergeManager makes no such step and must be given the reference itself.
  const ZORIFluFlexibleRouteReference_var spRoute =
      ZORApplExtensionOf<ZORIFluFlexibleRouteReference>(ZORReferenceOf(ipHose));
  Check(spRoute ? S_OK : E_NOINTERFACE, "a flexible route");
  return spRoute;
}

ZOROmxQIPtr<ZORIFlexSliceSplitMergeManager> SplitMergeManager(const ZORBaseUnknown* ipRouteReference)
{
  const ZOROmxQIPtr<ZORIFlexSliceSplitMergeManager> qiManager(ipRouteReference);
  Check(qiManager ? S_OK : E_NOINTERFACE, "a split/merge manager");
  return qiManager;
}

} // namespace builder
