#include "ZORBuilderRoutes.h"

#include "ZORBuilderFactory.h"
#include "ZORBuilderFeatures.h"
#include "ZORIL3dRoute.h"
#include "ZORIL3gGeomRoute.h"
#include "ZORMainSweep.h"

namespace builder {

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

} // namespace builder
