#pragma once

#include "ZORIFluFlexibleRouteReferenceHelper.h"

/// The control points of a flexible pipe or duct reference as one list, routing element by routing element. Made on
/// the first query, it opens the reference's shape for edition and initialises a legacy route.
class ZOR_EXPORT ZOREFluFlexibleRouteReferenceHelper : public ZORIFluFlexibleRouteReferenceHelper {
  ZOR_DECLARE_CLASS(ZOREFluFlexibleRouteReferenceHelper);

public:
  ZOREFluFlexibleRouteReferenceHelper();
  ~ZOREFluFlexibleRouteReferenceHelper() override;

  int SizeControlPoints() override;
  /// A control point that two routing elements share is listed for each.
  HRESULT GetControlPoints(ZOROmxList<ZORIEbmControlPoint>& olControlPoints) const override;
  int GetControlPointIndex(const ZORIEbmControlPoint* ipControlPoint) const override;
  HRESULT IsExtremityCP(ZORIEbmControlPoint* ipCP, unsigned char& oIsFirst, unsigned char& oIsLast) const override;
  /// E_FAIL, after appending, when the list was not empty.
  HRESULT GetControlPointsPosition(ZORListValZORMathPoint& olPositions) override;

private:
  /// Puts the reference's shape in edit mode.
  HRESULT m_EnsureRouteIsLoaded() const;
};
