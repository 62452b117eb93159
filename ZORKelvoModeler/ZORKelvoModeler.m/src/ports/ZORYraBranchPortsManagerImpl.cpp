/*
 * Lists, publishes, looks up and removes the ports that stand on the branches of a rigid route.
 * The publishing overloads differ only in how the factory builds the geometry; m_Publish does the
 * rest, from choosing the id to creating the port on the branch's last element. Lookup runs the
 * other way, from a port to its axis system and from there to the set and elements of its branch.
 * The class declares no data members, so methods that need the route or the product find them anew
 * through m_GetGeomRoute and m_GetProduct.
 */
#include "ZORYraBranchPortsManagerImpl.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORBranchPortId.h"
#include "ZORError.h"
#include "ZORIGSMShapes.h"
#include "ZORIL3dPort.h"
#include "ZORIL3dRoute.h"
#include "ZORIL3gFactory.h"
#include "ZORIL3gGeomBranch.h"
#include "ZORIPLMNavigation.h"
#include "ZORIPLMPort.h"
#include "ZORIRepresentation.h"
#include "ZORIYraAppObject.h"
#include "ZORIYraPhysReference.h"
#include "ZORIYraPort.h"
#include "ZORIYraPorts.h"
#include "ZORKelvoModule.h"
#include "ZORTrace.h"
#include "ZORYraExtServices.h"
#include "ZORYraGeometryServices.h"
#include "ZORYraPartServices.h"
#include "ZORYraPortServices.h"

ZOR_IMPLEMENT_EXTENSION(ZORYraBranchPortsManagerImpl, ZORIYraBranchPortsMgr, CodeExtension, "PCCMemQLMReference",
                        "PCCMemPipRigidPipe", "PCCMemPiping_Rigid_Pipe", "PCCMemHVACRigidDuct", "PCCMemHVAC_Rigid_Duct",
                        "PCCMemRwyTray", "PCCMemRaceway_Tray")
ZOR_ROW_BOA(ZORYraBranchPortsManagerImpl, ZORIYraBranchPortsMgr)

namespace {

/// The geometry of a port when it is a branch's axis system, else null.
ZORISpecObject_var BranchAxisOf(const ZORIPrdObject* ipProduct, const ZORIPLMPort* iPort)
{
  ZORBaseUnknown_var spGeometry;
  // The result need not be tested: a failed lookup leaves the geometry null, which then reads as
  // not being a branch.
  ZORYraPortServices::GetPortGeometry(ipProduct, iPort, spGeometry);
  const bool bBranch = spGeometry && spGeometry->GetImpl()->IsA() == std::string_view(ZORL3gBranchNames::AxisSystem);
  return bBranch ? ZORISpecObject_var(spGeometry) : nullptr;
}

} // namespace

HRESULT ZORYraBranchPortsManagerImpl::m_GetGeomRoute(ZOROmxSR<ZORIL3gGeomRoute>& osrRoute) const
{
  const ZORIL3dRoute_var spRoute(this);
  ZORBaseUnknown_var spGeometry;
  ZOR_RETURN_IF(!spRoute || FAILED(spRoute->GetGeomRoute(spGeometry)), E_FAIL);
  osrRoute = ZOROmxQIPtr<ZORIL3gGeomRoute>(spGeometry).Get();
  ZOR_RETURN_IF(!osrRoute, E_FAIL);
  return S_OK;
}

HRESULT ZORYraBranchPortsManagerImpl::m_GetProduct(ZOROmxSR<ZORIPrdObject>& osrProduct) const
{
  osrProduct = ZOROmxQIPtr<ZORIPrdObject>(this).Get();
  // The object itself is asked first, and its base object only when it does not answer as a
  // product.
  if (!osrProduct) ZORYraExtServices::QueryBaseObject(this, ZORIPrdObject::ClassId(), osrProduct.VoidOut());
  ZOR_RETURN_IF(!osrProduct, E_FAIL);
  return S_OK;
}

