#pragma once

#include "ZORIEbmBranch.h"
#include "ZORIEbmBranchSet.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIEbmSegment.h"

// Bases for implementers of the branch model. Whatever is not overridden answers E_NOTIMPL.

class ZOR_HOST_API ZORAEbmBranchSetAdapter : public ZORIEbmBranchSet {
public:
  HRESULT CreateBranchSetHelper(ZOROmxSR<ZORBaseUnknown>&) override { return E_NOTIMPL; }
  HRESULT AddBranch(const ZOREbmCredentials&, ZOROmxSR<ZORIEbmBranch>&) override { return E_NOTIMPL; }
  HRESULT GetBranches(ZOROmxList<ZORIEbmBranch>&) const override { return E_NOTIMPL; }
  HRESULT RemoveBranches(const ZOREbmCredentials&, const ZOROmxList<ZORIEbmBranch>&) override { return E_NOTIMPL; }
  HRESULT SplitBranch(ZORIEbmBranch*, const ZORMathPoint&, ZOROmxSR<ZORIEbmBranch>&) override { return E_NOTIMPL; }
  HRESULT MergeBranch(ZORIEbmBranch*, ZORIEbmBranch*) override { return E_NOTIMPL; }
  HRESULT GetObstacles(ZOROmxList<PLMIOmbVirtualObjectDescriptor>&) const override { return E_NOTIMPL; }
  HRESULT SetObstacles(const ZOROmxList<PLMIOmbVirtualObjectDescriptor>&) override { return E_NOTIMPL; }
  HRESULT ResetObstacles() override { return E_NOTIMPL; }
  HRESULT AddObstacle(PLMIOmbVirtualObjectDescriptor*) override { return E_NOTIMPL; }
  HRESULT GetVolatilEnumParm(const ZORUnicodeString&, ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT MechanicalImport(PLMIOmbVirtualObjectDescriptor*, PLMIOmbVirtualObjectDescriptor*,
                           ZOROmxSR<ZORBaseUnknown>&) override
  {
    return E_NOTIMPL;
  }
  HRESULT GetFirstBranch(ZOROmxSR<ZORIEbmBranch>&) const override { return E_NOTIMPL; }
  HRESULT GetLastBranch(ZOROmxSR<ZORIEbmBranch>&) const override { return E_NOTIMPL; }
};

class ZOR_HOST_API ZORAEbmAxisSystemAdapter : public ZORIEbmAxisSystem {
public:
  HRESULT GetParent(const IID&, void**) const override { return E_NOTIMPL; }
};

class ZOR_HOST_API ZORAEbmBranchAdapter : public ZORIEbmBranch {
public:
  HRESULT GetBranchSet(ZOROmxSR<ZORIEbmBranchSet>&) const override { return E_NOTIMPL; }
  HRESULT GetSegments(ZOROmxList<ZORIEbmSegment>&) const override { return E_NOTIMPL; }
  HRESULT GetTypeValue(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT SetTypeValue(ZORIKpxParm*) override { return E_NOTIMPL; }
  HRESULT AddRoutingElementBefore(ZOREbmProxyRECommon*, ZORIEbmRoutingElement*,
                                  ZOROmxSR<ZORIEbmRoutingElement>&) override
  {
    return E_NOTIMPL;
  }
  HRESULT AddRoutingElementAfter(ZOREbmProxyRECommon*, ZORIEbmRoutingElement*,
                                 ZOROmxSR<ZORIEbmRoutingElement>&) override
  {
    return E_NOTIMPL;
  }
  HRESULT RemoveRoutingElements(ZOROmxList<ZORIEbmRoutingElement>&) override { return E_NOTIMPL; }
  HRESULT ReplaceRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>&, ZOREbmProxyCommon*) override { return E_NOTIMPL; }
  HRESULT GetRoutingElements(ZOROmxList<ZORIEbmRoutingElement>&) const override { return E_NOTIMPL; }
  HRESULT IsolateRoutingElement(ZORIEbmRoutingElement*, ZOROmxIter<ZORIEbmRoutingElement>&) override
  {
    return E_NOTIMPL;
  }
  HRESULT GetBranchPoints(ZOROmxList<ZORIEbmBranchPoint>&) const override { return E_NOTIMPL; }
  HRESULT SetBranchPointTypeValue(ZORIEbmBranchPoint*, ZORIKpxParm*) override { return E_NOTIMPL; }
  HRESULT AddBranchPoint(const ZOREbmCredentials&, ZOREbmProxyBPCommon*, ZOROmxSR<ZORIEbmBranchPoint>&) override
  {
    return E_NOTIMPL;
  }
  HRESULT RemoveBranchPoints(const ZOREbmCredentials&, const ZOROmxIter<ZORIEbmBranchPoint>&) override
  {
    return E_NOTIMPL;
  }
  HRESULT IsUpToDate() const override { return E_NOTIMPL; }
  HRESULT Update() override { return E_NOTIMPL; }
  HRESULT GetBody(ZOROmxSR<ZORBody>&) const override { return E_NOTIMPL; }
  HRESULT AddConnection(ZOREbmProxyCNXCommon*, ZOROmxSR<ZORIEbmRoutingElement>&) override { return E_NOTIMPL; }
  HRESULT GetConnected(PLMIOmbVirtualObjectDescriptor*, ZOROmxArray<ZOREbmConnectionInfo>&,
                       ZOROmxArray<unsigned char>&) const override
  {
    return E_NOTIMPL;
  }
  HRESULT InitializeLegacy() override { return E_NOTIMPL; }
  HRESULT MechanicalImportOfCurve(PLMIOmbVirtualObjectDescriptor*, PLMIOmbVirtualObjectDescriptor*,
                                  ZOROmxSR<ZORBaseUnknown>&) override
  {
    return E_NOTIMPL;
  }
  HRESULT GetControlPoints(ZOROmxList<ZORIEbmControlPoint>&) const override { return E_NOTIMPL; }
  HRESULT GetFirstSegment(ZOROmxSR<ZORIEbmSegment>&) const override { return E_NOTIMPL; }
  HRESULT GetListofSegmentExtremities(ZOROmxList<ZORIEbmSegmentExtremity>&) const override { return E_NOTIMPL; }
  HRESULT GetBranchExtremities(ZOROmxSR<ZORIEbmSegmentExtremity>&, ZOROmxSR<ZORIEbmSegmentExtremity>&) const override
  {
    return E_NOTIMPL;
  }
  HRESULT GetSegmentFromPoint(const ZORMathPoint&, ZOROmxSR<ZORIEbmSegment>&) const override { return E_NOTIMPL; }
  HRESULT GetClosestRoutingElement(const ZORMathPoint&, ZOROmxSR<ZORIEbmRoutingElement>&) const override
  {
    return E_NOTIMPL;
  }
  HRESULT GetClosestControlPoint(const ZORMathPoint&, ZOROmxSR<ZORIEbmControlPoint>&, ZOROmxSR<ZORIEbmControlPoint>&,
                                 double&, ZOROmxSR<ZORIEbmRoutingElement>&) const override
  {
    return E_NOTIMPL;
  }
  HRESULT RetrieveRoutingElements(PLMIOmbVirtualObjectDescriptor*, ZOROmxList<ZORIEbmRoutingElement>&) const override
  {
    return E_NOTIMPL;
  }
  HRESULT RemoveRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>&) override { return E_NOTIMPL; }
};

