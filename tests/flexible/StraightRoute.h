/*
 * Models a flexible route as points on the X axis, so that lengths can be worked out by hand.
 * StraightRoute owns a list of AxisElement, each of which owns its AxisPoint objects in order
 * along the axis. Elements find their neighbours through the route's list, and points carry the
 * local information and the links between a directional point and its reference. Places are
 * millimetres, while length parameters are metres.
 */
#pragma once

#include "BareRouteReference.h"
#include "ZORAEbmBranchAdapters.h"
#include "ZORAEbmControlPointAdapters.h"
#include "ZORBuilderFeatures.h"
#include "ZOREbmConstants.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORMath.h"
#include "ZORObject.h"

// A route that lies along the X axis, with just the branch interfaces that local information needs.

template <class T> HRESULT Give(T* ipObject, ZOROmxSR<T>& osrOutput)
{
  // Null still overwrites the output and returns S_FALSE, which passes SUCCEEDED, so a caller must
  // look at the pointer as well.
  osrOutput = ipObject;
  return ipObject ? S_OK : S_FALSE;
}

class AxisPoint : public ZORAEbmControlPointAdapter,
                  public ZORAEbmCPLocalInfoFlexibleAdapter,
                  public ZORAEbmCPManagerOfDPAdapter,
                  public ZORAEbmCPFlexDirectionalPointAdapter {
public:
  AxisPoint(ZORIEbmRoutingElement* ipElement, double idX) : pElement(ipElement), x(idX) {}

  HRESULT GetRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& osrElement) const override
  {
    return Give(pElement, osrElement);
  }
  HRESULT GetMathPosition(ZORMathPoint& oPoint) const override
  {
    oPoint = {x, 0.0, 0.0};
    return S_OK;
  }
  HRESULT IsLocalInformation(bool& obIsLocal) override
  {
    // The mode parameter doubles as the flag, so mode and length must be set or moved together.
    obIsLocal = spMode != nullptr;
    return S_OK;
  }
  HRESULT AddLocalInformation() override
  {
    // A second call replaces both parameters, which resets the point to GlobalSlack and 0.
    spMode = ZORKpxGlobalFunctions::GetVolatileFactory()->CreateString("Mode", "GlobalSlack");
    spLength = builder::LengthParameter(0.0);
    return S_OK;
  }
  HRESULT GetLocalInfoMode(ZOROmxSR<ZORIKpxParm>& osrMode) override { return Give(spMode.Get(), osrMode); }
  HRESULT GetLocalLengthValue(ZOROmxSR<ZORIKpxParm>& osrLength) override { return Give(spLength.Get(), osrLength); }
  HRESULT GetDirectionalPoint(ZOROmxSR<ZORIEbmControlPoint>& osrPoint) const override
  {
    // The type is spelled out because the pointer is to AxisPoint and the output to its interface,
    // from which the template could not deduce a single type.
    return Give<ZORIEbmControlPoint>(pDirectional, osrPoint);
  }
  HRESULT GetReferencePoint(ZOROmxSR<ZORIEbmControlPoint>& osrPoint) const override
  {
    return Give<ZORIEbmControlPoint>(pReference, osrPoint);
  }
  HRESULT GetDirectionalLength(ZOROmxSR<ZORIKpxParm>& osrLength) override
  {
    // Worked out from the present places at each call, so it follows a change of x: 300 beside a
    // reference at 0 gives 0.3. The parameter is a new one, and valuating it does not move the
    // point. A point without a reference is not directional and has no such length.
    if (!pReference) return E_UNEXPECTED;
    osrLength = builder::LengthParameter(std::abs(x - pReference->x) / ZORMillimetresPerMetre);
    return S_OK;
  }

  ZORIEbmRoutingElement* pElement;
  double x;
  // Both links are plain pointers and own nothing; the element's list keeps the points. Whoever
  // removes a directional point must also clear this link on its reference.
  AxisPoint* pDirectional = nullptr;
  AxisPoint* pReference = nullptr;
  ZORIKpxParm_var spMode;
  ZORIKpxParm_var spLength;
};

