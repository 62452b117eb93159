#pragma once

#include "ZORMath.h"

/// A place where something can be connected: a real port, a node of a route, or a point on a flexible route's curve.
/// Each answers E_NOTIMPL to what is another's business. The caller releases or deletes what it is handed.
class ZOR_HOST_API ZORIFluPortRef : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFluPortRef);

  enum ZORFluGeomPortTypeEnum : int {
    NoType = -1,
    Port = 0,
    TwoPointPort = 1,
    Hole = 2,
    TwoPointHole = 3,
    RouteStart = 4,
    RouteEnd = 5,
    BranchPort = 6,
    FlexibleBranchPort = 7,
    InteriorNode = 8
  };

  virtual HRESULT GetType(ZORFluGeomPortTypeEnum& oType) = 0;
  virtual HRESULT GetOwner(ZORBaseUnknown*& opOwner) = 0;
  /// The position and, except for a node, two directions. The outputs must be null.
  virtual HRESULT GetConstraintElements(ZORMathPoint*& opPoint, ZORMathVector*& opFirst, ZORMathVector*& opSecond) = 0;

  /// The point on the owner's curve at which another route ends.
  virtual HRESULT Set(ZORBaseUnknown* ipOwner, ZORBaseUnknown* ipBranchRoute, ZORBaseUnknown* ipPoint) = 0;
  /// An interior node of a route, by its number.
  virtual HRESULT Set(ZORBaseUnknown* ipOwner, int iIndex) = 0;
  /// The first or the last node of a route.
  virtual HRESULT Set(ZORBaseUnknown* ipOwner, ZORBaseUnknown* ipExtremityRep) = 0;

  /// The node's feature.
  virtual HRESULT GetExtremityRep(ZORBaseUnknown*& opExtremityRep) = 0;
  /// Reads 1 for either end.
  virtual HRESULT GetIndexOfInteriorNode(int& oIndex) = 0;
};

using ZORIFluPortRef_var = ZOROmxQIPtr<ZORIFluPortRef>;
using ZORFluGeomPortTypeEnum = ZORIFluPortRef::ZORFluGeomPortTypeEnum;
