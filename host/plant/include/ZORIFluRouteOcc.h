/*
 * Abstract interface through which a caller asks a route which kind it is, takes the matching
 * reference, and reads or edits its points by index; results come back through reference
 * parameters, with an HRESULT for success.
 */
#pragma once

#include "ZORIFluFlexibleRouteReference.h"

// Only declared here, so code that calls anything on the rigid reference must include its header
// itself.
class ZORIFluRigidRouteReference;
class ZORL3dRouteNodeData;

/// A route in an assembly, rigid or flexible. Only the occurrences of routes answer it, so it tells a route from
/// other products.
class ZOR_HOST_API ZORIFluRouteOcc : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFluRouteOcc);

  // Returns the answer directly, so unlike the other operations it has no HRESULT to report a
  // failure.
  virtual unsigned char IsFlexibleRoute() const = 0;
  virtual HRESULT GetFlexibleRouteReference(ZOROmxSR<ZORIFluFlexibleRouteReference>& osrReference) const = 0;
  virtual HRESULT GetRigidRouteReference(ZOROmxSR<ZORIFluRigidRouteReference>& osrReference) const = 0;
  // From here on nothing is const, not even the reads: a const route offers only the three
  // operations above.
  virtual HRESULT Update() = 0;
  virtual HRESULT GetPoint(ZORISpecObject_var& ospPoint, const int& iIndex) = 0;
  virtual HRESULT GetNumberOfPoints(int& oCount) = 0;
  virtual HRESULT GetAllPoints(ZORListValZORISpecObject_var& olPoints) = 0;
  virtual HRESULT RemovePoints(const ZORRawCollint& iIndices) = 0;
  virtual HRESULT ReplacePoint(ZORISpecObject_var ispPoint, int iIndex, unsigned char iRemoveNodeDirPoints) = 0;
  virtual HRESULT GetDefaultRadius(double& odRadius) = 0;
  virtual HRESULT GetPointRadius(double& odRadius, const int& iIndex) = 0;
  virtual HRESULT ListAssociatedNodeData(ZORL3dRouteNodeData*& opNodeData, const int& iIndex) = 0;
  virtual HRESULT RemoveIsolatedExtRefNodeIfEmpty() = 0;
};

using ZORIFluRouteOcc_var = ZOROmxQIPtr<ZORIFluRouteOcc>;
