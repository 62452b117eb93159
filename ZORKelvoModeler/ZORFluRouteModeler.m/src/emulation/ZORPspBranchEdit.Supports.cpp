/*
 * Builds the routing element of a support: finds or makes an entry and an exit point, frames them
 * with directional points on request, and threads them all into the spline. The support descriptor
 * is resolved to its definition, whose exit element decides between passage points made by the
 * support services and a retainer, where the exit is the entry projected on an imported plane.
 * Both paths then share the same steps: control points are given first, the points go into the
 * spline in travel order, and the routing element receives the same ordered list at the end.
 */
#include "ZORPspBranchEdit.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZOREbmConstants.h"
#include "ZORIEbmBranchSet.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIFluContextManager.h"
#include "ZORIGSMSpline.h"
#include "ZORIL3gGeometricServices.h"
#include "ZORIPLMNavigation.h"
#include "ZORISptSupport.h"
#include "ZORObject.h"
#include "ZORPspEmulation.h"
#include "ZORSwitches.h"
#include "ZORTrace.h"
#include "ZORYraGeometryServices.h"

#include <algorithm>

namespace CPType = ZOREbm::Enumere::ControlPointTypeEnum;
namespace REType = ZOREbm::Enumere::RoutingElementTypeEnum;
namespace LocalMode = ZOREbm::Enumere::LocalInfoModeEnum;

namespace {

/// A length that a directional point can be built with.
bool IsSetLength(const ZORIKpxParm* ipLength)
{
  // A null parameter counts as not set, so the caller can pass a length that the record never
  // received.
  return ipLength && ipLength->IsSet();
}

/// Hides a feature that a support's routing element adds: a step of that build.
HRESULT Hide(ZORISpecObject* ipFeature)
{
  // Traced under the builder's name, so that a failure here reads as a failure of that build.
  ZOR_TRACE_AS("ZORPspBranchEdit::m_CreateSupportRE");
  const ZORIGSMProceduralView_var qiProcView(ipFeature);
  // A feature that cannot enter the procedural view fails the build before its visibility is
  // touched.
  ZOR_RETURN_IF(!qiProcView || (((HRESULT)(qiProcView->InsertInProceduralView())) < 0), E_FAIL);
  const ZORBaseUnknown_var qiCreatedFeatUnk(ipFeature);
  ZOR_RETURN_IF(!qiCreatedFeatUnk, E_FAIL);
  ZORYraGeometryServices::SetVisibility(qiCreatedFeatUnk, 0);
  return S_OK;
}

} // namespace

