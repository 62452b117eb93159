#pragma once

#include "ZORIFluPortRef.h"

/// The point on a route's curve at which another route ends. Made with new and filled by a `Set`.
class ZOR_EXPORT ZOREFluFlexBranchPortRef : public ZORIFluPortRef {
  ZOR_DECLARE_CLASS(ZOREFluFlexBranchPortRef);

  HRESULT GetType(ZORFluGeomPortTypeEnum& oType) override;
  HRESULT GetOwner(ZORBaseUnknown*& opOwner) override;
  /// The point, the way from it to its reference point along the curve, and the normal of the plane that this way
  /// makes with the branch's first segment. Neither vector is a unit one.
  HRESULT GetConstraintElements(ZORMathPoint*& opPoint, ZORMathVector*& opFirst, ZORMathVector*& opSecond) override;
  /// The carrying route, the route that ends there, and the point on the curve.
  HRESULT Set(ZORBaseUnknown* ipOwner, ZORBaseUnknown* ipBranchRoute, ZORBaseUnknown* ipPoint) override;
  HRESULT Set(ZORBaseUnknown* ipOwner, int iIndex) override;
  HRESULT Set(ZORBaseUnknown* ipOwner, ZORBaseUnknown* ipExtremityRep) override;
  HRESULT GetExtremityRep(ZORBaseUnknown*& opExtremityRep) override;
  HRESULT GetIndexOfInteriorNode(int& oIndex) override;

private:
  ZORBaseUnknown_var m_spOwner;
  ZORBaseUnknown_var m_spBranchRoute;
  ZORBaseUnknown_var m_spPoint;
};
