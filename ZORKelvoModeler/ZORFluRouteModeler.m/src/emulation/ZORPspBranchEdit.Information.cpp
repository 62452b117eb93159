#include "ZORPspBranchEdit.h"
#include "ZOREbmConstants.h"
#include "ZORIEbmBranchSet.h"
#include "ZORIFluPspEmulateEbm.h"
#include "ZORIFluRoutePointInternal.h"
#include "ZORIKpxParm.h"
#include "ZORPspControlPoint.h"
#include "ZORTrace.h"

HRESULT ZORPspBranchEdit::SetPointInformation(ZORIFluRoutePointInternal* ipFluPoint,
                                              ZORIEbmRoutingElement* ipRoutingElement,
                                              const ZORUnicodeString& iusPointType)
{
  ZOR_RETURN_IF(!ipFluPoint || !ipRoutingElement || iusPointType.IsEmpty(), E_INVALIDARG);
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_UNEXPECTED);
  const ZOROmxQIPtr<ZORIEbmControlPoint> qiControlPoint(ZORNew<ZORPspControlPoint>());
  ZOR_RETURN_IF(!qiControlPoint, E_FAIL);

  HRESULT hr = ipFluPoint->SetControlPoint(qiControlPoint);
  if (SUCCEEDED(hr)) hr = ipFluPoint->SetRoutingElement(ipRoutingElement);
  if (SUCCEEDED(hr)) hr = ipFluPoint->SetBranch(srBranch);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);

  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiCtrlPointEmulated(qiControlPoint);
  ZOR_RETURN_IF(!qiCtrlPointEmulated, E_FAIL);
  hr = qiCtrlPointEmulated->SetData(IID_ZORIFluRoutePointInternal,
                                    ZOROmxIter<ZORBaseUnknown>(ZORListValZORBaseUnknown_var{ipFluPoint}));
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);

  const ZOROmxSR<ZORIEbmBranchSet> srBranchSet = m_GetBranchSet();
  if (!srBranchSet) return E_FAIL;
  ZOROmxSR<ZORIKpxParm> srControlPointType;
  hr = srBranchSet->GetVolatilEnumParm(ZOREbm::Enumere::Type::ControlPointTypeEnum, srControlPointType);
  ZOR_RETURN_IF(FAILED(hr) || !srControlPointType, E_FAIL);
  srControlPointType->Valuate(iusPointType);
  hr = qiCtrlPointEmulated->SetType(srControlPointType);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  return S_OK;
}

HRESULT ZORPspBranchEdit::SetRoutingElementInformation(ZORIEbmRoutingElement* ipRoutingElement,
                                                       ZOROmxIter<ZORBaseUnknown> iPoints,
                                                       const ZORUnicodeString& iusRoutingElementType)
{
  ZOR_RETURN_IF(!ipRoutingElement || iusRoutingElementType.IsEmpty(), E_INVALIDARG);
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_UNEXPECTED);
  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiRoutingEltEmulated(ipRoutingElement);
  ZOR_RETURN_IF(!qiRoutingEltEmulated, E_FAIL);

  // The routing element's readers check its links.
  qiRoutingEltEmulated->SetData(IID_ZORIFluRoutePointInternal, iPoints);
  qiRoutingEltEmulated->SetData(ZORIEbmBranch::ClassId(),
                                ZOROmxIter<ZORBaseUnknown>(ZORListValZORBaseUnknown_var{srBranch}));

  const ZOROmxSR<ZORIEbmBranchSet> srBranchSet = m_GetBranchSet();
  if (!srBranchSet) return E_FAIL;
  ZOROmxSR<ZORIKpxParm> srEnumRE;
  srBranchSet->GetVolatilEnumParm(ZOREbm::Enumere::Type::RoutingElementTypeEnum, srEnumRE);
  ZOR_RETURN_IF(!srEnumRE, E_FAIL);
  srEnumRE->Valuate(iusRoutingElementType);
  qiRoutingEltEmulated->SetType(srEnumRE);
  return S_OK;
}