// iIndex is the number of spline points before the support and is left unchanged. ioRoutingElement
// must already hold an empty routing element, which is filled here. The lookups and checks on the
// support come before the first feature is made.
HRESULT ZORPspBranchEdit::m_CreateSupportRE(ZOREbmProxyRESupport* ipProxy, int& iIndex, bool iAfter,
                                            ZOROmxSR<ZORIEbmRoutingElement>& ioRoutingElement)
{
  const ZOROmxSR<ZOREbmProxyRESupport> srProxyRE(ipProxy);
  ZOR_RETURN_IF(!srProxyRE, E_UNEXPECTED);
  ZOREbmFields::Support fields;
  HRESULT hr = srProxyRE->GetData(fields);
  if (FAILED(hr)) return hr;
  // Nothing is made for a record that could not be carried through: the imports need a context, and the directional
  // points their lengths.
  ZOR_RETURN_IF(!fields.context, E_FAIL);
  // The lengths matter only with directional points; a record without them may leave both unset.
  ZOR_RETURN_IF(fields.withDirectionalPoints && (!IsSetLength(fields.entryLength) || !IsSetLength(fields.exitLength)),
                E_FAIL);

  ZOROmxSR<PLMIVODescriptorServices> srVODescriptorServices;
  hr = ZORInstantiateComponent("PLMVODescriptorServicesImpl", srVODescriptorServices);
  ZOR_RETURN_IF((((HRESULT)(hr)) < 0) || !srVODescriptorServices, E_FAIL);
  if (!fields.support) return E_FAIL;
  ZOROmxSR<ZOROmbObjectInContext> srResolved;
  if (FAILED(srVODescriptorServices->Resolve(fields.support, srResolved)) || !srResolved) return E_FAIL;
  ZOROmxSR<ZORIPLMNavOccurrence> srSupportOcc;
  if (FAILED(srResolved->GetOccurrence(srSupportOcc)) || !srSupportOcc) return E_FAIL;
  const ZOROmxQIPtr<ZORISptSupportDefinitionOcc> qiSupportOcc(srSupportOcc);
  if (!qiSupportOcc) return E_FAIL;
  ZOROmxSR<ZORISptSupportDefinition> srDefinition;
  if (FAILED(qiSupportOcc->GetDefinition(srDefinition)) || !srDefinition) return E_FAIL;
  ZOROmxSR<ZORBaseUnknown> srEntryElement;
  // The entry element is required in both cases, though only the retainer path imports it.
  if (FAILED(srDefinition->GetEntryElement(1, srEntryElement)) || !srEntryElement) return E_FAIL;
  ZOROmxSR<ZORBaseUnknown> srExitElement;
  // The result is not tested because a support may have no exit element. A null exit simply means
  // that it is not a retainer.
  srDefinition->GetExitElement(1, srExitElement);
  // An exit element makes the support a retainer unless the switch is active; the switch sends
  // such a support down the standard path.
  const bool bRetainer = srExitElement && !ZOREscVariablesManager::IsActive("3DFluidic", "LA_3DF_RetainerAsStdSupport");

  ZORISpecObject_var spEntry;
  ZORISpecObject_var spExit;
  if (!bRetainer) {
    const ZORBaseUnknown_var qiBranchSet(m_GetBranchSet());
    ZOR_RETURN_IF(!qiBranchSet, E_FAIL);
    // The target must be set before CreatePassagePoints, which receives this same context.
    fields.context->SetTarget(qiBranchSet);
    ZOROmxSR<ZORISptSupportServices> srSupportServices;
    ZORGetSupportServices::GetSupportServices(srSupportServices);
    ZOR_RETURN_IF(!srSupportServices, E_FAIL);
    ZOROmxSR<Descriptor> srPoint1VOD;
    ZOROmxSR<Descriptor> srPoint2VOD;
    hr = srSupportServices->CreatePassagePoints(fields.section, fields.occurrence, fields.support, fields.context,
                                                {true, true, false, 0.0}, srPoint1VOD, srPoint2VOD);
    ZOR_RETURN_IF((((HRESULT)(hr)) < 0) || !srPoint1VOD || !srPoint2VOD, E_FAIL);
    ZORBaseUnknown_var srPoint1;
    srPoint1VOD->GetDesignatedObject(ZORBaseUnknown::ClassId(), srPoint1.VoidOut());
    ZOR_RETURN_IF(!srPoint1, E_FAIL);
    ZORBaseUnknown_var srPoint2;
    srPoint2VOD->GetDesignatedObject(ZORBaseUnknown::ClassId(), srPoint2.VoidOut());
    ZOR_RETURN_IF(!srPoint2, E_FAIL);
    spEntry = srPoint1;
    spExit = srPoint2;
  } else {
    ZOROmxSR<Descriptor> srVODEntry;
    ZOROmxSR<Descriptor> srVODExit;
    // The import works from descriptors, so each element of the definition is first given one,
    // derived from the descriptor of the support.
    ZOR_TRY(ZORIFluContextManager::CloneVODWithDifferentTarget(fields.support, srEntryElement, srVODEntry));
    ZOR_TRY(ZORIFluContextManager::CloneVODWithDifferentTarget(fields.support, srExitElement, srVODExit));
    const ZOROmxSR<ZORBaseUnknown> srBUEntryPoint = m_ImportGeometryFromPort(srVODEntry, fields.context);
    ZOR_RETURN_IF(!srBUEntryPoint, E_FAIL);
    const ZOROmxSR<ZORBaseUnknown> srBUExitPlane = m_ImportGeometryFromPort(srVODExit, fields.context);
    ZOR_RETURN_IF(!srBUExitPlane, E_FAIL);
    const ZORISpecObject_var qiSpecCurve(m_GetSpline());
    ZOR_RETURN_IF(!qiSpecCurve, E_FAIL);
    // The factory comes from the container of the spline's own feature, so the projection is
    // created beside the curve that will use it.
    const ZORIGSMFactory_var qiGSMFactory(qiSpecCurve->GetFeatContainer());
    ZOR_RETURN_IF(!qiGSMFactory, E_FAIL);
    const ZORISpecObject_var qiSpecPoint(srBUEntryPoint);
    ZOR_RETURN_IF(!qiSpecPoint, E_FAIL);
    const ZORISpecObject_var qiSpecPlane(srBUExitPlane);
    ZOR_RETURN_IF(!qiSpecPlane, E_FAIL);
    // The exit of a retainer is not picked but computed: the entry point projected on the exit
    // plane. It therefore depends on both imports.
    const ZORIGSMProject_var qiGSMProject(qiGSMFactory->CreateProject(qiSpecPoint, qiSpecPlane));
    ZOR_RETURN_IF(!qiGSMProject, E_FAIL);
    spEntry = qiSpecPoint;
    spExit = qiGSMProject;
  }

  const ZOROmxQIPtr<ZORIGSMSpline> qiSpline(m_GetBranch());
  ZOR_RETURN_IF(!qiSpline, E_FAIL);
  const ZOROmxSR<ZORIEbmBranchSet> srBranchSet = m_GetBranchSet();
  ZOR_RETURN_IF(!srBranchSet, E_FAIL);
  const ZORISpecObject_var qiBranchSetSpec(srBranchSet);
  ZOR_RETURN_IF(!qiBranchSetSpec, E_FAIL);
  const ZORISpecObject_var qiSpecCurve(qiSpline);
  ZOR_RETURN_IF(!qiSpecCurve, E_FAIL);
  const ZORIGSMFactory_var qiGSMFactory(qiSpecCurve->GetFeatContainer());
  ZOR_RETURN_IF(!qiGSMFactory, E_FAIL);
  const ZORISpecObject_var qiSpecPoint(spEntry);
  ZOR_RETURN_IF(!qiSpecPoint, E_FAIL);
  const ZORIGSMProceduralView_var qiGSMProcView(spExit);
  ZOR_RETURN_IF(!qiGSMProcView, E_FAIL);
  // The exit is hidden on both paths. The entry is not hidden here.
  qiGSMProcView->InsertInProceduralView();
  ZORYraGeometryServices::SetVisibility(ZORBaseUnknown_var(spExit), 0);

  const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiFluEntryPoint(spEntry);
  ZOR_RETURN_IF(!qiFluEntryPoint, E_FAIL);
  // The control points must exist before the insertion loop, which asks each route point for its
  // own to set the local information.
  hr = SetPointInformation(qiFluEntryPoint, ioRoutingElement, CPType::SupportEntryPoint);
  ZOR_RETURN_IF((((HRESULT)(hr)) < 0), hr);
  const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiFluExitPoint(spExit);
  ZOR_RETURN_IF(!qiFluExitPoint, E_FAIL);
  hr = SetPointInformation(qiFluExitPoint, ioRoutingElement, CPType::SupportExitPoint);
  ZOR_RETURN_IF((((HRESULT)(hr)) < 0), hr);

  ZORListValZORBaseUnknown_var lPoints{spEntry, spExit};
  if (fields.withDirectionalPoints) {
    ZOROmxSR<ZORIL3gGeometricServices> srL3gGeomServices;
    ZORL3gServicesFactory::CreateZORIL3gGeometricServices(srL3gGeomServices);
    ZOR_RETURN_IF(!srL3gGeomServices, E_FAIL);
    const ZORISpecObject_var qiProjSpec(spExit);
    ZOR_RETURN_IF(!qiProjSpec, E_FAIL);
    // One line from entry to exit gives the direction for both directional points. The removal
    // relies on this sharing when it collects the line only once.
    const ZORISpecObject_var qiDirLineSpec = qiGSMFactory->CreateLine(qiSpecPoint, qiProjSpec);
    ZOR_RETURN_IF(!qiDirLineSpec, E_FAIL);
    ZOR_TRY(Hide(qiDirLineSpec));
    const ZORISpecObject_var qiLineDirection(qiGSMFactory->CreateDirection(qiDirLineSpec));
    ZOR_RETURN_IF(!qiLineDirection, E_FAIL);

    // The record holds metres and the geometry is built in millimetres: an entry length of 0.05 is
    // passed as 50.
    const double dFirst = fields.entryLength->Value()->AsReal() * ZORMillimetresPerMetre;
    ZOROmxSR<ZORISpecObject> srFirst;
    srL3gGeomServices->CreateDirectionalPoint(qiBranchSetSpec, qiSpecPoint, qiLineDirection, dFirst, srFirst, true, 1);
    ZOR_RETURN_IF(!srFirst, E_FAIL);
    ZOR_TRY(Hide(srFirst));
    const double dSecond = fields.exitLength->Value()->AsReal() * ZORMillimetresPerMetre;
    ZOROmxSR<ZORISpecObject> srSecond;
    // Same direction as for the first point but the opposite sense, and measured from the exit
    // instead of the entry.
    srL3gGeomServices->CreateDirectionalPoint(qiBranchSetSpec, qiProjSpec, qiLineDirection, dSecond, srSecond, false,
                                              1);
    ZOR_RETURN_IF(!srSecond, E_FAIL);
    ZOR_TRY(Hide(srSecond));

    const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiFlu1stDirPoint(srFirst);
    ZOR_RETURN_IF(!qiFlu1stDirPoint, E_FAIL);
    hr = SetPointInformation(qiFlu1stDirPoint, ioRoutingElement, CPType::FlexDirectionalPoint);
    ZOR_RETURN_IF((((HRESULT)(hr)) < 0), hr);
    const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiFlu2ndDirPoint(srSecond);
    ZOR_RETURN_IF(!qiFlu2ndDirPoint, E_FAIL);
    hr = SetPointInformation(qiFlu2ndDirPoint, ioRoutingElement, CPType::FlexDirectionalPoint);
    ZOR_RETURN_IF((((HRESULT)(hr)) < 0), hr);
    // The directional points frame the support: the first lies next to the entry, the second next
    // to the exit.
    lPoints = {ZORBaseUnknown_var(srFirst), spEntry, spExit, ZORBaseUnknown_var(srSecond)};
  }
  // The list is turned round when both flags are equal. With both true, first, entry, exit, second
  // becomes second, exit, entry, first; with iAfter true and order false it stays as built.
  if (iAfter == fields.order) std::reverse(lPoints.begin(), lPoints.end());

  int p = iIndex;
  for (int i = 1; i <= lPoints.Size(); ++i) {
    const ZORISpecObject_var spSpecPoint(lPoints[i]);
    ZOR_RETURN_IF(!spSpecPoint, E_FAIL);
    // The place grows with each point, so the points keep the order of the list. With iIndex 3,
    // four points are added after places 3, 4, 5 and 6, and become points 4 to 7.
    hr = qiSpline->AddAfter(spSpecPoint, p++);
    ZOR_RETURN_IF(FAILED(hr), hr);
    const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiREInternal(spSpecPoint);
    ZOR_RETURN_IF(!qiREInternal, E_FAIL);
    // The last point gets no local information, since the span after it is already outside the
    // support. Four points thus give three marked spans, and two points give one.
    if (i == lPoints.Size()) break;
    const ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiLocalInfo(qiREInternal->GetControlPoint());
    ZOR_RETURN_IF(!qiLocalInfo, E_FAIL);
    qiLocalInfo->AddLocalInformation();
    ZOROmxSR<ZORIKpxParm> srMode;
    qiLocalInfo->GetLocalInfoMode(srMode);
    if (!srMode) return E_FAIL;
    // The mode is written only after AddLocalInformation, which comes before the mode parameter is
    // asked for.
    srMode->Valuate(ZORUnicodeString(LocalMode::IgnoreSlack));
  }

  // The routing element lists the caches, as the other builders do.
  ZORListValZORBaseUnknown_var lCaches;
  for (const ZORBaseUnknown_var& spPoint : lPoints) {
    const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiCache(spPoint);
    ZOR_RETURN_IF(!qiCache, E_FAIL);
    lCaches.Append(qiCache);
  }
  // lCaches follows lPoints after any reversal, so the routing element receives its points in
  // spline order, as SetRoutingElementInformation requires.
  hr = SetRoutingElementInformation(ioRoutingElement, lCaches, REType::Support);
  ZOR_RETURN_IF((((HRESULT)(hr)) < 0), hr);
  return S_OK;
}
