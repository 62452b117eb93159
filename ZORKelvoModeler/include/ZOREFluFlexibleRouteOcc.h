/*
 * Lets a caller query and edit a flexible route from its occurrence, by routing element, by slice
 * or by point index. Each call has to reach the reference again, so a change made there by one
 * call is what the next one finds, and no cached copy needs refreshing. Frames are the point to
 * watch, since the occurrence and its reference may be placed differently.
 */
#pragma once

#include "ZORIFluFlexibleRouteOcc.h"

class ZORIL3dInsulatedRoute;

/// The flexible route of a pipe or duct occurrence. It keeps nothing: each call starts again from the occurrence.
/// Directions come out in the frame of the root, positions go to the route in the frame of the reference.
class ZOR_EXPORT ZOREFluFlexibleRouteOcc : public ZORIFluFlexibleRouteOcc {
  ZOR_DECLARE_CLASS(ZOREFluFlexibleRouteOcc);

public:
  ZOREFluFlexibleRouteOcc();
  ~ZOREFluFlexibleRouteOcc() override;

  HRESULT GetFlexibleRouteReference(ZOROmxSR<ZORIFluFlexibleRouteReference>& osrReference) const override;
  // The direction is the first argument here but the last in the control point overload.
  // m_ToRootFrame turns a direction in place, so it must be applied just once: a quarter turn
  // about z takes (1, 0, 0) to (0, 1, 0), and a second pass would give (-1, 0, 0).
  HRESULT GetAlignmentDirection(ZORMathDirection& oDirection, const int& iIndex) override;
  HRESULT GetAlignmentDirection(const ZORIEbmControlPoint* ipControlPoint, ZORMathDirection& oDirection) const override;
  HRESULT GetClosestRoutingElement(const ZORMathPoint& iPoint,
                                   ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const override;
  HRESULT GetRoutingElements(ZOROmxList<ZORIEbmRoutingElement>& olRoutingElements) const override;
  // The const covers this object only, which has no data; the route itself is still edited.
  HRESULT IsolateRoutingElement(ZORIEbmRoutingElement* ipIRoutingElementToIsolate) const override;
  HRESULT IsolateRoutingElements() const override;
  HRESULT RemoveConnection(ZORIEbmRoutingElement* ipRoutingElement) override;
  HRESULT GetSlices(ZOROmxList<ZORIFluRouteSegment>& olFluRouteSlices) override;
  HRESULT GetSlice(ZOROmxSR<ZORIFluRouteSegment>& osrSlice, const ZORMathPoint& iPoint) override;
  HRESULT GetAdjacentSlices(ZOROmxSR<ZORIEbmControlPoint>& isrControlPoint,
                            ZOROmxSR<ZORIFluRouteSegment>& osrPreviousSlice,
                            ZOROmxSR<ZORIFluRouteSegment>& osrNextSlice) override;
  HRESULT ReplaceRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& iosrRoutingElementToReplace,
                                ZOREbmProxyCommon* ipProxyNew) override;
  HRESULT AddConnection(ZOREbmProxyCNXCommon* ipConnectionInfoToAdd,
                        ZOROmxSR<ZORIEbmRoutingElement>& osrNewRoutingElement) override;
  HRESULT GetRouteReference(ZORIFluFlexibleRouteReference_var& ospReference) override;
  HRESULT GetPoint(ZORISpecObject_var& ospPoint, const int& iIndex) override;
  // Takes the indices together because separate calls would each see the list as the previous one
  // left it: once point 2 is gone, the former point 3 answers to 2.
  HRESULT RemovePoints(const ZORRawCollint& iIndices) override;
  HRESULT ReplacePoint(ZORISpecObject_var ispPoint, int iIndex, unsigned char iFlag) override;
  HRESULT GetAllPoints(ZORListValZORISpecObject_var& olPoints) override;
  HRESULT GetNumberOfPoints(int& oCount) override;
  HRESULT ListAssociatedNodeData(ZORL3dRouteNodeData*& opNodeData, const int& iIndex) override;
  HRESULT GetDefaultRadius(double& odRadius) override;
  HRESULT GetPointRadius(double& odRadius, const int& iIndex) override;
  HRESULT RemoveIsolatedExtRefNodeIfEmpty() override;

private:
  /// From the frame of the reference to that of the root.
  void m_ToRootFrame(ZORMathDirection& ioDirection) const;
};
