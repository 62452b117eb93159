/*
 * Lets a canonic curve stand as a branch of a legacy rigid route. The registered condition
 * IsALegacyRigidBranch admits a curve, InitializeLegacy then keeps a weak reference to the sweep
 * above it, and GetBranchSet reads that reference, so the initialisation must come first.
 */
#include "ZOREFluLegacyRigidBranch.h"

#include "ZORISpecAttrAccess.h"
#include "ZORKelvoModule.h"
#include "ZORPspEmulationLegacy.h"
#include "ZORTrace.h"

ZOR_IMPLEMENT_EXTENSION(ZOREFluLegacyRigidBranch, ZORIEbmBranch, DataExtension, "EngCanonicCurve")
ZOR_ROW_BOA(ZOREFluLegacyRigidBranch, ZORIEbmBranch)
ZOR_ROW_CONDITION("EngCanonicCurve", ZORIEbmBranch, ZOREFluLegacyRigidBranch::IsALegacyRigidBranch)

int ZOREFluLegacyRigidBranch::IsALegacyRigidBranch(ZORBaseUnknown* ipObject, const IID&)
{
  const ZOROmxQIPtr<ZORISpecAttrAccess> qiSpecAttrAccess(ipObject);
  ZOR_RETURN_IF(!qiSpecAttrAccess, false);
  const ZOROmxSR<ZORISpecAttrKey> srKey = qiSpecAttrAccess->GetAttrKey("TypeObject");
  // A curve without the attribute, or whose attribute holds no object, is simply no rigid branch:
  // the answer is false, not an error.
  const ZORISpecObject_var spType = srKey ? qiSpecAttrAccess->GetSpecObject(srKey) : nullptr;
  return spType && spType->GetImpl()->IsAKindOf("EngIntCurvePts");
}

HRESULT ZOREFluLegacyRigidBranch::GetBranchSet(ZOROmxSR<ZORIEbmBranchSet>& osrBranchSet) const
{
  ZOR_RETURN_IF(!m_pBranchSetWR, E_UNEXPECTED);
  const auto qiBranchSet = m_pBranchSetWR.As<ZORIEbmBranchSet>();
  // The reference was set but yields no branch set, which is told apart from the missing
  // initialisation above.
  ZOR_RETURN_IF(!qiBranchSet, E_FAIL);
  osrBranchSet = qiBranchSet;
  return S_OK;
}

HRESULT ZOREFluLegacyRigidBranch::InitializeLegacy()
{
  if (m_pBranchSetWR) return S_OK;
  const ZOROmxQIPtr<ZORISpecObject> qiPspFeature(this);
  ZOR_RETURN_IF(!qiPspFeature, E_FAIL);
  const ZORISpecObject_var srFatherFeat = ZORMainSweepAbove(qiPspFeature);
  ZOR_RETURN_IF(!srFatherFeat, E_FAIL);
  // Stored last, so a failed search leaves the reference unset and the next call searches again.
  m_pBranchSetWR = srFatherFeat;
  return S_OK;
}

HRESULT ZOREFluLegacyRigidBranch::MechanicalImportOfCurve(PLMIOmbVirtualObjectDescriptor* ipVODTarget,
                                                          PLMIOmbVirtualObjectDescriptor* ipVODSource,
                                                          ZOROmxSR<ZORBaseUnknown>& osrCbuExRefCurve)
{
  return ZORImportLegacyCurve(*this, ipVODTarget, ipVODSource, osrCbuExRefCurve);
}
