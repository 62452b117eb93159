/*
 * Supplies default bodies for the control point interfaces, one adapter to an interface, so that
 * an implementer writes just the methods that apply to its kind of point. The adapters keep no
 * state and stand apart from each other, except that the two port adapters take their axis, point
 * and direction stubs from one common base. Output arguments stay as the caller passed them, so
 * the HRESULT alone tells whether a value arrived.
 */
#pragma once

#include "ZORIEbmControlPoint.h"
#include "ZORIEbmControlPointKinds.h"

// Bases for implementers of the branch model. Whatever is not overridden answers E_NOTIMPL.

class ZOR_HOST_API ZORAEbmControlPointAdapter : public ZORIEbmControlPoint {
public:
  HRESULT GetType(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT GetRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>&) const override { return E_NOTIMPL; }
  HRESULT GetMathPosition(ZORMathPoint&) const override { return E_NOTIMPL; }
  HRESULT GetMathPositionForBend(ZORMathPoint&) const override { return E_NOTIMPL; }
  HRESULT GetBendRadius(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT GetFeature(ZOROmxSR<ZORBaseUnknown>&) const override { return E_NOTIMPL; }
  // The untyped pointer is not set to null here. A caller that starts with an uninitialised
  // pointer still holds garbage after the failure, so it should start from null.
  HRESULT GetBranch(const IID&, void**) const override { return E_NOTIMPL; }
  // Two results share one HRESULT, and on this failure neither pointer has been written.
  HRESULT GetPreviousNextCP(const IID&, void**, void**) const override { return E_NOTIMPL; }
  HRESULT GetCPBody(ZOROmxSR<ZORBody>&) const override { return E_NOTIMPL; }
};

class ZOR_HOST_API ZORAEbmCPLocalInfoFlexibleAdapter : public ZORIEbmCPLocalInfoFlexible {
public:
  // The flag keeps its earlier value, so E_NOTIMPL must not be read as "no local information".
  HRESULT IsLocalInformation(bool&) override { return E_NOTIMPL; }
  HRESULT AddLocalInformation() override { return E_NOTIMPL; }
  HRESULT RemoveLocalInformation() override { return E_NOTIMPL; }
  // Not const, unlike the slice queries below. An override has to match that: a const version
  // would be a separate method, and calls through the interface would still land on this stub.
  HRESULT GetLocalInfoMode(ZOROmxSR<ZORIKpxParm>&) override { return E_NOTIMPL; }
  HRESULT GetLocalLengthValue(ZOROmxSR<ZORIKpxParm>&) override { return E_NOTIMPL; }
  HRESULT GetProjectedLengthForModeChange(const ZORUnicodeString&, ZOROmxSR<ZORIKpxParm>&, bool&) const override
  {
    return E_NOTIMPL;
  }
  HRESULT GetSliceLength(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
};

// Holds the stubs that both port adapters below share. The virtual base lets them merge with an
// interface that also derives virtually from it, leaving one set of methods to override.
class ZOR_HOST_API ZORAEbmCPOnPortAdapter : public virtual ZOREbmCPOnPort {
public:
  HRESULT GetRefAxis(ZOROmxSR<ZORBaseUnknown>&) const override { return E_NOTIMPL; }
  HRESULT GetRefPoint(ZOROmxSR<ZORIGSMPoint>&) const override { return E_NOTIMPL; }
  HRESULT GetPortAlignment(ZORMathVector&) const override { return E_NOTIMPL; }
  HRESULT GetPortOrientation(ZORMathVector&) const override { return E_NOTIMPL; }
};

class ZOR_HOST_API ZORAEbmCPPortPointAdapter : public ZORIEbmCPPortPoint, public ZORAEbmCPOnPortAdapter {};

class ZOR_HOST_API ZORAEbmCPHolePortPointAdapter : public ZORIEbmCPHolePortPoint, public ZORAEbmCPOnPortAdapter {};

class ZOR_HOST_API ZORAEbmCPOffsetPointAdapter : public ZORIEbmCPOffsetPoint {
public:
  HRESULT GetRefPoint(ZOROmxSR<ZORIGSMPoint>&) const override { return E_NOTIMPL; }
};

class ZOR_HOST_API ZORAEbmCPSupportEntryPointAdapter : public ZORIEbmCPSupportEntryPoint {
public:
  HRESULT GetSupportExitPoint(ZOROmxSR<ZORIEbmControlPoint>&) const override { return E_NOTIMPL; }
  HRESULT GetReferencePoint(ZOROmxSR<ZORBaseUnknown>&) const override { return E_NOTIMPL; }
  HRESULT GetSupportPlane(ZOROmxSR<ZORBaseUnknown>&) const override { return E_NOTIMPL; }
  HRESULT GetBasePlane(ZOROmxSR<ZORBaseUnknown>&) const override { return E_NOTIMPL; }
};

class ZOR_HOST_API ZORAEbmCPSupportExitPointAdapter : public ZORIEbmCPSupportExitPoint {
public:
  HRESULT GetSupportEntryPoint(ZOROmxSR<ZORIEbmControlPoint>&) const override { return E_NOTIMPL; }
  HRESULT GetReferencePoint(ZOROmxSR<ZORBaseUnknown>&) const override { return E_NOTIMPL; }
  HRESULT GetBasePlane(ZOROmxSR<ZORBaseUnknown>&) const override { return E_NOTIMPL; }
  HRESULT GetSupportPlane(ZOROmxSR<ZORBaseUnknown>&) const override { return E_NOTIMPL; }
};

class ZOR_HOST_API ZORAEbmCPManagerOfDPAdapter : public ZORIEbmCPManagerOfDP {
public:
  HRESULT HasDirectionalPoint(bool&) const override { return E_NOTIMPL; }
  HRESULT GetDirectionalPoint(ZOROmxSR<ZORIEbmControlPoint>&) const override { return E_NOTIMPL; }
  HRESULT GetDirection(ZORMathVector&) const override { return E_NOTIMPL; }
};

// The tangency and relative position methods are stubbed one by one. Overriding a setter does not
// make its getter, the reversal or the removal work, so override those that belong together.
class ZOR_HOST_API ZORAEbmCPPassingPointAdapter : public ZORIEbmCPPassingPoint {
public:
  HRESULT GetTangentDirection(ZORMathVector&) const override { return E_NOTIMPL; }
  HRESULT SetTangentDirection(const ZORMathVector&) override { return E_NOTIMPL; }
  HRESULT SetTangentFeature(ZORBaseUnknown*) override { return E_NOTIMPL; }
  HRESULT GetTangentFeature(ZOROmxSR<ZORBaseUnknown>&) const override { return E_NOTIMPL; }
  HRESULT ReverseTangency() override { return E_NOTIMPL; }
  HRESULT RemoveTangency() override { return E_NOTIMPL; }
  HRESULT GetRelativeReference(ZOROmxSR<ZORBaseUnknown>&) const override { return E_NOTIMPL; }
  HRESULT GetRelativePosition(ZORMathVector&) const override { return E_NOTIMPL; }
  HRESULT SetRelativePosition(const ZORMathVector&) override { return E_NOTIMPL; }
};

class ZOR_HOST_API ZORAEbmCPFlexDirectionalPointAdapter : public ZORIEbmCPFlexDirectionalPoint {
public:
  // Hands out a control point, whereas the methods of the same name in the support adapters hand
  // out a plain base object.
  HRESULT GetReferencePoint(ZOROmxSR<ZORIEbmControlPoint>&) const override { return E_NOTIMPL; }
  HRESULT GetDirectionalLength(ZOROmxSR<ZORIKpxParm>&) override { return E_NOTIMPL; }
};