class AxisElement : public ZORAEbmRoutingElementAdapter {
public:
  explicit AxisElement(const ZOROmxList<AxisElement>& ilRoute) : m_lRoute(ilRoute) {}

  HRESULT GetPreviousRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& osrElement) const override
  {
    return m_Neighbour(-1, osrElement);
  }
  HRESULT GetNextRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& osrElement) const override
  {
    return m_Neighbour(1, osrElement);
  }
  HRESULT GetControlPoints(ZOROmxList<ZORIEbmControlPoint>& olPoints) const override
  {
    // Appends, so what the caller's list already holds stays in it.
    olPoints.AppendAll(points);
    return S_OK;
  }

  /// Puts a directional point at that place, on whichever side of the element it is.
  AxisPoint* AddDirectional(double idX)
  {
    // Only a place beyond the last point counts as after; any other goes to the front. For an
    // element at 1000, 700 gives {700, 1000}; for one at 0, 300 gives {0, 300}.
    const bool bAfter = idX > points.Last()->x;
    const auto srPoint = ZORNew<AxisPoint>(this, idX);
    // Read before the insertion, after which First or Last would be the new point itself. Local
    // information stays on the reference; moving it is left to the caller.
    srPoint->pReference = bAfter ? points.Last() : points.First();
    srPoint->pReference->pDirectional = srPoint;
    points.InsertAt(bAfter ? points.Size() + 1 : 1, srPoint);
    return srPoint;
  }

  ZOROmxList<AxisPoint> points;

private:
  HRESULT m_Neighbour(int iStep, ZOROmxSR<ZORIEbmRoutingElement>& osrElement) const
  {
    // Looked up at each call, so insertions and removals leave no stale index. Positions count
    // from 1: a step back from the first element gives 0, which the list does not have, and the
    // result is S_FALSE with null.
    const int position = m_lRoute.Locate(const_cast<AxisElement*>(this)) + iStep;
    return Give<ZORIEbmRoutingElement>(m_lRoute.HasPosition(position) ? m_lRoute[position].Get() : nullptr, osrElement);
  }

  // A reference to the route's own list, so an element must not be asked for neighbours once its
  // route is gone.
  const ZOROmxList<AxisElement>& m_lRoute;
};

class StraightRoute : public ZORObject, public BareRouteReference {
public:
  StraightRoute() : ZORObject("PCCMemPipFlexiblePipe") {}

  AxisElement* Insert(int iPosition, std::initializer_list<double> iPlaces)
  {
    const auto srElement = ZORNew<AxisElement>(elements);
    // Places are taken in the order given, so the entry comes before the exit.
    for (const double x : iPlaces) srElement->points.Append(ZORNew<AxisPoint>(srElement, x));
    elements.InsertAt(iPosition, srElement);
    return srElement;
  }

  bool IsEbmData() const override { return true; }
  HRESULT GetBuildModeValue(ZOROmxSR<ZORIKpxParm>& osrMode) const override
  {
    // A fresh parameter at each call; valuating it does not change the route's build mode.
    osrMode = ZORKpxGlobalFunctions::GetVolatileFactory()->CreateString("BuildMode", buildMode);
    return S_OK;
  }
  HRESULT GetCurvilinearDistance(ZORIEbmControlPoint* ipStart, ZORIEbmControlPoint* ipEnd, double& odDistance) override
  {
    // The curve is the axis itself, so the distance is the difference of the places, in
    // millimetres. The casts require points of this model.
    if (ipStart == ipEnd) return E_INVALIDARG;
    odDistance = std::abs(static_cast<AxisPoint*>(ipEnd)->x - static_cast<AxisPoint*>(ipStart)->x);
    return S_OK;
  }

  ZOROmxList<AxisElement> elements;
  // Only the pointer is kept, so the text must outlive its use here, as a literal does.
  const char* buildMode = ZOREbm::Enumere::FlexBuildModeEnum::BMSlack;
};