// Gathers the names of the product's ports, not just those on branches, so that the chosen id is
// compared with each of them. A port that cannot be named stops the search, because an id chosen
// without its name might be a duplicate.
HRESULT ZORYraBranchPortsManagerImpl::ComputeBranchPortId(const ZORIPrdObject* ipProduct,
                                                          const ZORUnicodeString& iuWantedId,
                                                          ZORUnicodeString& ouId) const
{
  ZOR_RETURN_IF(!ipProduct, E_FAIL);
  ZORListValZORBaseUnknown_var lPorts;
  ZOR_TRY(ZORYraPortServices::ListPorts(ipProduct, lPorts));
  ZORListValZORUnicodeString lNames;
  for (const ZORBaseUnknown_var& spPort : lPorts) {
    const ZORIPLMPort_var spPLMPort(spPort);
    ZOR_RETURN_IF(!spPLMPort, E_FAIL);
    ZORUnicodeString uName;
    ZOR_TRY(spPLMPort->GetName(uName));
    lNames.Append(uName);
  }
  return ZORChooseBranchPortId(lNames, iuWantedId, ouId);
}

HRESULT ZORYraBranchPortsManagerImpl::GetNewDefaultPortName(ZORUnicodeString& ouName)
{
  ouName.Clear();
  ZOROmxSR<ZORIPrdObject> srProduct;
  ZOR_TRY(m_GetProduct(srProduct));
  ZORUnicodeString uId;
  // No id is reserved by this: until a port is published, a further call chooses from the same
  // names. On failure the name stays empty, as it was cleared at the start.
  ZOR_TRY(ComputeBranchPortId(srProduct, "", uId));
  ouName = uId;
  return S_OK;
}

HRESULT ZORYraBranchPortsManagerImpl::PublishPipeBranchGeometryUnderPipeRepRef(
    const ZORBaseUnknown* ipContext, ZOROmxSR<ZORIYraPort>& oPort, ZORUnicodeString iuApplication,
    ZORUnicodeString iPortId, const ZORBaseUnknown* ipNode, int iSense, const ZORMathVector* ipDirection,
    double idCurveOffset)
{
  // Capturing by reference holds because m_Publish runs the callback before it returns and does
  // not keep it.
  return m_Publish(oPort, iuApplication, iPortId, [&](ZORIL3gFactory& iFactory, ZORIL3gGeomRoute* ipRoute, auto& osr) {
    return iFactory.CreateBranch(iuApplication, ipRoute, ipNode, iSense, ipDirection, idCurveOffset, osr, ipContext);
  });
}

HRESULT ZORYraBranchPortsManagerImpl::PublishPipeBranchGeometryUnderPipeRepRef(
    const ZORBaseUnknown* ipContext, ZOROmxSR<ZORIYraPort>& oPort, ZORUnicodeString iuApplication,
    ZORUnicodeString iPortId, const ZORBaseUnknown* ipNode, int iSense, const ZORMathVector* ipDirection,
    double idCurveOffset, bool ibSquare)
{
  return m_Publish(oPort, iuApplication, iPortId, [&](ZORIL3gFactory& iFactory, ZORIL3gGeomRoute* ipRoute, auto& osr) {
    return iFactory.CreateBranch(iuApplication, ipRoute, ipNode, iSense, ipDirection, idCurveOffset, ibSquare, osr,
                                 ipContext);
  });
}

HRESULT ZORYraBranchPortsManagerImpl::PublishPipeBranchGeometryUnderPipeRepRef(
    const ZORBaseUnknown* ipContext, ZOROmxSR<ZORIYraPort>& oPort, ZORUnicodeString iuApplication,
    ZORUnicodeString iPortId, bool ibAfter, const ZORMathVector* ipDirection, int iNode, const double* ipdAngle,
    double idOffsetLength)
{
  // m_Publish makes the same test, but here it comes before the route's nodes are read for a call
  // that would be refused anyway.
  ZOR_RETURN_IF(oPort, E_FAIL);
  ZOROmxSR<ZORIL3gGeomRoute> srRoute;
  ZOR_TRY(m_GetGeomRoute(srRoute));
  ZORMathPoint point;
  ZOR_TRY(m_FindBranchPoint(srRoute, ibAfter, iNode, point));
  return m_Publish(oPort, iuApplication, iPortId, [&](ZORIL3gFactory& iFactory, ZORIL3gGeomRoute* ipRoute, auto& osr) {
    return iFactory.CreateBranchAtNode(iuApplication, ipRoute, point, ipDirection, iNode, ipdAngle, ibAfter,
                                       idOffsetLength, osr, ipContext);
  });
}

