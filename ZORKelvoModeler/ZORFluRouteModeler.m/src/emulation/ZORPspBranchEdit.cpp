/*
 * Finds the objects that the edits work on, starting from the one curve given at construction.
 * Nothing is cached: each call asks the curve again, and the context manager is reached through
 * the branch and its set. A missing step gives null, which callers must test.
 */
#include "ZORPspBranchEdit.h"

#include "ZORIEbmBranch.h"
#include "ZORIEbmBranchSet.h"
#include "ZORIFluContextManager.h"
#include "ZORIGSMSpline.h"
#include "ZORTrace.h"

ZORPspBranchEdit::ZORPspBranchEdit(ZORBaseUnknown* ipPspFlexCurve)
{
  // A null curve does not stop the construction; the member just stays unset.
  ZOR_RETURN_IF_TEXT(!ipPspFlexCurve, "ipPspFlexCurve");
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
  // Any result other than S_OK counts as a failure here, even a success code such as S_FALSE.
  ZOR_RETURN_IF(srBranch->GetBranchSet(srBranchSet) || !srBranchSet, nullptr);
  return srBranchSet;
}

ZOROmxSR<ZORIFluContextManager> ZORPspBranchEdit::m_GetFluContextManager() const
{
  const ZOROmxQIPtr<ZORIFluContextManager> qiFluContextMngr(m_GetBranchSet());
  ZOR_RETURN_IF(!qiFluContextMngr, nullptr);
  return qiFluContextMngr;
}

ZOROmxSR<ZORIGSMSpline> ZORPspBranchEdit::m_GetSpline() const
{
  ZOR_RETURN_IF(!m_pPspFlexCurve, nullptr);
  const auto srSpline = m_pPspFlexCurve.As<ZORIGSMSpline>();
  ZOR_RETURN_IF(!srSpline, nullptr);
  return srSpline;
}
