/*
 * Works out which points of a route make up one node, at a port or at a support, and which
 * directional points depend on it, and returns both as node data. ListAssociatedNodeData asks in a
 * fixed order: the port nodes of the two neighbours, then the support, then the point's own port.
 * Ports are followed to the connected side through import sources, and a support is recognised by
 * finding an imported point's source among the elements that the support defines. The node data
 * belongs to the caller, who has to release it.
 */
#include "ZOREFluRouteOcc.h"

#include "ZORFluImportSource.h"
#include "ZORFluPortServices.h"
#include "ZORIGSMShapes.h"
#include "ZORIKpxParm.h"
#include "ZORIL3dPort.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORIMf3DAxisSystem.h"
#include "ZORIMmiImport.h"
#include "ZORIPLMNavigation.h"
#include "ZORISptSupport.h"
#include "ZORL3dRouteNodeData.h"
#include "ZORYraProdServices.h"

namespace {

using Source = ZORFluImportSource;

Source ShallowOf(const ZORBaseUnknown* ipFeature, const ZORBaseUnknown* ipContext)
{
  return Source::Shallow(ipFeature, ipContext, 1);
}

Source DeepOf(const ZORBaseUnknown* ipFeature, const ZORBaseUnknown* ipContext)
{
  return Source::Deep(ipFeature, ipContext, 1);
}

bool Contains(const ZORRawCollint& ilPositions, int iPosition)
{
  for (const int position : ilPositions)
    if (position == iPosition) return true;
  return false;
}

} // namespace

HRESULT ZOREFluRouteOcc::ListAssociatedNodeData(ZORL3dRouteNodeData*& oNodeData, const int& iIndex)
{
  oNodeData = nullptr;
  if (iIndex == 0) return E_FAIL;
  if (iIndex < 0) return E_INVALIDARG;
  int nPoints = 0;
  if (FAILED(GetNumberOfPoints(nPoints)) || nPoints < 2) return E_FAIL;
  if (iIndex > nPoints) return E_INVALIDARG;

  // A point belongs to the node of a neighbouring port point when that node takes it in.
  for (const int neighbour : {iIndex - 1, iIndex + 1}) {
    if (neighbour < 1 || neighbour > nPoints) continue;
    ZORL3dRouteNodeData* pNeighbourData = nullptr;
    if (SUCCEEDED(_ListAssociatedRouteNodeData(pNeighbourData, neighbour)) && pNeighbourData) {
      // The neighbour's node is accepted only if it lists this point. With a port point at 1 whose
      // node is {1, 2}, asking for 2 gives that node. The previous neighbour is asked first and
      // wins if both claim the point.
      if (Contains(pNeighbourData->GetRelatedPoints(), iIndex)) {
        oNodeData = pNeighbourData;
        return S_OK;
      }
      pNeighbourData->Release();
    }
  }
  // The support is asked before the point's own port, so a point that has both is reported with
  // the support.
  if (SUCCEEDED(m_ListSupportNodeData(oNodeData, iIndex)) && oNodeData) return S_OK;
  return _ListAssociatedRouteNodeData(oNodeData, iIndex);
}