class ZOR_HOST_API ZORAEbmSegmentExtremityAdapter : public ZORIEbmSegmentExtremity {
public:
  HRESULT GetSegment(ZOROmxSR<ZORIEbmSegment>&) const override { return E_NOTIMPL; }
  HRESULT IsBranchExtremity(bool&) const override { return E_NOTIMPL; }
  HRESULT RemoveDistantLink() override { return E_NOTIMPL; }
  HRESULT DisconnectAll() override { return E_NOTIMPL; }
  HRESULT ConnectToExtremity(ZORIEbmSegmentExtremity*) override { return E_NOTIMPL; }
  HRESULT ConnectByDistantLink(PLMIOmbVirtualObjectDescriptor*) override { return E_NOTIMPL; }
  HRESULT GetRepresentation(ZOROmxSR<ZORBaseUnknown>&) const override { return E_NOTIMPL; }
  HRESULT AddAxisSystem(const ZOREbmCredentials&) override { return E_NOTIMPL; }
  HRESULT GetRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>&) const override { return E_NOTIMPL; }
};

class ZOR_HOST_API ZORAEbmRoutingElementAdapter : public ZORIEbmRoutingElement {
public:
  HRESULT GetType(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT GetPreviousRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>&) const override { return E_NOTIMPL; }
  HRESULT GetNextRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>&) const override { return E_NOTIMPL; }
  HRESULT GetPLMSourceObject(ZOROmxSR<PLMIOmbVirtualObjectDescriptor>&) const override { return E_NOTIMPL; }
  HRESULT GetControlPoints(ZOROmxList<ZORIEbmControlPoint>&) const override { return E_NOTIMPL; }
  HRESULT GetDirectionalPoints(ZOROmxList<ZORIEbmControlPoint>&) const override { return E_NOTIMPL; }
  HRESULT AddDirectionalPoint(ZORIEbmCPManagerOfDP*, ZORIKpxParm*) override { return E_NOTIMPL; }
  HRESULT RemoveDirectionalPoint(ZORIEbmControlPoint*) override { return E_NOTIMPL; }
  HRESULT GetSegment(ZOROmxSR<ZORIEbmSegment>&) const override { return E_NOTIMPL; }
  HRESULT GetBranch(const IID&, void**) const override { return E_NOTIMPL; }
  HRESULT GetFeature(ZOROmxSR<ZORBaseUnknown>&) const override { return E_NOTIMPL; }
  HRESULT ReverseSense() override { return E_NOTIMPL; }
  HRESULT IsReversed(bool&) const override { return E_NOTIMPL; }
  HRESULT IsBroken(bool&) const override { return E_NOTIMPL; }
};
