/*
 * Answers what type a published port has, who owns it, and which point and directions a constraint
 * on it uses. ReadPortGeometry collects the port, its owner and the layout port behind it, and
 * both GetType and GetConstraintElements build on that. GetType works the type out through
 * m_ComputeType and keeps a successful answer in m_type, so later calls skip the work. Errors that
 * the platform throws are turned into E_FAIL at the public methods. The setters and the node
 * queries at the end answer E_NOTIMPL.
 */
#include "ZOREFluPortRef.h"

#include "ZORError.h"
#include "ZORFluPortServices.h"
#include "ZORIL3dPort.h"
#include "ZORIL3dRoute.h"
#include "ZORIPLMPort.h"
#include "ZORIPrdObject.h"
#include "ZORIYraBranchPortsMgr.h"
#include "ZORInstanceServices.h"
#include "ZORKelvoModule.h"
#include "ZORTrace.h"
#include "ZORYraPortServices.h"

ZOR_IMPLEMENT_EXTENSION(ZOREFluPortRef, ZORIFluPortRef, CodeExtension, "PCCMemQLMPort")
ZOR_ROW_BOA(ZOREFluPortRef, ZORIFluPortRef)

namespace {

/// What the answers of a real port start from: the port, its owner and the owner's layout geometry of it.
struct PortGeometry {
  ZORIPLMPort_var spPort;
  ZORBaseUnknown_var spOwner;
  ZORIPrdObject_var spProduct;
  ZORIL3dPort_var spLayoutPort;
};

// Fills the handles in a fixed order, because each lookup needs the one before: the port gives the
// owner, the owner as a product gives the geometry, and the geometry gives the layout port. S_OK
// therefore means that all four members are set; after E_FAIL some of them may still be null.
HRESULT ReadPortGeometry(const ZORBaseUnknown* ipPort, PortGeometry& oData)
{
  ZOR_TRACE_AS("ZOREFluPortRef::GetType");
  oData.spPort = ipPort;
  ZOR_RETURN_IF(!oData.spPort, E_FAIL);
  HRESULT hr = oData.spPort->GetOwner(oData.spOwner);
  ZOR_RETURN_IF(FAILED(hr) || !oData.spOwner, E_FAIL);
  oData.spProduct = oData.spOwner;
  ZOR_RETURN_IF(!oData.spProduct, E_FAIL);

  // A geometry handed back with a failure is still good to use.
  ZORBaseUnknown_var spGeometry;
  hr = ZORYraPortServices::GetPortGeometry(oData.spProduct, oData.spPort, spGeometry);
  ZOR_RETURN_IF(FAILED(hr) && !spGeometry, E_FAIL);
  oData.spLayoutPort = spGeometry;
  ZOR_RETURN_IF(!oData.spLayoutPort, E_FAIL);
  return S_OK;
}

// False also covers an owner without a branch port manager and a manager whose call fails, so such
// a port simply goes on to the next test in m_ComputeType.
bool IsListedBranchPort(const ZORBaseUnknown* ipProduct, const ZORBaseUnknown* ipPort)
{
  const ZOROmxQIPtr<ZORIYraBranchPortsMgr> qiManager(ipProduct);
  ZORListValZORBaseUnknown_var lPorts, lLayoutPorts;
  ZORListValZORMathPoint lPoints;
  // The three answers are parallel, so lists of different length are not used: 3 ports with 3
  // layout ports but 2 points give false, even if the port is among them.
  return qiManager && SUCCEEDED(qiManager->GetPorts(lPorts, lLayoutPorts, lPoints)) && !lPorts.IsEmpty() &&
         lPorts.Size() == lLayoutPorts.Size() && lPorts.Size() == lPoints.Size() && lPorts.Locate(ipPort);
}

/// True when the route services place the port at an end of a route.
bool SitsAtARouteEnd(const PortGeometry& iData)
{
  int index = -1;
  ZORISpecObject_var spNode;
  ZORBaseUnknown_var spNodeGeometry;
  // Only success matters here; the index and the node are dropped.
  return SUCCEEDED(ZORFluPortServices::GetExtremityNodeFromRouteExtremityPort(iData.spOwner, iData.spPort, index,
                                                                              spNode, spNodeGeometry));
}

} // namespace

// NoType in m_type means that the type is not known yet.
HRESULT ZOREFluPortRef::GetType(ZORFluGeomPortTypeEnum& oType)
{
  oType = NoType;
  if (m_type != NoType) {
    oType = static_cast<ZORFluGeomPortTypeEnum>(m_type);
    return S_OK;
  }
  try {
    HXMTkCompatCtx compatibility;
    ZOR_TRY(m_ComputeType(oType));
  } catch (const ZORError&) {
    oType = NoType;
    return E_FAIL;
  }
  // Reached only after a success, so a failure is not kept and the next call tries again.
  m_type = oType;
  return S_OK;
}