HRESULT ZOREFluRouteOcc::_ListAssociatedRouteNodeData(ZORL3dRouteNodeData*& oNodeData, const int& iIndex)
{
  oNodeData = nullptr;
  int nPoints = 0;
  if (iIndex == 0 || FAILED(GetNumberOfPoints(nPoints)) || nPoints < 1) return E_FAIL;
  ZORISpecObject_var spPoint;
  if (FAILED(GetPoint(spPoint, iIndex)) || !spPoint) return E_FAIL;

  ZORISpecObject_var spPortFeature = m_PortOf(spPoint);
  ZOROmxQIPtr<ZORIL3dPort> qiRoutePort(spPortFeature);
  bool bOffset = false;
  if (!qiRoutePort) {
    // An offset point at an end takes the port of the port point beside it.
    bool bIsOffset = false;
    ZORFluPortServices::IsOffSetPoint(spPoint, bIsOffset, nullptr, nullptr, this);
    // Only an end point may borrow a port, and only from the single point beside it: of 6 points,
    // 1 looks at 2 and 6 looks at 5. An offset point between the ends gets 0, which the range test
    // below rejects.
    const int neighbour = !bIsOffset ? 0 : iIndex == 1 ? 2 : iIndex == nPoints ? nPoints - 1 : 0;
    ZORISpecObject_var spNeighbour;
    if (neighbour >= 1 && neighbour <= nPoints && SUCCEEDED(GetPoint(spNeighbour, neighbour)) &&
        ZORIL3gGeomPortPoint_var(spNeighbour)) {
      spPortFeature = m_PortOf(spNeighbour);
      const ZOROmxQIPtr<ZORIL3dPort> qiNeighbourPort(spPortFeature);
      if (qiNeighbourPort) {
        const Source source = ShallowOf(spPortFeature, this);
        const ZOROmxQIPtr<ZORIL3dPort> qiSourcePort(source.spSource);
        if (qiSourcePort && SUCCEEDED(qiSourcePort->HasOffsetElement())) {
          bOffset = true;
          qiRoutePort = qiNeighbourPort;
        }
      }
    }
  }
  if (!qiRoutePort || !spPortFeature) return E_FAIL;

  // An offset point is itself the candidate for the port's element, so it takes its neighbour's
  // place in the test below. At point 1 it goes into spNext and a match gives {1, 2}; at point 6
  // of 6 it goes into spPrevious and a match gives {5, 6}.
  ZORISpecObject_var spNext, spPrevious;
  if (bOffset) {
    if (iIndex == 1) spNext = spPoint;
    if (iIndex == nPoints) spPrevious = spPoint;
  } else if (iIndex == 1) {
    GetPoint(spNext, 2);
  } else if (iIndex == nPoints) {
    GetPoint(spPrevious, nPoints - 1);
  } else {
    GetPoint(spNext, iIndex + 1);
    GetPoint(spPrevious, iIndex - 1);
  }

  const Source portSource = ShallowOf(spPortFeature, this);
  const ZOROmxQIPtr<ZORIL3dPort> qiConnectedPort(portSource.spSource);
  if (!qiConnectedPort || !portSource.spSourceProduct) return E_FAIL;

  ZORRawCollint lRelated{iIndex};
  ZOROmxSR<ZORISpecObject> srElement;
  qiConnectedPort->GetPoint(srElement);
  if (srElement) {
    const ZORIMfBRep_var qiBRep(srElement);
    // The shallow source is compared first; the deep one is looked up only if that does not match,
    // and counts only if the port's element can be compared as a boundary representation.
    const auto IsElementOf = [&](const ZORISpecObject_var& ispNeighbour) {
      if (!ispNeighbour) return false;
      const Source shallow = ShallowOf(ispNeighbour, this);
      if (shallow.spSource && ZORComCmp(shallow.spSource, srElement)) return true;
      const Source deep = DeepOf(ispNeighbour, this);
      return qiBRep && deep.spSource && qiBRep->Compare(deep.spSource) == 1;
    };
    // At most one neighbour joins the node, and the previous one has precedence. Without a match
    // the node is the point alone.
    if (IsElementOf(spPrevious))
      lRelated = {iIndex - 1, iIndex};
    else if (IsElementOf(spNext))
      lRelated = {iIndex, iIndex + 1};
  }

  ZORListValZORISpecObject_var lDirectional;
  ZORRawCollint lDirectionalPositions;
  // A port without directional points gives a failure, which is ignored here; the node then simply
  // has an empty list.
  _GetAssociatedDirectionalPoints(lDirectional, lDirectionalPositions, spPortFeature);

  // The lookup names the products on the source's side: the route's own side is this occurrence.
  oNodeData = new ZORL3dRouteNodeData(ZORBaseUnknown_var(spPortFeature), ZORIPrdObject_var(this),
                                      ZORBaseUnknown_var(qiConnectedPort),
                                      ZORIPrdObject_var(portSource.spSourceProduct), lRelated, lDirectionalPositions);
  return S_OK;
}

// A directional point belongs to the port that owns the element giving its direction. Matches are
// appended without clearing the two lists, which run in parallel; finding none is E_FAIL.
HRESULT ZOREFluRouteOcc::_GetAssociatedDirectionalPoints(ZORListValZORISpecObject_var& oDirPoints,
                                                         ZORRawCollint& oDirIndexes, const ZORISpecObject_var& iPort)
{
  if (!iPort) return E_FAIL;
  ZORListValZORISpecObject_var lPoints;
  GetAllPoints(lPoints);
  for (int position = 1; position <= lPoints.Size(); ++position) {
    const ZORIL3gGeomDirectionalPoint_var qiDirectional(lPoints[position]);
    if (!qiDirectional) continue;
    ZOROmxSR<ZORISpecObject> srDirection;
    qiDirectional->GetDirection(srDirection);
    const ZORIGSMDirection_var qiDirection(srDirection);
    const ZORIMfBRep_var qiElement(qiDirection ? qiDirection->GetElement() : ZORISpecObject_var());
    const ZORISpecObject_var spOwner = qiElement ? qiElement->GetOwner() : ZORISpecObject_var();
    if (!spOwner || !ZORComCmp(spOwner, iPort)) continue;
    oDirPoints.Append(lPoints[position]);
    oDirIndexes.Append(position);
  }
  return oDirIndexes.IsEmpty() ? E_FAIL : S_OK;
}

