#pragma once

#include "ZORIFluFlexibleRouteIntegration.h"
#include "ZORISpecObject.h"
#include "ZORRegistration.h"

/// Answers the interface for a class that has operations of the same names, as the exported adapter does.
template <class Class>
class TIEZORIFluFlexibleRouteIntegration : public ZORTie<ZORIFluFlexibleRouteIntegration, Class> {
public:
  HRESULT AddPoint(ZORISpecObject_var iPoint, int iIndex) override { return this->Target().AddPoint(iPoint, iIndex); }
  HRESULT AddPoints(const ZORListValZORISpecObject_var& iPoints, int iIndex) override
  {
    return this->Target().AddPoints(iPoints, iIndex);
  }
  HRESULT GetFlexibleCurve(ZOROmxSR<ZORBaseUnknown>& osrCurve) override
  {
    return this->Target().GetFlexibleCurve(osrCurve);
  }
  HRESULT GetPoint(ZORISpecObject_var& oPoint, const int& iIndex) override
  {
    return this->Target().GetPoint(oPoint, iIndex);
  }
  HRESULT RemovePoint(const int& iIndex) override { return this->Target().RemovePoint(iIndex); }
  HRESULT RemovePoints(const ZORRawCollint& iIndices) override { return this->Target().RemovePoints(iIndices); }
  HRESULT ReplacePoint(ZORISpecObject_var iPoint, int iIndex) override
  {
    return this->Target().ReplacePoint(iPoint, iIndex);
  }
  HRESULT GetNumberOfPoints(int& oCount) override { return this->Target().GetNumberOfPoints(oCount); }
  HRESULT GetAllPoints(ZORListValZORISpecObject_var& olPoints) override
  {
    return this->Target().GetAllPoints(olPoints);
  }
  HRESULT GetAlignmentDirection(ZORMathDirection& oDirection, const int& iIndex) override
  {
    return this->Target().GetAlignmentDirection(oDirection, iIndex);
  }
  HRESULT GetTangentDirection(ZORMathDirection& oDirection, const ZORISpecObject_var& iSpline,
                              const int& iIndex) override
  {
    return this->Target().GetTangentDirection(oDirection, iSpline, iIndex);
  }
  HRESULT RemoveTangentDirection(const ZORISpecObject_var& iSpline, const int& iIndex) override
  {
    return this->Target().RemoveTangentDirection(iSpline, iIndex);
  }
  HRESULT GetMaterialData(unsigned char& oFlag, double*& opModulus1, double*& opModulus2, double*& opShearModulus,
                          double*& opPoissonRatio, double*& opDensity, double*& opExpansion) override
  {
    return this->Target().GetMaterialData(oFlag, opModulus1, opModulus2, opShearModulus, opPoissonRatio, opDensity,
                                          opExpansion);
  }
  HRESULT GetMaterialRef(ZORBaseUnknown_var& ohMaterial) override { return this->Target().GetMaterialRef(ohMaterial); }
  HRESULT Update() override { return this->Target().Update(); }
  HRESULT UpdateGuideCurve(unsigned char* oError) override { return this->Target().UpdateGuideCurve(oError); }
};
