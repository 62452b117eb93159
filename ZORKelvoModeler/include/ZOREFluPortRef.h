#pragma once

#include "ZORIFluPortRef.h"

/// A real port as a port reference. Its type is worked out once, from its owner and its layout geometry.
class ZOR_EXPORT ZOREFluPortRef : public ZORIFluPortRef {
  ZOR_DECLARE_CLASS(ZOREFluPortRef);

  HRESULT GetType(ZORFluGeomPortTypeEnum& oType) override;
  HRESULT GetOwner(ZORBaseUnknown*& opOwner) override;
  HRESULT GetConstraintElements(ZORMathPoint*& opPoint, ZORMathVector*& opFirst, ZORMathVector*& opSecond) override;
  HRESULT Set(ZORBaseUnknown* ipOwner, ZORBaseUnknown* ipBranchRoute, ZORBaseUnknown* ipPoint) override;
  HRESULT Set(ZORBaseUnknown* ipOwner, int iIndex) override;
  HRESULT Set(ZORBaseUnknown* ipOwner, ZORBaseUnknown* ipExtremityRep) override;
  HRESULT GetExtremityRep(ZORBaseUnknown*& opExtremityRep) override;
  HRESULT GetIndexOfInteriorNode(int& oIndex) override;

private:
  HRESULT m_ComputeType(ZORFluGeomPortTypeEnum& oType) const;

  int m_type = NoType;
};