// Finds the support of iPoint, or of the point at iIndex when no point is given. S_OK with a null
// oSupport means that none was found, so the result alone is not enough. oElementIndex is written
// only on a match and counts from 1.
HRESULT ZOREFluRouteOcc::_GetSupportFromRouteNode(ZORIPrdObject_var& oSupport, unsigned char& oIsIndirect,
                                                  int& oElementIndex, const ZORIFluRouteOcc_var& iRoute,
                                                  const int& iIndex, ZORISpecObject_var iPoint)
{
  const ZORISpecObject_var spGiven = std::move(iPoint);
  oSupport.Reset();
  oIsIndirect = 0;
  if (!iRoute || (!spGiven && iIndex < 1)) return E_INVALIDARG;
  int nPoints = 0;
  if (FAILED(iRoute->GetNumberOfPoints(nPoints)) || nPoints < 2) return S_OK;
  ZORISpecObject_var spFeature = spGiven;
  if (!spFeature) {
    if (iIndex > nPoints) return E_INVALIDARG;
    if (FAILED(iRoute->GetPoint(spFeature, iIndex))) return E_FAIL;
  }
  if (!spFeature) return S_OK;

  // An import counts only if its source product is a support and its source is among the elements
  // of the definition; any other import falls through to the tests below.
  if (ZOROmxQIPtr<ZORIMechanicalImportInternal>(spFeature)) {
    const Source source = ShallowOf(spFeature, this);
    const ZOROmxQIPtr<ZORISptSupportDefinitionOcc> qiSupport(source.spSourceProduct);
    ZOROmxSR<ZORISptSupportDefinition> srDefinition;
    if (qiSupport && SUCCEEDED(qiSupport->GetDefinition(srDefinition)) && srDefinition) {
      const ZORListValZORBaseUnknown_var lElements = srDefinition->ListElements();
      for (int k = 1; k <= lElements.Size(); ++k)
        if (lElements[k] && ZORComCmp(lElements[k], source.spSource)) {
          oSupport = source.spSourceProduct;
          oElementIndex = k;
          return S_OK;
        }
    }
  }

  // A point projected or moved from a support's element belongs to that support too, at one remove.
  ZORISpecObject_var spElement;
  if (const ZORIGSMProject_var qiProject(spFeature); qiProject)
    qiProject->GetElemToProject(spElement);
  else if (const ZORIGSMTranslate_var qiTranslate(spFeature); qiTranslate)
    qiTranslate->GetElemToTranslate(spElement);
  if (!spElement) return S_OK;
  ZORIPrdObject_var spSupport;
  unsigned char bIndirect = 0;
  // The source element goes through this same method, with index 0 because the point is given. One
  // step is accepted: a translation of an imported support element gives the support with
  // oIsIndirect 1, while a translation of a projection of such an element gives E_FAIL and no
  // support.
  _GetSupportFromRouteNode(spSupport, bIndirect, oElementIndex, iRoute, 0, spElement);
  if (!spSupport) return S_OK;
  if (bIndirect) return E_FAIL;
  oSupport = spSupport;
  oIsIndirect = 1;
  return S_OK;
}

