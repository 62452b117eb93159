/*
 * Gives tests a base class for route references in which the listed operations answer E_NOTIMPL,
 * so a test double has to write just the operations it exercises. The methods hold no state, do no
 * work and leave their output arguments as the caller passed them. GetReference is the exception
 * in form, since it has no result code and returns an empty handle. A derived class overrides what
 * it needs; a call that strays to something else shows up as a failed HRESULT.
 */
#pragma once

#include "ZORIFluFlexibleRouteReference.h"
#include "ZORIPLMNavigation.h"

/// Refuses everything that splitting and merging slices has no need of.
class BareRouteReference : public ZORIFluFlexibleRouteReference {
public:
  // The override keyword ties each signature to the interface: if a parameter or a const changes
  // there, this class stops compiling instead of quietly adding an unrelated method.
  HRESULT CreateSimulatedCurveBody(const double&, const ZOROmxList<ZORIEbmControlPoint>&, const ZORListValZORMathPoint&,
                                   const ZORListValZORMathVector&, ZOROmxList<ZORIEbmControlPoint>&,
                                   ZOROmxSR<ZORBody>&) override
  {
    return E_NOTIMPL;
  }
  // Shares its name with the overload above. A derived class that declares one of the two hides
  // the other for calls made through the derived type; calls through the interface still find
  // both.
  HRESULT CreateSimulatedCurveBody(const double&, ZOROmxSR<ZORBody>&) override { return E_NOTIMPL; }
  HRESULT InitializeLegacy() override { return E_NOTIMPL; }
  HRESULT AddRoutingElementBefore(ZOREbmProxyRECommon*, ZORIEbmRoutingElement*,
                                  ZOROmxSR<ZORIEbmRoutingElement>&) override
  {
    return E_NOTIMPL;
  }
  HRESULT AddRoutingElementAfter(ZOREbmProxyRECommon*, ZORIEbmRoutingElement*,
                                 ZOROmxSR<ZORIEbmRoutingElement>&) override
  {
    return E_NOTIMPL;
  }
  HRESULT AddConnection(ZOREbmProxyCNXCommon*, ZOROmxSR<ZORIEbmRoutingElement>&) override { return E_NOTIMPL; }
  HRESULT RemoveRoutingElements(ZOROmxList<ZORIEbmRoutingElement>&) override { return E_NOTIMPL; }
  // The element is passed by reference to the caller's handle, which keeps its value: after this
  // refusal the caller still holds the element it wanted removed.
  HRESULT RemoveRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>&) override { return E_NOTIMPL; }
  HRESULT ReplaceRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>&, ZOREbmProxyCommon*) override { return E_NOTIMPL; }
  // The list is neither filled nor cleared, so entries the caller had put in it remain. An empty
  // list after this call therefore says nothing about the route.
  HRESULT GetRoutingElements(ZOROmxList<ZORIEbmRoutingElement>&) const override { return E_NOTIMPL; }
  HRESULT GetClosestRoutingElement(const ZORMathPoint&, ZOROmxSR<ZORIEbmRoutingElement>&) const override
  {
    return E_NOTIMPL;
  }
  HRESULT GetAdjacentControlPoint(const ZORMathPoint&, ZOROmxSR<ZORIEbmControlPoint>&, ZOROmxSR<ZORIEbmControlPoint>&,
                                  ZOROmxSR<ZORIEbmRoutingElement>&) const override
  {
    return E_NOTIMPL;
  }
  HRESULT GetClosestControlPoint(const ZORMathPoint&, ZOROmxSR<ZORIEbmControlPoint>&) const override
  {
    return E_NOTIMPL;
  }
  // Both handles stay as they were. Code that goes on to dereference them has to test the result
  // first.
  HRESULT GetRouteExtremities(ZOROmxSR<ZORBaseUnknown>&, ZOROmxSR<ZORBaseUnknown>&) const override { return E_NOTIMPL; }
  HRESULT GetRouteExtremitiesCP(ZOROmxSR<ZORIEbmControlPoint>&, ZOROmxSR<ZORIEbmControlPoint>&) const override
  {
    return E_NOTIMPL;
  }
  HRESULT GetCurveBody(ZOROmxSR<ZORBody>&) const override { return E_NOTIMPL; }
  // Two overloads again, one taking an index and one a control point, and they differ in constness
  // too. An override in a derived class must repeat the exact form, or it does not replace the one
  // meant.
  HRESULT GetAlignmentDirection(ZORMathDirection&, const int&) override { return E_NOTIMPL; }
  HRESULT GetAlignmentDirection(const ZORIEbmControlPoint*, ZORMathDirection&) const override { return E_NOTIMPL; }
  HRESULT GetCoreMaterial(ZOROmxSR<ZORIMaterialReference>&) const override { return E_NOTIMPL; }
  HRESULT GetMaterialParms(ZOROmxSR<ZORIKpxParm>&, ZOROmxSR<ZORIKpxParm>&, ZOROmxSR<ZORIKpxParm>&,
                           ZOROmxSR<ZORIKpxParm>&, ZOROmxSR<ZORIKpxParm>&) const override
  {
    return E_NOTIMPL;
  }
  HRESULT GetInputBendRadius(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT GetComputedBendRadius(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT GetReferenceBendRadius(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT GetDiameter(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  // The branch synchronisation reads diameter and thickness through this getter and the next, so a
  // double meant for such a test would have to supply both.
  HRESULT GetDiameterFeatureAttribute(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT GetThicknessFeatureAttribute(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT GetWallThickness(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT GetBuildAlgoValue(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  // Nothing is stored, so setting a value and reading it back fails on both calls.
  HRESULT SetBuildAlgoValue(const ZORIKpxParm*) override { return E_NOTIMPL; }
  HRESULT SetBuildModeValue(const ZORIKpxParm*) override { return E_NOTIMPL; }
  HRESULT GetInputGlobalSlack(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT GetComputedGlobalSlack(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT GetLocalSlack(const ZORIEbmControlPoint*, ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT GetAdditionalSlack(const ZORIEbmControlPoint*, ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT GetLocalLength(const ZORIEbmControlPoint*, ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT GetAdditionalLength(const ZORIEbmControlPoint*, ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT GetInputLength(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT GetComputedLength(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT GetFlexibility(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  HRESULT GetAccuracy(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }
  // The setter is const in the interface, as is ResetObstacles below, and the qualifier has to
  // stay for the override to match.
  HRESULT SetObstacles(ZOROmxList<PLMIOmbVirtualObjectDescriptor>&) const override { return E_NOTIMPL; }
  HRESULT GetObstacles(ZOROmxList<PLMIOmbVirtualObjectDescriptor>&) const override { return E_NOTIMPL; }
  HRESULT ResetObstacles() const override { return E_NOTIMPL; }
  HRESULT GetFluBNXObstacles(ZOROmxSR<ZORIFluBNXObstacles>&) const override { return E_NOTIMPL; }
  // The answer is a failure code, neither S_OK nor S_FALSE. A caller that compares with S_OK takes
  // the route as out of date, and the Update it may then call is refused as well.
  HRESULT IsUpToDate() const override { return E_NOTIMPL; }
  HRESULT Update() override { return E_NOTIMPL; }
  HRESULT IsolateRoutingElements() override { return E_NOTIMPL; }
  HRESULT IsolateRoutingElement(ZORIEbmRoutingElement*, ZOROmxIter<ZORIEbmRoutingElement>&) override
  {
    return E_NOTIMPL;
  }
  HRESULT GetRouteBranchSet(ZOROmxSR<ZORISpecObject>&) override { return E_NOTIMPL; }
  HRESULT MechanicalImportOfCurve(PLMIOmbVirtualObjectDescriptor*, PLMIOmbVirtualObjectDescriptor*,
                                  ZOROmxSR<ZORBaseUnknown>&) override
  {
    return E_NOTIMPL;
  }
  HRESULT GetPoint(ZORISpecObject_var&, const int&) override { return E_NOTIMPL; }
  HRESULT RemovePoints(const ZORRawCollint&) override { return E_NOTIMPL; }
  // The handle comes by value here, whereas GetPoint takes it by reference because it is an output
  // there.
  HRESULT ReplacePoint(ZORISpecObject_var, int) override { return E_NOTIMPL; }
  // The count is not set to zero. A loop bounded by it needs an initialised variable or a check of
  // the result.
  HRESULT GetNumberOfPoints(int&) override { return E_NOTIMPL; }
  HRESULT GetAllPoints(ZORListValZORISpecObject_var&) override { return E_NOTIMPL; }
  // The arguments are references to the caller's pointers, and no array is allocated. Pointers
  // that were uninitialised before the call still are, so they must not be read or freed after it.
  HRESULT GetMaterialData(unsigned char&, double*&, double*&, double*&, double*&, double*&, double*&) override
  {
    return E_NOTIMPL;
  }
  HRESULT GetMaterialRef(ZORBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT UpdateGuideCurve() override { return E_NOTIMPL; }
  // Neither the flag nor the error value is written; the failed result is about the call and not
  // about the state of a curve.
  HRESULT GetFlexAlgoBuildErrorStatus(unsigned char&, PspFluFlexCurveAlgoError&, const ZORISpecObject_var&) override
  {
    return E_NOTIMPL;
  }
  // With no HRESULT to return, the refusal takes the form of an empty handle, so callers have to
  // test it before use.
  ZORIPLMNavReference_var GetReference() override { return {}; }
  HRESULT SetExternalCurve(ZOROmxSR<ZORISpecObject>&) override { return E_NOTIMPL; }
  HRESULT GetExternalCurve(ZOROmxSR<ZORISpecObject>&, ZORMathPoint&, ZORMathPoint&) const override { return E_NOTIMPL; }
  HRESULT UnSetExternalCurve() override { return E_NOTIMPL; }
  // Leaves the flag alone, so a caller that ignores the result sees its own initial value and not
  // a "no".
  HRESULT IsCustomCurveUsed(unsigned char&) override { return E_NOTIMPL; }
};
