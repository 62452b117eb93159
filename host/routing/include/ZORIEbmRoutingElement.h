#pragma once

#include "ZOREbmFwd.h"

/// One placed item of a branch (a point, a port, a support) with its run of control points.
class ZOR_HOST_API ZORIEbmRoutingElement : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEbmRoutingElement);

  /// A member of `ZOREbm::Enumere::RoutingElementTypeEnum`.
  virtual HRESULT GetType(ZOROmxSR<ZORIKpxParm>& osrType) const = 0;
  /// S_FALSE at the start of the branch.
  virtual HRESULT GetPreviousRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const = 0;
  /// S_FALSE at the end of the branch.
  virtual HRESULT GetNextRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const = 0;
  /// The object in another part that it rests on. S_FALSE when there is none.
  virtual HRESULT GetPLMSourceObject(ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrPLMSourceObject) const = 0;
  /// Appends them in order along the branch.
  virtual HRESULT GetControlPoints(ZOROmxList<ZORIEbmControlPoint>& olControlPoints) const = 0;

  virtual HRESULT GetDirectionalPoints(ZOROmxList<ZORIEbmControlPoint>& olDirectionalPoints) const = 0;
  /// Keeps the curve straight over that length beside the control point.
  virtual HRESULT AddDirectionalPoint(ZORIEbmCPManagerOfDP* ipControlPoint, ZORIKpxParm* ipZadDirlen) = 0;
  /// Takes the directional point, or the control point that it belongs to.
  virtual HRESULT RemoveDirectionalPoint(ZORIEbmControlPoint* ipControlPoint) = 0;

  virtual HRESULT GetSegment(ZOROmxSR<ZORIEbmSegment>& osrSegment) const = 0;
  virtual HRESULT GetBranch(const IID& iIID, void** oppBranch) const = 0;
  virtual HRESULT GetFeature(ZOROmxSR<ZORBaseUnknown>& osrFeature) const = 0;
  /// Makes the branch pass through it the other way.
  virtual HRESULT ReverseSense() = 0;
  virtual HRESULT IsReversed(bool& obReversed) const = 0;
  virtual HRESULT IsBroken(bool& obBroken) const = 0;
};
