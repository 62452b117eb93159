/*
 * Gives the flexible branch geometry methods a default body, so that a derived class overrides
 * just the ones it supports. A common adapter holds the shared stubs; the STD and BNX adapters
 * each join it to their own interface, and BNX adds one query. The stubs hold no state and write
 * nothing to their output arguments, so a caller must test the HRESULT before it reads a result.
 */
#pragma once

#include "ZORIEbmBranchGeoFlexible.h"

// Bases for implementers of the branch model. Whatever is not overridden answers E_NOTIMPL.

class ZOR_HOST_API ZORAEbmBranchGeoFlexibleAdapter : public virtual ZOREbmBranchGeoFlexible {
public:
  HRESULT GetInputBendRadius(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT GetBendRadiusComputationMode(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT GetDiameter(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT GetBendRadiusDiameterFactor(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT GetBendRadiusCenterMode(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT GetBendRadiusValue(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT GetComputedLength(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  // Returns a plain boolean, so it cannot report that it is not implemented: without an override
  // the caller reads 0, an ordinary false.
  ZORBoolean GetAttributeCoherencyStatus() const override { return 0; }
  HRESULT SetBuildModeValue(ZORIKpxParm*) override { return E_NOTIMPL; }
  HRESULT GetBuildModeValue(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT GetInputGlobalSlack(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT GetInputGlobalLength(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT GetComputedSlack(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT GetComputedBendRadius(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  // The two overloads share a name, so a class that overrides one hides the other from calls made
  // through that class; calls through the interface still reach both.
  HRESULT CreateSimulatedCurveBody(const ZOROmxSR<ZORIKpxParm>&, const ZOROmxSR<ZORIKpxParm>&,
                                   const ZOROmxSR<ZORIKpxParm>&, const ZOROmxList<ZORIEbmControlPoint>&,
                                   const ZORList<ZORMathPoint>&, const ZORList<ZORMathVector>&,
                                   ZOROmxList<ZORIEbmControlPoint>&, ZOROmxSR<ZORBody>&, ZORTopData*&) override
  {
    return E_NOTIMPL;
  }
  HRESULT CreateSimulatedCurveBody(const ZOROmxSR<ZORIKpxParm>&, const ZOROmxSR<ZORIKpxParm>&,
                                   const ZOROmxSR<ZORIKpxParm>&, ZOROmxSR<ZORBody>&, ZORTopData*&) override
  {
    return E_NOTIMPL;
  }
};

// The stubs inherit their interface virtually, so they can fill in for a second base that shares
// the same virtual base.
class ZOR_HOST_API ZORAEbmBranchGeoFlexibleSTDAdapter : public ZORIEbmBranchGeoFlexibleSTD,
                                                        public ZORAEbmBranchGeoFlexibleAdapter {};

class ZOR_HOST_API ZORAEbmBranchGeoFlexibleBNXAdapter : public ZORIEbmBranchGeoFlexibleBNX,
                                                        public ZORAEbmBranchGeoFlexibleAdapter {
public:
  HRESULT GetAccuracy(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
};
