#pragma once

#include "ZORAFluRouteIntegration.h"
#include "ZORMaterials.h"

class ZOREbmProxyRECommon;
class ZORIEbmRoutingElement;
class ZORIGSMSpline;

/// The integration of a flexible route: its points are those of the spline of the route's flexible curve, from 1;
/// its material comes from the reference's applied material, else the curve's flexibility index, else defaults.
class ZOR_EXPORT ZORAFluFlexibleRouteIntegration : public ZORAFluRouteIntegration {
  ZOR_DECLARE_CLASS(ZORAFluFlexibleRouteIntegration);

public:
  ZORAFluFlexibleRouteIntegration();
  ~ZORAFluFlexibleRouteIntegration() override;

  /// Appends at -1, else adds after that position; the point then gets a local slack of 0 if it has no data.
  HRESULT AddPoint(ZORISpecObject_var iPoint, int iIndex) override;
  /// Inserts the points, in their order, after the position. Null entries are skipped; an empty list is E_FAIL.
  HRESULT AddPoints(const ZORListValZORISpecObject_var& iPoints, int iIndex) override;
  HRESULT GetPoint(ZORISpecObject_var& oPoint, const int& iIndex) override;
  HRESULT RemovePoint(const int& iIndex) override;
  /// From the highest position down; a repeated position removes one point each time. An empty list is E_FAIL; a
  /// position that the removals before it leave out of range is E_INVALIDARG, with nothing removed.
  HRESULT RemovePoints(const ZORRawCollint& iIndices) override;
  HRESULT GetNumberOfPoints(int& oCount) override;
  HRESULT GetAllPoints(ZORListValZORISpecObject_var& olPoints) override;
  /// The curve's tangent at that point; at the first point it is reversed, so that it points out of the curve.
  HRESULT GetAlignmentDirection(ZORMathDirection& oDirection, const int& iIndex) override;

  HRESULT AddRoutingElementBefore(ZOREbmProxyRECommon* ipProxy, ZORIEbmRoutingElement* ipElement,
                                  ZOROmxSR<ZORIEbmRoutingElement>& osrNewElement);
  HRESULT ReplacePoint(ZORISpecObject_var iPoint, int iIndex);
  /// The imposed direction of the given spline at that position, normalised.
  HRESULT GetTangentDirection(ZORMathDirection& oDirection, const ZORISpecObject_var& iSpline, const int& iIndex);
  HRESULT RemoveTangentDirection(const ZORISpecObject_var& iSpline, const int& iIndex);
  /// Six new values for the caller to delete: two elastic moduli, the shear modulus, Poisson's ratio, the density
  /// and the expansion coefficient. S_OK from an isotropic material, S_FALSE from the flexibility index, E_FAIL with
  /// the defaults for whatever could not be read.
  HRESULT GetMaterialData(unsigned char& oFlag, double*& opModulus1, double*& opModulus2, double*& opShearModulus,
                          double*& opPoissonRatio, double*& opDensity, double*& opExpansion);
  HRESULT GetFlexibleCurve(ZOROmxSR<ZORBaseUnknown>& osrCurve);
  HRESULT GetMaterialRef(ZORBaseUnknown_var& ohMaterial);

private:
  ZOROmxSR<ZORIGSMSpline> m_GetSpline();
  static HRESULT m_CheckRemovable(const ZORIGSMSpline& iSpline, const ZORRawCollint& ilSortedPositions);
  /// 1 when a domain of the material holds isotropic elasticity; the content of the last such domain goes out.
  unsigned char _IsMaterialIsotropic(ZORIMaterialDomainContent_var& ohDomainContent,
                                     ZORIMaterialReference_var& ihMaterial);
};
