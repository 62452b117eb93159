/*
 * Makes route points that sit at fixed offsets in a port's axis system and finds the axis system
 * behind a node. The point holds the axis system as an input and computes its place from it in
 * Build, so the offsets stay relative to the port.
 */
#include "ZORBasicFeatures.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORL3gMdlServices.h"
#include "ZORRegistration.h"

ZOR_REGISTER_LATE_TYPE("L3gPortPoint", "GSMPoint");

namespace {

constexpr const char* portAxisInput = "PortAxis";

/// A route point at offsets along the axes of a port's axis system. Millimetres.
class ZORPortPoint : public ZORPointFeature, public ZORIL3gGeomPortPoint {
public:
  ZORPortPoint() : ZORPointFeature("L3gPortPoint") {}

  void Define(const ZORBaseUnknown* ipPortAxis, const ZORMathVector& iOffsets)
  {
    SetInput(portAxisInput, ipPortAxis);
    Store(m_offsets, iOffsets);
  }

  HRESULT GetPortAxis(ZOROmxSR<ZORISpecObject>& osrPortAxis) const override
  {
    return ZORGive(Input(portAxisInput), osrPortAxis);
  }

  const ZORFeature* GetCarrier() const override { return Input(portAxisInput); }

protected:
  ZORShape Build() override
  {
    // The input must resolve to an axis system; another kind of shape ends the build through Fail,
    // before the frame is used.
    const auto* pFrame = std::get_if<ZORMathAxis>(&Required(portAxisInput).Result());
    if (!pFrame) Fail("WrongInput");
    // Offsets of 10, 0 and 5 give the origin plus 10 along the first axis and 5 along the third.
    return pFrame->GetOrigin() + m_offsets.GetX() * pFrame->GetFirstDirection() +
           m_offsets.GetY() * pFrame->GetSecondDirection() + m_offsets.GetZ() * pFrame->GetThirdDirection();
  }

private:
  ZORMathVector m_offsets;
};

} // namespace

HRESULT ZORL3gCreatePortPoint(ZORISpecObject* ipRoute, const ZORRawColldouble& ilOffsets, ZORISpecObject* ipPortAxis,
                              ZOROmxSR<ZORISpecObject>& osrPoint)
{
  osrPoint.Reset();
  ZORFeature* pRoute = ZORFeature::Of(ipRoute);
  const ZORFeature* pAxis = ZORFeature::Of(ipPortAxis);
  // The size is tested before the offsets are read below, where they are indexed from 1 to 3. The
  // axis system must share the route's container.
  if (!pRoute || !pAxis || !std::holds_alternative<ZORMathAxis>(pAxis->Result()) || ilOffsets.Size() != 3 ||
      pAxis->Container() != pRoute->Container())
    return E_INVALIDARG;

  const auto srPoint = pRoute->Container()->Create<ZORPortPoint>(pRoute);
  srPoint->Define(pAxis, {ilOffsets[1], ilOffsets[2], ilOffsets[3]});
  srPoint->TryUpdate();
  osrPoint = srPoint;
  return S_OK;
}

HRESULT ZORL3gMdlServices::GetNodeAxisSystem(const ZORBaseUnknown* ipNode, ZORBaseUnknown_var& ospAxisSystem)
{
  ospAxisSystem.Reset();
  // A port point answers with the axis system it hangs on; another node answers only if its own
  // result is an axis system, and then with itself.
  if (const ZORIL3gGeomPortPoint_var spPortPoint = ipNode) {
    ZOROmxSR<ZORISpecObject> srAxis;
    spPortPoint->GetPortAxis(srAxis);
    ospAxisSystem = srAxis;
  } else if (const ZORFeature* pNode = ZORFeature::Of(ipNode);
             pNode && std::holds_alternative<ZORMathAxis>(pNode->Result())) {
    ospAxisSystem = ipNode;
  }
  return ospAxisSystem ? S_OK : E_FAIL;
}