// Finds the point where a branch beside node iNode starts: the start of the straight part after
// the node, or the end of the straight part before it. The result is in the route's local
// coordinates.
HRESULT ZORYraBranchPortsManagerImpl::m_FindBranchPoint(ZORIL3gGeomRoute* ipRoute, bool ibAfter, int iNode,
                                                        ZORMathPoint& oPoint) const
{
  const ZORIL3dRoute_var spRoute(this);
  ZOR_RETURN_IF(!spRoute || !ipRoute, E_FAIL);

  // All three nodes are read whichever side is asked, so that a branch is never made at an end.
  HRESULT hr = S_OK;
  ZORMathPoint places[3];
  for (int i = 0; i < 3; ++i) {
    ZORISpecObject_var spNode;
    // For iNode 3 this reads nodes 2, 3 and 4. A failure is noted and reported after the loop.
    const int index = iNode - 1 + i;
    if (FAILED(spRoute->GetNode(index, spNode)) ||
        FAILED(ZORYraGeometryServices::GetMathPoint(spNode, places[i], i == 2 ? spRoute.Get() : nullptr)))
      hr = E_FAIL;
  }
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);

  // The midpoint merely tells GetStraightPart which stretch is meant. With iNode 3 it lies halfway
  // between nodes 3 and 4 when ibAfter is set, else halfway between nodes 2 and 3.
  const ZORMathPoint middle =
      ibAfter ? places[1] + (places[2] - places[1]) * 0.5 : places[0] + (places[1] - places[0]) * 0.5;
  int segment = 0;
  ZORMathPoint start;
  ZORMathPoint end;
  ZOR_RETURN_IF(FAILED(spRoute->GetStraightPart(spRoute, middle, segment, start, end)), E_FAIL);
  return ZORYraGeometryServices::ConvertGlobalToLocal(ibAfter ? start : end, spRoute, oPoint);
}

// Runs the steps common to the publishing overloads: choose an id, let iMake build the branch,
// then create an application port on it. The caller must pass a null oPort, and it is set only
// once the new port has been found.
HRESULT ZORYraBranchPortsManagerImpl::m_Publish(ZOROmxSR<ZORIYraPort>& oPort, const ZORUnicodeString& iuApplication,
                                                const ZORUnicodeString& iPortId, const MakeGeometry& iMake)
{
  ZOR_RETURN_IF(oPort, E_FAIL);
  ZOROmxSR<ZORIL3gGeomRoute> srRoute;
  ZOROmxSR<ZORIPrdObject> srProduct;
  ZOR_TRY(m_GetGeomRoute(srRoute));
  ZOR_TRY(m_GetProduct(srProduct));
  // The id comes first, so that a refused one leaves no geometry behind.
  ZORUnicodeString uId;
  ZOR_TRY(ComputeBranchPortId(srProduct, iPortId, uId));

  const ZORISpecObject_var spRoute(srRoute);
  // The factory is the container of the route's own feature, so the branch is built where the
  // route's geometry lives. Without a factory srBranch stays null and the test below returns
  // E_FAIL.
  const ZOROmxQIPtr<ZORIL3gFactory> qiFactory(spRoute ? ZORBaseUnknown_var(spRoute->GetFeatContainer()) : nullptr);
  ZOROmxSR<ZORIL3gGeomBranch> srBranch;
  if (qiFactory) ZOR_TRY(iMake(*qiFactory, srRoute, srBranch));
  ZOR_RETURN_IF(!srBranch, E_FAIL);

  // From here on geometry exists. The steps run in a lambda so that each early return ends up in
  // hr and passes through the cleanup below instead of leaving the method.
  const HRESULT hr = [&] {
    ZOROmxSR<ZORIPsiRepresentationReference> srRepresentation;
    ZOROmxSR<ZORIPrdRepInstance> srInstance;
    const ZOROmxQIPtr<ZORIYraPhysReference> qiPhysical(srProduct);
    ZOR_RETURN_IF(!qiPhysical || FAILED(qiPhysical->GetRepresentationByName("", srRepresentation, srInstance)) ||
                      !srInstance,
                  E_FAIL);
    ZORListValZORISpecObject_var lElements;
    srBranch->ListElements(lElements);
    // The port is tied to the last element of the branch. BranchAxisOf later knows a branch port
    // by the type of this geometry, so the factory has to leave the axis system last.
    const ZOROmxQIPtr<ZORILinkableObject> qiGeometry(lElements.IsEmpty() ? nullptr : lElements.Last().Get());
    const auto srDescriptor = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(
        {}, ZOROmxQIPtr<ZORIPLMComponent>(srInstance).Get(), qiGeometry.Get());
    ZOR_RETURN_IF(!qiGeometry || !srDescriptor, E_FAIL);

    const ZOROmxQIPtr<ZORIYraPorts> qiPorts(srProduct);
    ZOR_RETURN_IF(!qiPorts, E_FAIL);
    ZOROmxSR<ZORIYraAppObject> srAppPort;
    ZOR_TRY(qiPorts->CreateAppPortOfType(iuApplication, uId, srDescriptor, srAppPort));
    ZOROmxSR<ZORIYraPort> srPort;
    // CreateAppPortOfType gives the application's view of the port; the caller wants the port
    // itself, which is its base object.
    ZOR_TRY(ZORYraExtServices::QueryBaseObject(srAppPort, ZORIYraPort::ClassId(), srPort.VoidOut()));
    ZOR_RETURN_IF(!srPort, E_FAIL);
    oPort = srPort;
    return S_OK;
  }();
  // A branch that did not become a port would be geometry that nothing can reach.
  if (FAILED(hr)) ZORYraPartServices::RemovePartFeature(srBranch);
  return hr;
}

