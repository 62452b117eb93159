/*
 * Keeps the link that tells which raw material a pipe, duct or tray is made from, through the
 * ZORISpecMadeFrom interface of its application object. Queries list the links and accept exactly
 * one; the raw material, the link, its source and its data are all reached that way. Creation and
 * removal change the link first and then notify the listeners of the reference. Replacement joins
 * these steps: it reads the source and the old material, removes, creates, and restores the old
 * link if none is left.
 */
#include "ZOREFluRaw.h"

#include "ZORIYraAppObject.h"
#include "ZORKelvoModule.h"
#include "ZORTrace.h"

ZOR_IMPLEMENT_EXTENSION(ZOREFluRaw, ZORIFluRaw, CodeExtension, "PCCMemPiping_Rigid_Pipe", "PCCMemPiping_Flexible_Pipe",
                        "PCCMemHVAC_Rigid_Duct", "PCCMemHVAC_Flexible_Duct", "PCCMemRaceway_Tray")
ZOR_ROW_BOA(ZOREFluRaw, ZORIFluRaw)

namespace {

/// The pipe, duct or tray reference whose listeners hear of a change of its link; null when it cannot be had.
ZORBaseUnknown_var SenderOf(const ZORISpecMadeFrom* ipMadeFrom)
{
  ZORBaseUnknown_var spSender;
  ipMadeFrom->QueryInterface(ZORBaseUnknown::ClassId(), spSender.VoidOut());
  return spSender;
}

void Notify(const ZORBaseUnknown* ipReference, ZORFluRawNotifications::Type iType)
{
  GetDefaultCallbackManager(ipReference).DispatchCallbacks(ZORFluRawNotifications(ipReference, iType), ipReference);
}

HRESULT TakeOnly(ZORListValZORBaseUnknown_var& iolObjects, ZORBaseUnknown*& opObject)
{
  // An empty list and one with several entries both fail: with two links listed, HasMadeFrom
  // answers no and RemoveMadeFrom stops before it removes anything. The list counts from 1, and
  // Detach hands its reference over to the caller, who has to release it.
  if (iolObjects.Size() != 1) return E_FAIL;
  opObject = iolObjects[1].Detach();
  return S_OK;
}

} // namespace

ZORBoolean ZOREFluRaw::HasRawMaterial()
{
  // Declared before the pointer so that it is destroyed after the pointer has released the raw
  // material.
  ZOROmbLifeCycleRootsBag bag;
  ZORBaseUnknown_var spRawMaterial;
  return SUCCEEDED(GetRawMaterial(spRawMaterial.Out(), bag)) && spRawMaterial;
}

HRESULT ZOREFluRaw::GetRawMaterial(ZORBaseUnknown*& opRawMaterial, ZOROmbLifeCycleRootsBag& ioBag)
{
  // A pointer that already holds an object would be overwritten and its reference lost.
  if (opRawMaterial) return E_INVALIDARG;
  const auto srMFRoute = m_GetMadeFromItf();
  ZOR_RETURN_IF(!srMFRoute, E_UNEXPECTED);

  ZORListValZORBaseUnknown_var lLinks, lRawMaterials;
  if (FAILED(srMFRoute->ListLinks(lLinks, lRawMaterials, ioBag))) return E_FAIL;
  return TakeOnly(lRawMaterials, opRawMaterial);
}

HRESULT ZOREFluRaw::CreateMadeFrom(ZORBaseUnknown* ipRawMaterial, ZORBaseUnknown* ipSource, ZORBoolean ibExclusive)
{
  if (!ipRawMaterial) return E_INVALIDARG;
  const auto srMFRoute = m_GetMadeFromItf();
  ZOR_RETURN_IF(!srMFRoute, E_UNEXPECTED);

  const HRESULT hr = srMFRoute->CreateLink(ipRawMaterial, ipSource, ibExclusive);
  if (FAILED(hr)) return hr;
  // The link stays made even when nobody can be told.
  const ZORBaseUnknown_var srBURouteRef = SenderOf(srMFRoute);
  ZOR_RETURN_IF(!srBURouteRef, E_UNEXPECTED);
  // Comes after the check of CreateLink, so listeners never hear of a link that was refused.
  Notify(srBURouteRef, ZORFluRawNotifications::Created);
  return hr;
}

