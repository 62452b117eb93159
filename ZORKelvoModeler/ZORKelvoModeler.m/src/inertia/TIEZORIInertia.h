#pragma once

#include "ZORIInertia.h"
#include "ZORRegistration.h"

/// Forwards each operation of the mass-property interfaces to the operation of the same name of the class.
template <class Itf, class Class> class ZORInertiaTie : public ZORTie<Itf, Class> {
public:
  HRESULT GetInertia(double oMatrix[9]) override { return this->Target().GetInertia(oMatrix); }
  HRESULT GetInertiaAndGeometry(double oMatrix[9], ZORMathPoint* oCenter, double* oVolume) override
  {
    return this->Target().GetInertiaAndGeometry(oMatrix, oCenter, oVolume);
  }
  HRESULT GetMass(double* oMass) override { return this->Target().GetMass(oMass); }
  HRESULT GetMassMat(double* oMass, unsigned char* oFlag) override { return this->Target().GetMassMat(oMass, oFlag); }
  HRESULT GetDensity(double* oDensity) override { return this->Target().GetDensity(oDensity); }
  HRESULT GetCenterOfGravity(ZORMathPoint* oCenter) override { return this->Target().GetCenterOfGravity(oCenter); }
  HRESULT GetPrincipalAxes(ZORMathVector oAxes[3]) override { return this->Target().GetPrincipalAxes(oAxes); }
  HRESULT GetPrincipalMoments(double oMoments[3]) override { return this->Target().GetPrincipalMoments(oMoments); }
  HRESULT GetVolume(double* oVolume) override { return this->Target().GetVolume(oVolume); }
  HRESULT GetWetArea(double* oArea) override { return this->Target().GetWetArea(oArea); }
  HRESULT SetGranularityMode(int iMode) override { return this->Target().SetGranularityMode(iMode); }
  HRESULT SetMeasureSurfacesWithNoThickness(unsigned char iMeasure) override
  {
    return this->Target().SetMeasureSurfacesWithNoThickness(iMeasure);
  }
  HRESULT GetBoundingBox(ZORMathPoint* oLow, ZORMathPoint* oHigh) override
  {
    return this->Target().GetBoundingBox(oLow, oHigh);
  }
};

template <class Class> class TIEZORIInertia : public ZORInertiaTie<ZORIInertia, Class> {};

template <class Class> class TIEZORIInertiaSpecialized : public ZORInertiaTie<ZORIInertiaSpecialized, Class> {
public:
  HRESULT SetMeasuredObject(ZORBaseUnknown* ipObject) override { return this->Target().SetMeasuredObject(ipObject); }
  HRESULT SetForceExactMode(unsigned char iExact) override { return this->Target().SetForceExactMode(iExact); }
  HRESULT GetMassAndProperties(int iUnused, double* oMass, double* oVolume, double* oDensity, ZORMathPoint* oCenter,
                               unsigned char* oFromLinearWeight, int* oStatus) override
  {
    return this->Target().GetMassAndProperties(iUnused, oMass, oVolume, oDensity, oCenter, oFromLinearWeight, oStatus);
  }
  HRESULT GetComputationMode(int iUnused, unsigned int* oMode) override
  {
    return this->Target().GetComputationMode(iUnused, oMode);
  }
};
