#pragma once

#include "ZORIFluFlexibleRouteReference.h"

class ZORIFluRouteSegment;
class ZORL3dRouteNodeData;

/// A flexible pipe or duct in an assembly. Points and directions are in the frame of the root, and the edits keep
/// insulations attached.
class ZOR_HOST_API ZORIFluFlexibleRouteOcc : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFluFlexibleRouteOcc);

  /// The route of the occurrence's reference, loaded for edition and initialised.
  virtual HRESULT GetFlexibleRouteReference(ZOROmxSR<ZORIFluFlexibleRouteReference>& osrReference) const = 0;
  virtual HRESULT GetAlignmentDirection(ZORMathDirection& oDirection, const int& iIndex) = 0;
  virtual HRESULT GetAlignmentDirection(const ZORIEbmControlPoint* ipControlPoint,
                                        ZORMathDirection& oDirection) const = 0;
  virtual HRESULT GetClosestRoutingElement(const ZORMathPoint& iPoint,
                                           ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const = 0;
  virtual HRESULT GetRoutingElements(ZOROmxList<ZORIEbmRoutingElement>& olRoutingElements) const = 0;
  virtual HRESULT IsolateRoutingElement(ZORIEbmRoutingElement* ipIRoutingElementToIsolate) const = 0;
  virtual HRESULT IsolateRoutingElements() const = 0;
  virtual HRESULT RemoveConnection(ZORIEbmRoutingElement* ipRoutingElement) = 0;

  /// One slice for each pair of consecutive control points; S_FALSE for a route without any.
  virtual HRESULT GetSlices(ZOROmxList<ZORIFluRouteSegment>& olFluRouteSlices) = 0;
  /// The slice that holds a point of the curve. A control point belongs to none: E_INVALIDARG.
  virtual HRESULT GetSlice(ZOROmxSR<ZORIFluRouteSegment>& osrSlice, const ZORMathPoint& iPoint) = 0;
  /// An end of the route has only one of the two.
  virtual HRESULT GetAdjacentSlices(ZOROmxSR<ZORIEbmControlPoint>& isrControlPoint,
                                    ZOROmxSR<ZORIFluRouteSegment>& osrPreviousSlice,
                                    ZOROmxSR<ZORIFluRouteSegment>& osrNextSlice) = 0;

  /// On success the handle holds the new element.
  virtual HRESULT ReplaceRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& iosrRoutingElementToReplace,
                                        ZOREbmProxyCommon* ipProxyNew) = 0;
  /// Connects one of the two ends of the route.
  virtual HRESULT AddConnection(ZOREbmProxyCNXCommon* ipConnectionInfoToAdd,
                                ZOROmxSR<ZORIEbmRoutingElement>& osrNewRoutingElement) = 0;
  /// `GetFlexibleRouteReference` for a handle that may be set.
  virtual HRESULT GetRouteReference(ZORIFluFlexibleRouteReference_var& ospReference) = 0;

  // The point features of a legacy curve, by position from 1.
  virtual HRESULT GetPoint(ZORISpecObject_var& ospPoint, const int& iIndex) = 0;
  virtual HRESULT RemovePoints(const ZORRawCollint& iIndices) = 0;
  virtual HRESULT ReplacePoint(ZORISpecObject_var ispPoint, int iIndex, unsigned char iFlag) = 0;
  virtual HRESULT GetAllPoints(ZORListValZORISpecObject_var& olPoints) = 0;
  virtual HRESULT GetNumberOfPoints(int& oCount) = 0;
  virtual HRESULT ListAssociatedNodeData(ZORL3dRouteNodeData*& opNodeData, const int& iIndex) = 0;
  virtual HRESULT GetDefaultRadius(double& odRadius) = 0;
  virtual HRESULT GetPointRadius(double& odRadius, const int& iIndex) = 0;
  virtual HRESULT RemoveIsolatedExtRefNodeIfEmpty() = 0;
};

using ZORIFluFlexibleRouteOcc_var = ZOROmxQIPtr<ZORIFluFlexibleRouteOcc>;
