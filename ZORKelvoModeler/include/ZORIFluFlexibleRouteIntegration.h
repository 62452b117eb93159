/*
 * Declares the contract through which a flexible route's points, directions, material and updates
 * are reached, with no state or code of its own. Points are addressed by integer position, and
 * results come back through reference or pointer parameters beside an HRESULT.
 */
#pragma once

#include "ZORList.h"

// Forward declarations are enough for these signatures; code that uses the objects needs the full
// definitions.
class ZORISpecObject;
class ZORMathDirection;

using ZORISpecObject_var = ZOROmxQIPtr<ZORISpecObject>;
using ZORListValZORISpecObject_var = ZORList<ZORISpecObject_var>;

extern ZOR_EXPORT const IID IID_ZORIFluFlexibleRouteIntegration;

/// The points and the material of a flexible route. Disciplines implement it, directly or through
/// `TIEZORIFluFlexibleRouteIntegration`.
class ZOR_EXPORT ZORIFluFlexibleRouteIntegration : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIFluFlexibleRouteIntegration);

  virtual HRESULT AddPoint(ZORISpecObject_var iPoint, int iIndex) = 0;
  virtual HRESULT AddPoints(const ZORListValZORISpecObject_var& iPoints, int iIndex) = 0;
  virtual HRESULT GetFlexibleCurve(ZOROmxSR<ZORBaseUnknown>& osrCurve) = 0;
  virtual HRESULT GetPoint(ZORISpecObject_var& oPoint, const int& iIndex) = 0;
  virtual HRESULT RemovePoint(const int& iIndex) = 0;
  // Takes the positions together because single removals can shift later ones: if the rest close
  // up, removing 2 and then 3 from A, B, C, D takes B and D, not B and C.
  virtual HRESULT RemovePoints(const ZORRawCollint& iIndices) = 0;
  virtual HRESULT ReplacePoint(ZORISpecObject_var iPoint, int iIndex) = 0;
  virtual HRESULT GetNumberOfPoints(int& oCount) = 0;
  virtual HRESULT GetAllPoints(ZORListValZORISpecObject_var& olPoints) = 0;
  virtual HRESULT GetAlignmentDirection(ZORMathDirection& oDirection, const int& iIndex) = 0;
  virtual HRESULT GetTangentDirection(ZORMathDirection& oDirection, const ZORISpecObject_var& iSpline,
                                      const int& iIndex) = 0;
  virtual HRESULT RemoveTangentDirection(const ZORISpecObject_var& iSpline, const int& iIndex) = 0;
  // The doubles are references to pointers, so an implementation can re-point the caller's own
  // pointers.
  virtual HRESULT GetMaterialData(unsigned char& oFlag, double*& opModulus1, double*& opModulus2,
                                  double*& opShearModulus, double*& opPoissonRatio, double*& opDensity,
                                  double*& opExpansion) = 0;
  virtual HRESULT GetMaterialRef(ZORBaseUnknown_var& ohMaterial) = 0;
  virtual HRESULT Update() = 0;
  virtual HRESULT UpdateGuideCurve(unsigned char* oError) = 0;
};

using ZORIFluFlexibleRouteIntegration_var = ZOROmxQIPtr<ZORIFluFlexibleRouteIntegration>;
