#include "ZOREFluRouteOcc.h"

#include "ZORFluPortServices.h"
#include "ZORIGSMShapes.h"
#include "ZORIL3dPort.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORIMf3DAxisSystem.h"
#include "ZORIPLMNavigation.h"
#include "ZORL3dRouteNodeData.h"
#include "ZORYraProdServices.h"

namespace {

/// An import's product, source and the source's product, in the context of the occurrence.
struct Source {
  ZORBaseUnknown_var spProduct, spSource, spSourceProduct;

  explicit operator bool() const { return spProduct && spSource && spSourceProduct; }
};

Source ShallowOf(const ZORBaseUnknown* ipFeature, const ZORBaseUnknown* ipContext)
{
  Source source;
  if (ipFeature)
    ZORYraProdServices::GetImportFeatureSourceShallow(ipFeature, source.spProduct, source.spSource,
                                                      source.spSourceProduct, 1, 1, ipContext);
  return source;
}

Source DeepOf(const ZORBaseUnknown* ipFeature, const ZORBaseUnknown* ipContext)
{
  Source source;
  if (ipFeature)
    ZORYraProdServices::GetImportFeatureSourceDeep(ipFeature, source.spProduct, source.spSource, source.spSourceProduct,
                                                   1, 1, ipContext);
  return source;
}

bool Contains(const ZORRawCollint& ilPositions, int iPosition)
{
  for (const int position : ilPositions)
    if (position == iPosition) return true;
  return false;
}

} // namespace

HRESULT ZOREFluRouteOcc::ListAssociatedNodeData(ZORL3dRouteNodeData*& opNodeData, const int& iIndex)
{
  opNodeData = nullptr;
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
      if (Contains(pNeighbourData->GetRelatedPoints(), iIndex)) {
        opNodeData = pNeighbourData;
        return S_OK;
      }
      pNeighbourData->Release();
    }
  }
  return _ListAssociatedRouteNodeData(opNodeData, iIndex);
}

HRESULT ZOREFluRouteOcc::_ListAssociatedRouteNodeData(ZORL3dRouteNodeData*& opNodeData, const int& iIndex)
{
  opNodeData = nullptr;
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
    const auto IsElementOf = [&](const ZORISpecObject_var& ispNeighbour) {
      if (!ispNeighbour) return false;
      const Source shallow = ShallowOf(ispNeighbour, this);
      if (shallow.spSource && ZORComCmp(shallow.spSource, srElement)) return true;
      const Source deep = DeepOf(ispNeighbour, this);
      return qiBRep && deep.spSource && qiBRep->Compare(deep.spSource) == 1;
    };
    if (IsElementOf(spPrevious))
      lRelated = {iIndex - 1, iIndex};
    else if (IsElementOf(spNext))
      lRelated = {iIndex, iIndex + 1};
  }

  ZORListValZORISpecObject_var lDirectional;
  ZORRawCollint lDirectionalPositions;
  _GetAssociatedDirectionalPoints(lDirectional, lDirectionalPositions, spPortFeature);

  opNodeData = new ZORL3dRouteNodeData(ZORBaseUnknown_var(spPortFeature), ZORIPrdObject_var(portSource.spProduct),
                                       ZORBaseUnknown_var(qiConnectedPort),
                                       ZORIPrdObject_var(portSource.spSourceProduct), lRelated, lDirectionalPositions);
  return S_OK;
}

HRESULT ZOREFluRouteOcc::_GetAssociatedDirectionalPoints(ZORListValZORISpecObject_var& olDirPoints,
                                                         ZORRawCollint& olDirIndexes, const ZORISpecObject_var& ispPort)
{
  if (!ispPort) return E_FAIL;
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
    if (!spOwner || !ZORComCmp(spOwner, ispPort)) continue;
    olDirPoints.Append(lPoints[position]);
    olDirIndexes.Append(position);
  }
  return olDirIndexes.IsEmpty() ? E_FAIL : S_OK;
}