// The test is made on the directional point's reference point, not on the point itself, and a null
// iSupport accepts any support. oIsFromSupport is already 1 when the length parameter is read, so
// a failure can come with a positive answer.
HRESULT ZOREFluRouteOcc::_IsDirPtFromSupport(const ZORIFluRouteOcc_var& iRoute, const int& iIndex,
                                             unsigned char& oIsFromSupport, ZORIKpxParm_var& oParameter,
                                             ZORIPrdObject_var& iSupport, unsigned char& oFlag)
{
  oIsFromSupport = 0;
  oParameter.Reset();
  oFlag = 0;
  if (!iRoute || iIndex < 1) return E_INVALIDARG;
  int nPoints = 0;
  if (FAILED(iRoute->GetNumberOfPoints(nPoints)) || iIndex > nPoints) return E_INVALIDARG;
  ZORISpecObject_var spPoint;
  iRoute->GetPoint(spPoint, iIndex);
  const ZORIL3gGeomDirectionalPoint_var qiDirectional(spPoint);
  ZOROmxSR<ZORISpecObject> srReference;
  if (!qiDirectional || FAILED(qiDirectional->GetReferencePoint(srReference)) || !srReference) return S_OK;
  ZORIPrdObject_var spSupport;
  unsigned char bIndirect = 0;
  int element = 0;
  _GetSupportFromRouteNode(spSupport, bIndirect, element, iRoute, 0, ZORISpecObject_var(srReference));
  if (!spSupport || (iSupport && !ZORComCmp(iSupport, spSupport))) return S_OK;
  oIsFromSupport = 1;
  ZOROmxSR<ZORIKpxParm> srLength;
  const HRESULT hr = qiDirectional->GetLengthParameter(srLength);
  oParameter = srLength.Get();
  return hr;
}

HRESULT ZOREFluRouteOcc::_GetAssociatedDirectionalPointsForSupport(ZORListValZORISpecObject_var& oDirPoints,
                                                                   ZORRawCollint& oDirIndexes, ZORIFluRouteOcc* iRoute,
                                                                   ZORIPrdObject_var& iSupport)
{
  oDirPoints = {};
  oDirIndexes = {};
  if (!iSupport || !iRoute) return E_FAIL;
  const ZORIFluRouteOcc_var spRoute(iRoute);
  ZORListValZORISpecObject_var lPoints;
  iRoute->GetAllPoints(lPoints);
  for (int position = 1; position <= lPoints.Size(); ++position) {
    if (!ZORIL3gGeomDirectionalPoint_var(lPoints[position])) continue;
    unsigned char bFromSupport = 0, bFlag = 0;
    ZORIKpxParm_var spParameter;
    // Only the flag is read: a point whose length parameter cannot be had still belongs to the
    // support.
    _IsDirPtFromSupport(spRoute, position, bFromSupport, spParameter, iSupport, bFlag);
    if (!bFromSupport) continue;
    oDirPoints.Append(lPoints[position]);
    oDirIndexes.Append(position);
  }
  return oDirIndexes.IsEmpty() ? E_FAIL : S_OK;
}

HRESULT ZOREFluRouteOcc::m_ListSupportNodeData(ZORL3dRouteNodeData*& oNodeData, const int& iIndex)
{
  const ZORIFluRouteOcc_var spThis(this);
  ZORIPrdObject_var spSupport;
  unsigned char bIndirect = 0;
  int element = 0;
  if (FAILED(_GetSupportFromRouteNode(spSupport, bIndirect, element, spThis, iIndex, {})) || !spSupport) return E_FAIL;

  ZORRawCollint lRelated{iIndex};
  const auto SameSupportAt = [&](int iPosition) {
    ZORIPrdObject_var spOther;
    unsigned char bOtherIndirect = 0;
    int otherElement = 0;
    return iPosition >= 1 &&
           SUCCEEDED(_GetSupportFromRouteNode(spOther, bOtherIndirect, otherElement, spThis, iPosition, {})) &&
           spOther && ZORComCmp(spOther, spSupport);
  };
  int nPoints = 0;
  GetNumberOfPoints(nPoints);
  // At most one neighbour joins, the previous one first. The requested point leads the list, so 4
  // with its neighbour 3 gives {4, 3}, unlike the ascending pairs of a port node.
  if (SameSupportAt(iIndex - 1))
    lRelated.Append(iIndex - 1);
  else if (iIndex + 1 <= nPoints && SameSupportAt(iIndex + 1))
    lRelated.Append(iIndex + 1);

  ZORListValZORISpecObject_var lDirectional;
  ZORRawCollint lDirectionalPositions;
  _GetAssociatedDirectionalPointsForSupport(lDirectional, lDirectionalPositions, this, spSupport);

  const ZORIPrdObject_var spRouteProduct(this);
  // The support is passed on as its instance in the context of the route's father, not as the
  // occurrence found above. The lookup's result is not tested, and the node data is created either
  // way.
  ZORBaseUnknown_var spInstance;
  if (spRouteProduct) ZORYraProdServices::GetInstanceInContext(spSupport, spRouteProduct->GetFather(), spInstance);
  // A support node has no port on either side, so both port arguments are left empty.
  oNodeData =
      new ZORL3dRouteNodeData({}, spRouteProduct, {}, ZORIPrdObject_var(spInstance), lRelated, lDirectionalPositions);
  return S_OK;
}
