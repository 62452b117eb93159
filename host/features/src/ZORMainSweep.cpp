#include "ZORMainSweep.h"

#include "ZORRegistration.h"

ZOR_AT_LOAD(ZORIEngSweep::MetaObject() != nullptr);

namespace {

/// The frame at one end of the sweep's curve. It stays where it is while there is no curve.
class SweepPort : public ZORAxisSystem {
public:
  explicit SweepPort(bool ibAtEnd) : ZORAxisSystem("EngPort"), m_bAtEnd(ibAtEnd) {}

protected:
  ZORShape Build() override
  {
    const ZORFeature* pCurve = Input("Curve");
    const ZORWire* pWire = pCurve ? ZORWireOf(pCurve->Result()) : nullptr;
    if (!pWire) return GetAxis();
    const double place = m_bAtEnd ? pWire->GetLength() : 0.0;
    const ZORMathDirection outwards = pWire->TangentAt(place) * (m_bAtEnd ? 1.0 : -1.0);
    return ZORMathAxis(pWire->PointAt(place), outwards, outwards.GetNormal());
  }

private:
  bool m_bAtEnd;
};

} // namespace

void ZORMainSweep::Initialize()
{
  SetInput("StartPort", Container()->Create<SweepPort>(this, false));
  SetInput("EndPort", Container()->Create<SweepPort>(this, true));
}

void ZORMainSweep::SetCurve(ZORFeature& ioCurve)
{
  ioCurve.SetFather(this);
  SetInput("Curve", &ioCurve);
  for (ZORFeature* pPort : {Input("StartPort"), Input("EndPort")})
    if (pPort) pPort->SetInput("Curve", &ioCurve);
}

HRESULT ZORMainSweep::GetPorts(ZORISpecObject_var& ospStart, ZORISpecObject_var& ospEnd) const
{
  ZOR_TRY(ZORGive(Input("StartPort"), ospStart));
  return ZORGive(Input("EndPort"), ospEnd);
}
