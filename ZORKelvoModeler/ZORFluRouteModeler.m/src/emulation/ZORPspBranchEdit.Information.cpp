/*
 * Ties points and routing elements to the emulated branch and builds the helper geometry that a
 * port or a hole needs. A builder creates or imports a point, gives it a control point through
 * SetPointInformation, places it in the spline and finally hands the ordered list to
 * SetRoutingElementInformation. The control point must exist before m_AddLocalInfoMode runs, since
 * that method reaches the mode through it. m_AddTangentDirection works on a spline position, so
 * the point has to be inserted first.
 */
#include "ZORPspBranchEdit.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZOREbmConstants.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmBranchSet.h"
#include "ZORIFluContextManager.h"
#include "ZORIGSMSpline.h"
#include "ZORIL3dPort.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORIL3gGeometricServices.h"
#include "ZORIMf3DAxisSystem.h"
#include "ZORObject.h"
#include "ZORPspEmulation.h"
#include "ZORTrace.h"
#include "ZORYraGeometryServices.h"

namespace CPType = ZOREbm::Enumere::ControlPointTypeEnum;

// The control point is made by ZORMakeControlPoint from the route point, its routing element, the
// branch, the branch set and the type name. An empty type name is refused like a null pointer,
// with E_INVALIDARG. A missing branch gives E_UNEXPECTED, a missing branch set E_FAIL.
HRESULT ZORPspBranchEdit::SetPointInformation(ZORIFluRoutePointInternal* ipFluPoint,
                                              ZORIEbmRoutingElement* ipRoutingElement,
                                              const ZORUnicodeString& iusPointType)
{
  ZOR_RETURN_IF(!ipFluPoint || !ipRoutingElement || iusPointType.IsEmpty(), E_INVALIDARG);
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_UNEXPECTED);

  const ZOROmxSR<ZORIEbmBranchSet> srBranchSet = m_GetBranchSet();
  if (!srBranchSet) return E_FAIL;
  return ZORMakeControlPoint(ipFluPoint, ipRoutingElement, srBranch, *srBranchSet, iusPointType,
                             "(((HRESULT)(hr)) < 0) || !srControlPointType");
}

// Fills the element in three steps: its points, its link to the branch, then its type. The
// builders pass iPoints in spline order, and an empty list is not refused. Points and branch are
// already handed over when a missing branch set or type parameter makes the method return E_FAIL.
HRESULT ZORPspBranchEdit::SetRoutingElementInformation(ZORIEbmRoutingElement* ipRoutingElement,
                                                       ZOROmxIter<ZORBaseUnknown> iPoints,
                                                       const ZORUnicodeString& iusRoutingElementType)
{
  ZOR_RETURN_IF(!ipRoutingElement || iusRoutingElementType.IsEmpty(), E_INVALIDARG);
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_UNEXPECTED);
  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiRoutingEltEmulated(ipRoutingElement);
  ZOR_RETURN_IF(!qiRoutingEltEmulated, E_FAIL);

  // As the emulation always did, a refused link or type does not stop the filling.
  qiRoutingEltEmulated->SetData(IID_ZORIFluRoutePointInternal, std::move(iPoints));
  qiRoutingEltEmulated->SetData(ZORIEbmBranch::ClassId(), {srBranch});

  const ZOROmxSR<ZORIEbmBranchSet> srBranchSet = m_GetBranchSet();
  if (!srBranchSet) return E_FAIL;
  // The type travels as an enum parameter taken from the branch set, not as text. It is valued
  // before SetType, so that the element receives a parameter that already carries the type name.
  ZOROmxSR<ZORIKpxParm> srEnumRE;
  srBranchSet->GetVolatilEnumParm(ZOREbm::Enumere::Type::RoutingElementTypeEnum, srEnumRE);
  ZOR_RETURN_IF(!srEnumRE, E_FAIL);
  srEnumRE->Valuate(iusRoutingElementType);
  qiRoutingEltEmulated->SetType(srEnumRE);
  return S_OK;
}

// The new element has no points, branch or type until SetRoutingElementInformation supplies them.
// Null means that the object does not offer the routing element interface.
ZOROmxSR<ZORIEbmRoutingElement> ZORPspBranchEdit::m_CreateEmptyRoutingElement()
{
  const ZOROmxQIPtr<ZORIEbmRoutingElement> qiRoutingElement(ZORNew<ZORObject>("ZORPspRoutingElement"));
  ZOR_RETURN_IF(!qiRoutingElement, nullptr);
  return qiRoutingElement;
}