HRESULT ZOREFluRaw::GetMadeFrom(ZORBaseUnknown*& opLink)
{
  if (opLink) return E_INVALIDARG;
  const auto srMFRoute = m_GetMadeFromItf();
  ZOR_RETURN_IF(!srMFRoute, E_UNEXPECTED);

  ZOROmbLifeCycleRootsBag bag;
  ZORListValZORBaseUnknown_var lLinks, lRawMaterials;
  if (FAILED(srMFRoute->ListLinks(lLinks, lRawMaterials, bag))) return E_FAIL;
  return TakeOnly(lLinks, opLink);
}

ZORBoolean ZOREFluRaw::HasMadeFrom()
{
  ZORBaseUnknown_var spLink;
  return GetMadeFrom(spLink.Out()) == S_OK && spLink;
}

HRESULT ZOREFluRaw::RemoveMadeFrom()
{
  ZORBaseUnknown_var spLink;
  ZOR_TRY(GetMadeFrom(spLink.Out()));
  if (!spLink) return E_INVALIDARG;
  const auto srMFRoute = m_GetMadeFromItf();
  ZOR_RETURN_IF(!srMFRoute, E_UNEXPECTED);

  const HRESULT hr = srMFRoute->RemoveLink(spLink);
  if (FAILED(hr)) return hr;
  // The link stays removed even when nobody can be told.
  const ZORBaseUnknown_var srBURouteRef = SenderOf(srMFRoute);
  ZOR_RETURN_IF(!srBURouteRef, E_UNEXPECTED);
  Notify(srBURouteRef, ZORFluRawNotifications::Removed);
  return hr;
}

HRESULT ZOREFluRaw::ReplaceRawMaterial(ZORBaseUnknown* ipRawMaterial)
{
  if (!ipRawMaterial) return E_INVALIDARG;
  ZOROmbLifeCycleRootsBag bag;
  ZORBaseUnknown_var spSource, spOld;
  // Read while the link still exists, because the source is reached through it. A reference
  // without a link fails here with nothing changed.
  if (FAILED(GetMadeFromSource(spSource.Out())) || !spSource) return E_FAIL;
  ZOR_TRY(GetRawMaterial(spOld.Out(), bag));

  const HRESULT hrRemoval = RemoveMadeFrom();
  // A removal that succeeded but could not be told also counts as failed: creation is skipped,
  // HasMadeFrom finds nothing, and the old material is linked again. On success listeners hear
  // Removed, then Created.
  const HRESULT hr = FAILED(hrRemoval) ? hrRemoval : CreateMadeFrom(ipRawMaterial, spSource, 0);
  // A failure that left the reference without a link gives it back the one it had; one that could only not be told
  // leaves the link as it is.
  if (FAILED(hr) && !HasMadeFrom()) CreateMadeFrom(spOld, spSource, 0);
  // The first failure is returned whether or not the old link could be restored.
  return hr;
}

HRESULT ZOREFluRaw::GetMadeFromSource(ZORBaseUnknown*& opSource)
{
  if (opSource) return E_INVALIDARG;
  const auto qiLink = m_GetLink();
  return qiLink ? qiLink->GetSource(opSource) : E_FAIL;
}

HRESULT ZOREFluRaw::GetMadeFromData(ZORBoolean ibMadeObject, ZORBaseUnknown*& opData)
{
  const auto qiLink = m_GetLink();
  return qiLink ? qiLink->GetData(ibMadeObject, opData) : E_FAIL;
}

ZOROmxSR<ZORISpecMadeFrom> ZOREFluRaw::m_GetMadeFromItf() const
{
  const ZORIYraAppObject_var qiYraAppObject(GetImpl());
  ZOR_RETURN_IF(!qiYraAppObject, nullptr);
  ZOROmxSR<ZORISpecMadeFrom> srMadeFrom;
  qiYraAppObject->QueryBaseInterface(ZORISpecMadeFrom::ClassId(), srMadeFrom.VoidOut());
  return srMadeFrom;
}

ZOROmxQIPtr<ZORISpecMadeFromLink> ZOREFluRaw::m_GetLink()
{
  ZORBaseUnknown_var spLink;
  // The result can be dropped, since the pointer stays null on failure and the callers turn that
  // into E_FAIL.
  GetMadeFrom(spLink.Out());
  return spLink;
}
