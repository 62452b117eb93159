#pragma once

#include "ZORHandle.h"
#include "ZORMath.h"
#include "ZORMetaClass.h"

// Mass properties. Lengths are metres, masses kilograms, densities kilograms per cubic metre; positions are in the
// frame of the measured product's part.

/// What a product weighs and how its mass is spread.
class ZOR_HOST_API ZORIInertia : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIInertia);

  /// The inertia matrix about the centre of gravity, in kg·m², row by row.
  virtual HRESULT GetInertia(double oMatrix[9]) = 0;
  /// The same, with the centre of gravity and the volume.
  virtual HRESULT GetInertiaAndGeometry(double oMatrix[9], ZORMathPoint* oCenter, double* oVolume) = 0;
  virtual HRESULT GetMass(double* oMass) = 0;
  /// The mass, and whether it comes from a linear weight rather than from the geometry.
  virtual HRESULT GetMassMat(double* oMass, unsigned char* oFromLinearWeight) = 0;
  virtual HRESULT GetDensity(double* oDensity) = 0;
  virtual HRESULT GetCenterOfGravity(ZORMathPoint* oCenter) = 0;
  /// The principal axes, as three unit vectors in the order of the moments.
  virtual HRESULT GetPrincipalAxes(ZORMathVector oAxes[3]) = 0;
  /// The principal moments, ascending.
  virtual HRESULT GetPrincipalMoments(double oMoments[3]) = 0;
  virtual HRESULT GetVolume(double* oVolume) = 0;
  /// The outer surface, in square metres.
  virtual HRESULT GetWetArea(double* oArea) = 0;
  virtual HRESULT SetGranularityMode(int iMode) = 0;
  virtual HRESULT SetMeasureSurfacesWithNoThickness(unsigned char iMeasure) = 0;
  /// The smallest box about the measured axis: low corner, then high corner.
  virtual HRESULT GetBoundingBox(ZORMathPoint* oLow, ZORMathPoint* oHigh) = 0;
};

/// Measures a product given beforehand.
class ZOR_HOST_API ZORIInertiaSpecialized : public ZORIInertia {
  ZOR_DERIVED_INTERFACE(ZORIInertiaSpecialized, ZORIInertia);

  virtual HRESULT SetMeasuredObject(ZORBaseUnknown* ipObject) = 0;
  virtual HRESULT SetForceExactMode(unsigned char iExact) = 0;
  /// The mass and the values of the volume, density and centre of gravity, in one call.
  virtual HRESULT GetMassAndProperties(int iUnused, double* oMass, double* oVolume, double* oDensity,
                                       ZORMathPoint* oCenter, unsigned char* oFromLinearWeight, int* oStatus) = 0;
  /// 1 for a mass from the geometry, 2 for one from a linear weight.
  virtual HRESULT GetComputationMode(int iUnused, unsigned int* oMode) = 0;
};

/// What a pipe's contents weigh.
class ZOR_HOST_API ZORIInertiaFluidicContribution : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIInertiaFluidicContribution);

  virtual HRESULT GetFluidicContribution(double* oFluidMass, double* oFluidVolume, double oInertia[9],
                                         ZORMathPoint* oCenterOfGravity) = 0;
  virtual HRESULT SetMeasuredObject(ZORBaseUnknown* ipObject) = 0;
};

/// The base of mass-property solvers: it measures the swept section of a route along its curve, with the density of
/// the applied material. Objects of the late type "Inertia_Design" answer `ZORIInertiaSpecialized` with it.
class ZOR_HOST_API ZORInertia : public ZORIInertiaSpecialized {
  ZOR_DECLARE_CLASS(ZORInertia);

public:
  ZORInertia();
  ~ZORInertia() override;

  HRESULT GetInertia(double oMatrix[9]) override;
  HRESULT GetInertiaAndGeometry(double oMatrix[9], ZORMathPoint* oCenter, double* oVolume) override;
  /// E_FAIL for a product without an applied material of known density.
  HRESULT GetMass(double* oMass) override;
  HRESULT GetMassMat(double* oMass, unsigned char* oFromLinearWeight) override;
  HRESULT GetDensity(double* oDensity) override;
  HRESULT GetCenterOfGravity(ZORMathPoint* oCenter) override;
  HRESULT GetPrincipalAxes(ZORMathVector oAxes[3]) override;
  HRESULT GetPrincipalMoments(double oMoments[3]) override;
  HRESULT GetVolume(double* oVolume) override;
  HRESULT GetWetArea(double* oArea) override;
  HRESULT SetGranularityMode(int iMode) override;
  HRESULT SetMeasureSurfacesWithNoThickness(unsigned char iMeasure) override;
  HRESULT GetBoundingBox(ZORMathPoint* oLow, ZORMathPoint* oHigh) override;
  /// E_INVALIDARG for null.
  HRESULT SetMeasuredObject(ZORBaseUnknown* ipObject) override;
  HRESULT SetForceExactMode(unsigned char iExact) override;
  HRESULT GetMassAndProperties(int iUnused, double* oMass, double* oVolume, double* oDensity, ZORMathPoint* oCenter,
                               unsigned char* oFromLinearWeight, int* oStatus) override;
  HRESULT GetComputationMode(int iUnused, unsigned int* oMode) override;

protected:
  /// What the base's own operations measure; null before `SetMeasuredObject`.
  ZORBaseUnknown* GetMeasuredObject() const { return m_srMeasured; }
  void KeepMeasuredObject(ZORBaseUnknown* ipObject) { m_srMeasured = ipObject; }

private:
  ZOROmxSR<ZORBaseUnknown> m_srMeasured;
};