// Goes from a port to its axis system and then to the geometry set that holds it. A port that is
// not on a branch fails here, which is how GetPortGeometry, RemovePort and SetBranchOffsetLength
// refuse other ports.
HRESULT ZORYraBranchPortsManagerImpl::m_GetBranchOfPort(const ZORBaseUnknown* iPort, ZORIL3gGeomRoute* ipRoute,
                                                        const ZORIPrdObject* ipProduct, ZORISpecObject_var& ospSet,
                                                        ZORListValZORISpecObject_var& olElements) const
{
  const ZORIPLMPort_var spPort(iPort);
  ZOR_RETURN_IF(!spPort, E_FAIL);
  ZORUnicodeString uName;
  ZOR_TRY(spPort->GetName(uName));
  const ZORISpecObject_var spAxis = BranchAxisOf(ipProduct, spPort);
  ZOR_RETURN_IF(!spAxis, E_FAIL);
  ZOR_TRY(ZORL3gFeatureServices::GetBranchPortGeomSetOfABranchPortGeomElem(ipRoute, spAxis, ospSet, olElements));
  // The set has to answer as a branch; when it does not, the outputs may already be filled and
  // must not be used.
  ZOR_RETURN_IF(!ZOROmxQIPtr<ZORIL3gGeomBranch>(ospSet), E_FAIL);
  return S_OK;
}

HRESULT ZORYraBranchPortsManagerImpl::GetPortGeometry(const ZORBaseUnknown* iPort,
                                                      ZOROmxSR<ZORIL3gGeomBranch>& osrBranch)
{
  // The output must come in null, so that a branch the caller already holds is not replaced.
  ZOR_RETURN_IF(!iPort || osrBranch, E_FAIL);
  ZOROmxSR<ZORIL3gGeomRoute> srRoute;
  ZOROmxSR<ZORIPrdObject> srProduct;
  ZOR_TRY(m_GetGeomRoute(srRoute));
  ZOR_TRY(m_GetProduct(srProduct));
  ZORISpecObject_var spSet;
  ZORListValZORISpecObject_var lElements;
  ZOR_TRY(m_GetBranchOfPort(iPort, srRoute, srProduct, spSet, lElements));
  osrBranch = ZOROmxQIPtr<ZORIL3gGeomBranch>(spSet).Get();
  return S_OK;
}

