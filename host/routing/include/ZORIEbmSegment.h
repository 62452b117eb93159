#pragma once

#include "ZOREbmFwd.h"

/// A stretch of a branch between two extremities.
class ZOR_HOST_API ZORIEbmSegment : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEbmSegment);

  /// The length parameter, as of the last update.
  virtual HRESULT GetLength(ZOROmxSR<ZORIKpxParm>& osrLength) const = 0;
};

/// The end of a segment, through which it is connected.
class ZOR_HOST_API ZORIEbmSegmentExtremity : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEbmSegmentExtremity);

  virtual HRESULT GetSegment(ZOROmxSR<ZORIEbmSegment>& osrSegment) const = 0;
  /// True when the branch ends here too.
  virtual HRESULT IsBranchExtremity(bool& obBranchExtremity) const = 0;
  virtual HRESULT RemoveDistantLink() = 0;
  virtual HRESULT DisconnectAll() = 0;
  virtual HRESULT ConnectToExtremity(ZORIEbmSegmentExtremity* ipOther) = 0;
  virtual HRESULT ConnectByDistantLink(PLMIOmbVirtualObjectDescriptor* ipOther) = 0;
  /// The object that stands at the extremity: an axis system or a control point. S_FALSE when there is none.
  virtual HRESULT GetRepresentation(ZOROmxSR<ZORBaseUnknown>& osrSpecExtremityRepresentation) const = 0;
  virtual HRESULT AddAxisSystem(const ZOREbmCredentials& iCredentials) = 0;
  virtual HRESULT GetRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const = 0;
};