// Makes a hidden point at the given length from ipSpecPoint along ipSpecDirection, with iSense
// choosing the way along it. The point gets its control point here but is not put into the spline;
// the caller does that. Any failure, an unset length included, gives null.
ZOROmxSR<ZORBaseUnknown> ZORPspBranchEdit::m_CreateDirectionalPoint(ZORBaseUnknown* ipSpecPoint,
                                                                    ZORBaseUnknown* ipSpecDirection,
                                                                    ZORIKpxParm* ipZadDirPointLength, bool iSense,
                                                                    ZORIEbmRoutingElement* ipRoutingElement)
{
  ZOR_RETURN_IF(!ipSpecPoint || !ipSpecDirection || !ipZadDirPointLength || !ipRoutingElement, nullptr);
  const ZORISpecObject_var qiSpecPoint(ipSpecPoint);
  ZOR_RETURN_IF(!qiSpecPoint, nullptr);
  const ZORISpecObject_var qiSpecDirection(ipSpecDirection);
  ZOR_RETURN_IF(!qiSpecDirection, nullptr);
  const ZORISpecObject_var qiBranchSetSpec(m_GetBranchSet());
  ZOR_RETURN_IF(!qiBranchSetSpec, nullptr);
  if (!ipZadDirPointLength->IsSet()) return nullptr;
  // The value is converted from metres to millimetres for the geometry service, so 0.05 becomes
  // 50.
  const double dLength = ipZadDirPointLength->Value()->AsReal() * ZORMillimetresPerMetre;

  ZOROmxSR<ZORIL3gGeometricServices> srL3gGeomServices;
  HRESULT hr = ZORL3gServicesFactory::CreateZORIL3gGeometricServices(srL3gGeomServices);
  ZOR_RETURN_IF(FAILED(hr) || !srL3gGeomServices, nullptr);
  ZOROmxSR<ZORISpecObject> srSpecDirPoint;
  srL3gGeomServices->CreateDirectionalPoint(qiBranchSetSpec, qiSpecPoint, qiSpecDirection, dLength, srSpecDirPoint,
                                            iSense, 1);
  ZOR_RETURN_IF(!srSpecDirPoint, nullptr);
  const ZORIGSMProceduralView_var qiProcView(srSpecDirPoint);
  ZOR_RETURN_IF(!qiProcView, nullptr);
  qiProcView->InsertInProceduralView();
  const ZORBaseUnknown_var qiUnk(srSpecDirPoint);
  ZOR_RETURN_IF(!qiUnk, nullptr);
  ZORYraGeometryServices::SetVisibility(qiUnk, 0);

  const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiFluDirPoint(srSpecDirPoint);
  ZOR_RETURN_IF(!qiFluDirPoint, nullptr);
  hr = SetPointInformation(qiFluDirPoint, ipRoutingElement, CPType::FlexDirectionalPoint);
  ZOR_RETURN_IF(FAILED(hr), nullptr);
  const ZORBaseUnknown_var qiDirPointUnk(srSpecDirPoint);
  ZOR_RETURN_IF(!qiDirPointUnk, nullptr);
  return qiDirPointUnk;
}

