#pragma once

#include "ZORISpecObject.h"

class ZORMathDirection;

using ZORListValZORISpecObject_var = ZORList<ZORISpecObject_var>;

/// The base of a discipline's integration of a route: the point list is the derived class's; the updates of the
/// route feature and of its guide curve are here. The object is an extension of the route reference, so a query of it
/// reaches the reference's interfaces.
class ZOR_EXPORT ZORAFluRouteIntegration : public virtual ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORAFluRouteIntegration);

public:
  ZORAFluRouteIntegration();
  ~ZORAFluRouteIntegration() override;

  // The route's points, by position from 1.
  /// Adds a point after a position, or at the end.
  virtual HRESULT AddPoint(ZORISpecObject_var iPoint, int iIndex) = 0;
  /// Adds points after a position, in the order of the list.
  virtual HRESULT AddPoints(const ZORListValZORISpecObject_var& iPoints, int iIndex) = 0;
  virtual HRESULT GetPoint(ZORISpecObject_var& oPoint, const int& iIndex) = 0;
  virtual HRESULT RemovePoint(const int& iIndex) = 0;
  /// Removes the points at several positions, each counted before any removal.
  virtual HRESULT RemovePoints(const ZORRawCollint& iIndices) = 0;
  virtual HRESULT GetNumberOfPoints(int& oCount) = 0;
  /// Every point, in order.
  virtual HRESULT GetAllPoints(ZORListValZORISpecObject_var& olPoints) = 0;
  /// The route's direction at the point; at an end it points out of the route.
  virtual HRESULT GetAlignmentDirection(ZORMathDirection& oDirection, const int& iIndex) = 0;

  /// Updates the route feature and the route's insulations. A platform error becomes the user-level error
  /// "FluRouteIntegUpdateError", naming the route. S_OK when the object has no navigation to its features.
  virtual HRESULT Update();
  /// Updates the route's guide curve. Always S_OK: a failure shows only as 1 in `oError`, when given.
  virtual HRESULT UpdateGuideCurve(unsigned char* oError);

private:
  ZORSysWeakRef m_pWeakRef;
};
