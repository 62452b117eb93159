#pragma once

#include "ZORIFluPortRef.h"

/// A node of a route: its first, its last or an interior one. Made with new and filled by a `Set`.
class ZOR_EXPORT ZOREFluExtremityRef : public ZORIFluPortRef {
  ZOR_DECLARE_CLASS(ZOREFluExtremityRef);

  HRESULT GetType(ZORFluGeomPortTypeEnum& oType) override;
  HRESULT GetOwner(ZORBaseUnknown*& opOwner) override;
  /// The node's position only: both vectors stay null.
  HRESULT GetConstraintElements(ZORMathPoint*& opPoint, ZORMathVector*& opFirst, ZORMathVector*& opSecond) override;
  HRESULT Set(ZORBaseUnknown* ipOwner, ZORBaseUnknown* ipBranchRoute, ZORBaseUnknown* ipPoint) override;
  /// E_INVALIDARG for the first or the last node, which are no interior ones.
  HRESULT Set(ZORBaseUnknown* ipOwner, int iIndex) override;
  /// E_INVALIDARG for a node at neither end.
  HRESULT Set(ZORBaseUnknown* ipOwner, ZORBaseUnknown* ipExtremityRep) override;
  HRESULT GetExtremityRep(ZORBaseUnknown*& opExtremityRep) override;
  HRESULT GetIndexOfInteriorNode(int& oIndex) override;

private:
  void m_Drop();

  ZORBaseUnknown_var m_spOwner;
  ZORBaseUnknown_var m_spExtremityRep;
  int m_index = -1;
  int m_type = NoType;
};
