#pragma once

#include "ZORIFluPortRef.h"

/// A node of a route, as a place to connect to. Empty until one of the two-argument forms of `Set` succeeds.
class ZOR_EXPORT ZOREFluExtremityRef : public ZORIFluPortRef {
  ZOR_DECLARE_CLASS(ZOREFluExtremityRef);

  HRESULT GetType(ZORFluGeomPortTypeEnum& oType) override;
  HRESULT GetOwner(ZORBaseUnknown*& opOwner) override;
  HRESULT GetConstraintElements(ZORMathPoint*& opPoint, ZORMathVector*& opFirst, ZORMathVector*& opSecond) override;
  HRESULT Set(ZORBaseUnknown* ipOwner, ZORBaseUnknown* ipBranchRoute, ZORBaseUnknown* ipPoint) override;
  HRESULT Set(ZORBaseUnknown* ipOwner, int iIndex) override;
  HRESULT Set(ZORBaseUnknown* ipOwner, ZORBaseUnknown* ipExtremityRep) override;
  HRESULT GetExtremityRep(ZORBaseUnknown*& opExtremityRep) override;
  HRESULT GetIndexOfInteriorNode(int& oIndex) override;

private:
  ZORBaseUnknown_var m_spOwner;
  ZORBaseUnknown_var m_spExtremityRep;
  int m_index = -1;
  ZORFluGeomPortTypeEnum m_type = NoType;
};
