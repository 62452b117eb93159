/*
 * Carries out the structural changes of a branch. The public methods go through m_Edit, which
 * first brings the emulation in step and then makes the edit object that does the work, so a new
 * edit method should start there too.
 */
#include "ZOREPspBranch.h"

#include "ZORPspBranchEdit.h"

// Each edit is carried out by a branch edit made for the call alone: it keeps nothing between calls.

ZORPspBranchEdit ZOREPspBranch::m_Edit()
{
  // Has to come before the edit object is made: after an older undo, the caches may no longer
  // match the spline's points.
  m_KeepInStep();
  return ZORPspBranchEdit(this);
}

HRESULT ZOREPspBranch::AddRoutingElementBefore(ZOREbmProxyRECommon* ipInfo, ZORIEbmRoutingElement* ipReference,
                                               ZOROmxSR<ZORIEbmRoutingElement>& osrAdded)
{
  // The flag gives the side of the reference: false is before, true is after.
  return m_Edit().AddRoutingElement(ipInfo, ipReference, false, osrAdded);
}

HRESULT ZOREPspBranch::AddRoutingElementAfter(ZOREbmProxyRECommon* ipInfo, ZORIEbmRoutingElement* ipReference,
                                              ZOROmxSR<ZORIEbmRoutingElement>& osrAdded)
{
  return m_Edit().AddRoutingElement(ipInfo, ipReference, true, osrAdded);
}

HRESULT ZOREPspBranch::AddConnection(ZOREbmProxyCNXCommon* ipInfo, ZOROmxSR<ZORIEbmRoutingElement>& osrAdded)
{
  return m_Edit().AddConnection(ipInfo, osrAdded);
}

HRESULT ZOREPspBranch::ReplaceRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& iosrRoutingElement,
                                             ZOREbmProxyCommon* ipInfo)
{
  return m_Edit().ReplaceRoutingElement(iosrRoutingElement, ipInfo);
}

HRESULT ZOREPspBranch::IsolateRoutingElement(ZORIEbmRoutingElement* ipRoutingElement,
                                             ZOROmxIter<ZORIEbmRoutingElement>& oNewRoutingElements)
{
  return m_Edit().IsolateRoutingElement(ipRoutingElement, oNewRoutingElements);
}

HRESULT ZOREPspBranch::RemoveRoutingElements(ZOROmxList<ZORIEbmRoutingElement>& ilRoutingElements)
{
  return m_Edit().RemoveRoutingElements(ilRoutingElements);
}

HRESULT ZOREPspBranch::RemoveRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& isrRoutingElement)
{
  // The removal works on this local list, so whatever it does to the entries, the caller's handle
  // is untouched.
  ZOROmxList<ZORIEbmRoutingElement> lRoutingElements{isrRoutingElement};
  return m_Edit().RemoveRoutingElements(lRoutingElements);
}