// The order of the cases matters: listed branch ports first, then the ports of a route, then those
// of a part.
HRESULT ZOREFluPortRef::m_ComputeType(ZORFluGeomPortTypeEnum& oType) const
{
  ZOR_TRACE_AS("ZOREFluPortRef::GetType");
  PortGeometry data;
  ZOR_TRY(ReadPortGeometry(this, data));

  // Has to come before the route case, which can only answer RouteStart or RouteEnd and would fail
  // or mislabel a route's own branch port.
  if (IsListedBranchPort(data.spProduct, data.spPort)) {
    oType = BranchPort;
    return S_OK;
  }

  if (const ZORIL3dRoute_var spRoute = data.spOwner) {
    int count = 0;
    HRESULT hr = spRoute->GetNumberOfNodes(count);
    ZOR_RETURN_IF(FAILED(hr), E_FAIL);
    // With no node or a single one, start and end cannot be told apart, so the port counts as the
    // start and no node is looked up.
    if (count <= 1) {
      oType = RouteStart;
      return S_OK;
    }
    int index = -1;
    ZORISpecObject_var spNode;
    ZORBaseUnknown_var spNodeGeometry;
    hr = ZORFluPortServices::GetExtremityNodeFromRouteExtremityPort(data.spOwner, data.spPort, index, spNode,
                                                                    spNodeGeometry);
    ZOR_RETURN_IF(FAILED(hr) || index < 1 || index > count, E_FAIL);
    // On a route of 5 nodes, index 1 gives RouteStart and 5 gives RouteEnd, while 3 is a valid
    // node but no end and fails.
    ZOR_RETURN_IF(index != 1 && index != count, E_FAIL);
    oType = index == 1 ? RouteStart : RouteEnd;
    return S_OK;
  }

  // The owner's route may be what could not be had: a port at a route's end is no part's port, and its type is not
  // to be worked out, nor kept, until the route answers.
  ZOR_RETURN_IF(SitsAtARouteEnd(data), E_FAIL);
  int kind = ZORL3dPortKind::None;
  const HRESULT hr = data.spLayoutPort->GetPortType(kind);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  // A layout kind without a matching type comes back empty and fails, so it never reaches the
  // cache.
  const std::optional<ZORFluGeomPortTypeEnum> type = ZORInstanceServices::PortTypeOf(kind);
  ZOR_RETURN_IF(!type, E_FAIL);
  oType = *type;
  return S_OK;
}

HRESULT ZOREFluPortRef::GetOwner(ZORBaseUnknown*& opOwner)
{
  opOwner = nullptr;
  try {
    HXMTkCompatCtx compatibility;
    const ZORIPLMPort_var spPort(this);
    ZOR_RETURN_IF(!spPort, E_FAIL);
    ZORBaseUnknown_var spOwner;
    const HRESULT hr = spPort->GetOwner(spOwner);
    ZOR_RETURN_IF(FAILED(hr) || !spOwner, E_FAIL);
    // Detach passes the reference to the caller, who has to release it.
    opOwner = spOwner.Detach();
  } catch (const ZORError&) {
    return E_FAIL;
  }
  return S_OK;
}

// The three pointers must come in null. On success each holds an object made with new, which
// belongs to the caller: the position, the direction and the up direction of the layout port.
HRESULT ZOREFluPortRef::GetConstraintElements(ZORMathPoint*& opPoint, ZORMathVector*& opFirst, ZORMathVector*& opSecond)
{
  ZOR_RETURN_IF(opPoint || opFirst || opSecond, E_INVALIDARG);
  try {
    HXMTkCompatCtx compatibility;
    PortGeometry data;
    ZOR_TRY(ReadPortGeometry(this, data));

    // The three calls share the frame of the owner that the first one settles.
    ZORBaseUnknown_var spContext;
    opPoint = new ZORMathPoint(0.0, 0.0, 0.0);
    HRESULT hr = data.spLayoutPort->GetPosition(data.spOwner, *opPoint, spContext);
    ZOR_RETURN_IF(FAILED(hr), E_FAIL);
    ZORMathVector direction, up;
    hr = data.spLayoutPort->GetDirection(data.spOwner, direction, spContext);
    ZOR_RETURN_IF(FAILED(hr), E_FAIL);
    opFirst = new ZORMathVector(direction);
    hr = data.spLayoutPort->GetUpDirection(data.spOwner, up, spContext);
    ZOR_RETURN_IF(FAILED(hr), E_FAIL);
    opSecond = new ZORMathVector(up);
  } catch (const ZORError&) {
    return E_FAIL;
  }
  return S_OK;
}

HRESULT ZOREFluPortRef::Set(ZORBaseUnknown*, ZORBaseUnknown*, ZORBaseUnknown*)
{
  return E_NOTIMPL;
}

HRESULT ZOREFluPortRef::Set(ZORBaseUnknown*, int)
{
  return E_NOTIMPL;
}

HRESULT ZOREFluPortRef::Set(ZORBaseUnknown*, ZORBaseUnknown*)
{
  return E_NOTIMPL;
}

HRESULT ZOREFluPortRef::GetExtremityRep(ZORBaseUnknown*&)
{
  return E_NOTIMPL;
}

HRESULT ZOREFluPortRef::GetIndexOfInteriorNode(int&)
{
  return E_NOTIMPL;
}
