#include "ZORPspBranchEdit.h"

#include "ZORIEbmBranch.h"
#include "ZORIEbmBranchSet.h"
#include "ZORIGSMSpline.h"
#include "ZORObject.h"
#include "ZORTrace.h"

ZORPspBranchEdit::ZORPspBranchEdit(ZORBaseUnknown* ipPspFlexCurve)
{
  if (ZOR_TRACE_IF(!ipPspFlexCurve)) return;
  m_pPspFlexCurve = ipPspFlexCurve;
}

ZOROmxSR<ZORIEbmBranch> ZORPspBranchEdit::m_GetBranch() const
{
  const auto qiBranch = m_pPspFlexCurve.As<ZORIEbmBranch>();
  ZOR_RETURN_IF(!qiBranch, nullptr);
  return qiBranch;
}

ZOROmxSR<ZORIEbmBranchSet> ZORPspBranchEdit::m_GetBranchSet() const
{
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, nullptr);
  ZOROmxSR<ZORIEbmBranchSet> srBranchSet;
  ZOR_RETURN_IF(srBranch->GetBranchSet(srBranchSet) || !srBranchSet, nullptr);
  return srBranchSet;
}