HRESULT ZORYraBranchPortsManagerImpl::RemovePort(const ZORBaseUnknown* iPort)
{
  ZOR_RETURN_IF(!iPort, E_FAIL);
  ZOROmxSR<ZORIL3gGeomRoute> srRoute;
  ZOROmxSR<ZORIPrdObject> srProduct;
  ZOR_TRY(m_GetGeomRoute(srRoute));
  ZOR_TRY(m_GetProduct(srProduct));
  ZORISpecObject_var spSet;
  ZORListValZORISpecObject_var lElements;
  ZOR_TRY(m_GetBranchOfPort(iPort, srRoute, srProduct, spSet, lElements));
  // Everything the removal needs is looked up before anything is deleted.
  const ZORIPLMPort_var spPort(iPort);
  ZOR_RETURN_IF(!spPort, E_FAIL);
  ZORBaseUnknown_var spOwner;
  ZOR_TRY(spPort->GetOwner(spOwner));
  const ZOROmxQIPtr<ZORIYraPorts> qiPorts(srProduct);
  ZOR_RETURN_IF(!qiPorts, E_FAIL);

  // The elements go before the set that groups them, and the publication is dealt with last. The
  // first failure returns at once, and elements removed by then stay removed.
  for (const ZORISpecObject_var& spElement : lElements) ZOR_TRY(ZORYraPartServices::RemovePartFeature(spElement));
  ZOR_TRY(ZORYraPartServices::RemovePartFeature(spSet));
  return qiPorts->ProcessPublication(const_cast<ZORBaseUnknown*>(iPort));
}

// Accepts an element of a branch, such as its axis system, and returns the branch's first element,
// which must be a point on a curve, with its position. It is the counterpart of m_Publish, which
// uses the last element.
HRESULT ZORYraBranchPortsManagerImpl::GetBranchPointsOnCurve(ZORIL3gGeomRoute* ipRoute, const ZORISpecObject* ipElement,
                                                             ZORMathPoint& oPoint, ZORISpecObject_var& ospPoint) const
{
  ZORISpecObject_var spSet;
  ZORListValZORISpecObject_var lElements;
  const HRESULT hr =
      ZORL3gFeatureServices::GetBranchPortGeomSetOfABranchPortGeomElem(ipRoute, ipElement, spSet, lElements);
  ZOR_RETURN_IF(FAILED(hr) || !ZOROmxQIPtr<ZORIL3gGeomBranch>(spSet) || lElements.IsEmpty(), E_FAIL);
  const HRESULT hrPoint = ZORL3gFeatureServices::GetMathPointService(lElements.First(), oPoint);
  ZOR_RETURN_IF(!ZOROmxQIPtr<ZORIGSMPointOnCurve>(lElements.First()), E_FAIL);
  ospPoint = lElements.First();
  // The feature is handed out even when its position could not be computed, so a caller must test
  // the result before using the point.
  return hrPoint;
}

// Fills three parallel lists: the same index gives a port, its layout port and its branch point.
// Ports that are not on a branch are passed over.
HRESULT ZORYraBranchPortsManagerImpl::GetPorts(ZORListValZORBaseUnknown_var& olPorts,
                                               ZORListValZORBaseUnknown_var& olLayoutPorts,
                                               ZORListValZORMathPoint& olPoints)
{
  olPorts.RemoveAll();
  olLayoutPorts.RemoveAll();
  olPoints.RemoveAll();
  try {
    const HXMTkCompatCtx context;
    ZOROmxSR<ZORIPrdObject> srProduct;
    ZOROmxSR<ZORIL3gGeomRoute> srRoute;
    ZOR_TRY(m_GetProduct(srProduct));
    ZOR_TRY(m_GetGeomRoute(srRoute));
    ZORListValZORBaseUnknown_var lPorts;
    ZOR_TRY(ZORYraPortServices::ListPorts(srProduct, lPorts));

    for (const ZORBaseUnknown_var& spPort : lPorts) {
      ZOR_RETURN_IF(!spPort, E_FAIL);
      const ZORIPLMPort_var spPLMPort(spPort);
      ZOR_RETURN_IF(!spPLMPort, E_FAIL);
      const ZORISpecObject_var spAxis = BranchAxisOf(srProduct, spPLMPort);
      if (!spAxis) continue;
      const ZORIL3dPort_var spLayoutPort(spAxis);
      ZORMathPoint point;
      ZORISpecObject_var spPoint;
      ZOR_TRY(GetBranchPointsOnCurve(srRoute, spAxis, point, spPoint));
      // The skip comes before the three appends, so a port without a layout interface adds to none
      // of the lists and they stay in step.
      if (!spLayoutPort) continue;
      olPorts.Append(spPort);
      olLayoutPorts.Append(spLayoutPort.Get());
      olPoints.Append(point);
    }
    return S_OK;
  } catch (const ZORError&) {
    // What was listed before the error is no answer.
    olPorts.RemoveAll();
    olLayoutPorts.RemoveAll();
    olPoints.RemoveAll();
    return E_FAIL;
  }
}
