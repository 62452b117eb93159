#include "ZOREPspBranch.h"
#include "ZORPspBranchEdit.h"

// Each edit is carried out by a branch edit made for the call alone: it keeps nothing between calls.

HRESULT ZOREPspBranch::AddRoutingElementBefore(ZOREbmProxyRECommon* ipInfo, ZORIEbmRoutingElement* ipReference,
                                               ZOROmxSR<ZORIEbmRoutingElement>& osrAdded)
{
  return ZORPspBranchEdit(this).AddRoutingElement(ipInfo, ipReference, false, osrAdded);
}

HRESULT ZOREPspBranch::AddRoutingElementAfter(ZOREbmProxyRECommon* ipInfo, ZORIEbmRoutingElement* ipReference,
                                              ZOROmxSR<ZORIEbmRoutingElement>& osrAdded)
{
  return ZORPspBranchEdit(this).AddRoutingElement(ipInfo, ipReference, true, osrAdded);
}

HRESULT ZOREPspBranch::AddConnection(ZOREbmProxyCNXCommon* ipInfo, ZOROmxSR<ZORIEbmRoutingElement>& osrAdded)
{
  return ZORPspBranchEdit(this).AddConnection(ipInfo, osrAdded);
}

HRESULT ZOREPspBranch::ReplaceRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& iosrRoutingElement,
                                             ZOREbmProxyCommon* ipInfo)
{
  return ZORPspBranchEdit(this).ReplaceRoutingElement(iosrRoutingElement, ipInfo);
}

HRESULT ZOREPspBranch::IsolateRoutingElement(ZORIEbmRoutingElement* ipRoutingElement,
                                             ZOROmxIter<ZORIEbmRoutingElement>& oNewRoutingElements)
{
  return ZORPspBranchEdit(this).IsolateRoutingElement(ipRoutingElement, oNewRoutingElements);
}

HRESULT ZOREPspBranch::RemoveRoutingElements(ZOROmxList<ZORIEbmRoutingElement>& ilRoutingElements)
{
  return ZORPspBranchEdit(this).RemoveRoutingElements(ilRoutingElements);
}

HRESULT ZOREPspBranch::RemoveRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& isrRoutingElement)
{
  ZOROmxList<ZORIEbmRoutingElement> lRoutingElements{isrRoutingElement};
  return ZORPspBranchEdit(this).RemoveRoutingElements(lRoutingElements);
}