// iPosition counts from 1 and must name a point already in ipFlexCurve: a point added after index
// 0 sits at position 1. The axis is read from ipPortPoint, which may be a neighbour of the point
// at iPosition, as in the hole builder.
HRESULT ZORPspBranchEdit::m_AddTangentDirection(ZORIGSMSpline* ipFlexCurve, ZORBaseUnknown* ipPortPoint, int iPosition,
                                                bool iAtEnd)
{
  ZOR_RETURN_IF(!ipFlexCurve || !ipPortPoint, E_INVALIDARG);
  const ZOROmxQIPtr<ZORIL3gGeomPortPoint> qiGeomPortPoint(ipPortPoint);
  ZOR_RETURN_IF(!qiGeomPortPoint, E_FAIL);
  ZOROmxSR<ZORISpecObject> srSpecPortAxis;
  qiGeomPortPoint->GetPortAxis(srSpecPortAxis);
  ZOR_RETURN_IF(!srSpecPortAxis, E_FAIL);
  const ZOROmxQIPtr<ZORIMf3DAxisSystem> qiPortAxis(srSpecPortAxis);
  ZOR_RETURN_IF(!qiPortAxis, E_FAIL);

  const ZORIMfBRep_var spBRep = qiPortAxis->GetBRep(1);
  ZOR_RETURN_IF(!spBRep, E_FAIL);
  const ZORIFeaturize_var spFeaturize(spBRep);
  ZOR_RETURN_IF(!spFeaturize, E_FAIL);
  const ZORISpecObject_var spSpec = spFeaturize->Featurize();
  ZOR_RETURN_IF(!spSpec, E_FAIL);

  // The direction is created in the container of the port point, so it is stored beside the
  // geometry that uses it.
  const ZORISpecObject_var qiPortSpec(ipPortPoint);
  ZOR_RETURN_IF(!qiPortSpec, E_FAIL);
  const ZORIContainer_var srFeatCont = qiPortSpec->GetFeatContainer();
  ZOR_RETURN_IF(!srFeatCont, E_FAIL);
  const ZORIGSMFactory_var qiGSMFactory(srFeatCont);
  ZOR_RETURN_IF(!qiGSMFactory, E_FAIL);
  const ZORIGSMDirection_var spTangDir = qiGSMFactory->CreateDirection(spSpec);
  ZOR_RETURN_IF(!spTangDir, E_FAIL);
  // A spline that refuses the tangent fails the step, rather than leave the port point free.
  HRESULT hr = ipFlexCurve->SetDirection(iPosition, spTangDir);
  ZOR_RETURN_IF(FAILED(hr), hr);

  // The product is positive when the tangent and the first direction of the axis agree, and
  // negative when they oppose each other. The start value (1, 0, 0) is what remains if
  // GetCoordinates fills nothing in.
  ZORMathVector components(1.0, 0.0, 0.0);
  spTangDir->GetCoordinates(components);
  const double d = ZORUnitOrFirstAxis(components) * ZORMathVector(qiPortAxis->GetAxis().GetFirstDirection());

  // The port kind is read from the source port, not from its import: the context manager gives the
  // descriptor of the imported object's origin, and that descriptor is then resolved.
  const ZOROmxSR<ZORIFluContextManager> srFluContextMngr = m_GetFluContextManager();
  ZOR_RETURN_IF(!srFluContextMngr, E_FAIL);
  const ZORBaseUnknown_var srPort(srSpecPortAxis);
  ZOR_RETURN_IF(!srPort, E_FAIL);
  ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srVODPortSrc;
  hr = srFluContextMngr->GetVODMechanicalImport(srPort, srVODPortSrc);
  ZOR_RETURN_IF(FAILED(hr) || !srVODPortSrc, E_FAIL);
  ZORBaseUnknown_var spSource;
  ZOR_TRY(srVODPortSrc->GetDesignatedObject(ZORBaseUnknown::ClassId(), spSource.VoidOut()));
  const ZOROmxQIPtr<ZORIL3dPort> qiPort(spSource);
  ZOR_RETURN_IF(!qiPort, E_FAIL);
  int iPortKind = ZORL3dPortKind::None;
  qiPort->GetPortType(iPortKind);

  // The tangent points into the branch: along the alignment at its start, against it at its end. A hole is crossed
  // the other way.
  bool bReverse = iAtEnd ? d > 0.0 : d < 0.0;
  // With d = 1 a plain port is inverted at the end and kept at the start; for a hole both answers
  // swap. With d = 0 a plain port keeps its tangent and a hole has it inverted, because the swap
  // comes after the comparison.
  if (iPortKind == ZORL3dPortKind::Hole) bReverse = !bReverse;
  if (bReverse) ipFlexCurve->InvertDirection(iPosition);
  return S_OK;
}

// The point needs a control point that offers ZORIEbmCPLocalInfoFlexible. The local information is
// added first, then its mode parameter is fetched and valued.
HRESULT ZORPspBranchEdit::m_AddLocalInfoMode(ZORBaseUnknown* ipPoint, const ZORUnicodeString& iusLocalInfoMode)
{
  ZOR_RETURN_IF(!ipPoint, E_INVALIDARG);
  const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiFluPointInt(ipPoint);
  ZOR_RETURN_IF(!qiFluPointInt, E_FAIL);
  const ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiLocalInfo(qiFluPointInt->GetControlPoint());
  if (!qiLocalInfo) return E_FAIL;

  ZOR_RETURN_IF(FAILED(qiLocalInfo->AddLocalInformation()), E_FAIL);
  ZOROmxSR<ZORIKpxParm> srZadParamLocalInfo;
  ZOR_RETURN_IF(FAILED(qiLocalInfo->GetLocalInfoMode(srZadParamLocalInfo)) || !srZadParamLocalInfo, E_FAIL);
  // The facet, subscribed by the read above, writes the mode into the point's extension.
  srZadParamLocalInfo->Valuate(iusLocalInfoMode);
  return S_OK;
}
