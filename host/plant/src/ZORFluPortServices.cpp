#include "ZORFluPortServices.h"

#include "ZORIEngSweep.h"
#include "ZORIL3dRoute.h"
#include "ZORImport.h"
#include "ZORYraPortServices.h"

namespace {

/// The route's ends: the number of nodes, and the geometry of the ports at its first and last.
struct Ends {
  int count = 0;
  ZORISpecObject_var start;
  ZORISpecObject_var end;
};

HRESULT ReadEnds(const ZORIL3dRoute* ipRoute, Ends& oEnds)
{
  ZORBaseUnknown_var spGeomRoute;
  ZOR_TRY(ipRoute->GetNumberOfNodes(oEnds.count));
  ZOR_TRY(ipRoute->GetGeomRoute(spGeomRoute));
  const ZOROmxQIPtr<ZORIEngSweep> qiSweep(spGeomRoute);
  return qiSweep && oEnds.count > 0 ? qiSweep->GetPorts(oEnds.start, oEnds.end) : E_FAIL;
}

} // namespace

HRESULT ZORFluPortServices::GetExtremityNodeFromRouteExtremityPort(const ZORBaseUnknown* ipRoute,
                                                                   const ZORBaseUnknown* ipPort, int& oIndex,
                                                                   ZORISpecObject_var& ospNode,
                                                                   ZORBaseUnknown_var& ospGeometry)
{
  oIndex = -1;
  ospNode.Reset();
  ospGeometry.Reset();
  const ZORIL3dRoute_var spRoute(ipRoute);
  const ZORIPLMPort_var spPort(ipPort);
  Ends ends;
  if (!spRoute || !spPort || FAILED(ReadEnds(spRoute, ends))) return E_FAIL;
  ZOR_TRY(ZORYraPortServices::GetPortGeometry(ipRoute, spPort, ospGeometry));

  oIndex = ospGeometry == ends.start ? 1 : ospGeometry == ends.end ? ends.count : -1;
  if (oIndex < 1) return E_FAIL;
  return spRoute->GetNode(oIndex, ospNode);
}

HRESULT ZORFluPortServices::GetExtremityPortFromRouteExtremityNode(const ZORBaseUnknown* ipRoute,
                                                                   const ZORBaseUnknown* ipNode,
                                                                   ZORBaseUnknown_var& ospPort)
{
  ospPort.Reset();
  const ZORIL3dRoute_var spRoute(ipRoute);
  Ends ends;
  int index = 0;
  if (!spRoute || FAILED(ReadEnds(spRoute, ends)) || FAILED(spRoute->LocateNode(ipNode, index))) return E_FAIL;
  if (index != 1 && index != ends.count) return E_FAIL;
  ZOROmxSR<ZORIPLMPort> srPort;
  ZOR_TRY(ZORYraPortServices::GetPortByGeometry(index == 1 ? ends.start : ends.end, srPort));
  ospPort = srPort;
  return S_OK;
}

HRESULT ZORFluPortServices::BreakLink(const ZORBaseUnknown* ipImport)
{
  return ZORBreakLink(ipImport);
}
