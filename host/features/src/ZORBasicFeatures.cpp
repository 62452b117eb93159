/*
 * Computes axis systems, their boundary elements and plain datum features. An axis system takes
 * its frame from seat inputs when it has a seat origin, else from a stored value. Its origin and
 * axes are handed out as features of their own that have the system as their input, so they are
 * computed from its result and can be found again among its dependents. The factories store the
 * frame or shape first and update last.
 */
#include "ZORBasicFeatures.h"

#include "ZORFault.h"
#include "ZORRegistration.h"

namespace {

constexpr const char* owner = "Owner";
constexpr const char* seatOrigin = "SeatOrigin";
constexpr const char* seatAlignment = "SeatAlignment";
constexpr const char* seatOffset = "SeatOffset";
constexpr const char* seatUp = "SeatUp";
constexpr double axisLength = 10.0;

/// The origin (number 0) or an axis of an axis system. It is a feature from the start.
template <class Base> class BoundaryElement : public Base, public ZORIMfBRep, public ZORIFeaturize {
public:
  BoundaryElement(const char* iLateType, int iNumber) : Base(iLateType), m_number(iNumber) {}

  int GetNumber() const { return m_number; }
  ZORISpecObject_var GetOwner() const override { return this->Input(owner); }
  int Compare(const ZORBaseUnknown* ipOther) const override { return ZORComCmp(this, ipOther); }
  ZOROmxSR<ZORBody> GetBody() const override { return this->ResultBody(); }
  ZORISpecObject_var Featurize() override { return this; }

protected:
  // Number 0 gives the origin; 1 to 3 pick an axis, so number 2 reads axes[1]. That index stays in
  // range because GetBRep refuses numbers outside 0 to 3. An axis becomes a line that starts at
  // the frame's origin.
  ZORShape Build() override
  {
    const auto* pFrame = std::get_if<ZORMathAxis>(&this->Required(owner).Result());
    if (!pFrame) this->Fail(ZORMfErrUpdate::WrongInput);
    if (m_number == 0) return pFrame->GetOrigin();
    const ZORMathDirection axes[] = {pFrame->GetFirstDirection(), pFrame->GetSecondDirection(),
                                     pFrame->GetThirdDirection()};
    return ZORLineShape{ZORMathLine(pFrame->GetOrigin(), axes[m_number - 1]), 0.0, axisLength};
  }

private:
  int m_number;
};

class Vertex : public BoundaryElement<ZORPointFeature>, public ZORIMfFvertex {
public:
  Vertex() : BoundaryElement("FeatureFVERTEX", 0) {}
};

using Edge = BoundaryElement<ZORFeature>;

class AxisSystemFactory : public ZORIMf3DAxisSystemFactory {
  ZOR_DECLARE_CLASS(AxisSystemFactory);

  ZORIMf3DAxisSystem_var CreateAxisSystem(const ZORMathAxis& iAxis) override
  {
    // Refusing the frame before Create keeps a rejected call from leaving a feature in the
    // container.
    if (!ZORIsStorable(iAxis)) return nullptr;
    const auto srAxis = ZORFeatureContainer::Of(this)->Create<ZORAxisSystem>(nullptr);
    srAxis->SetAxis(iAxis);
    srAxis->InsertInProceduralView();
    srAxis->Update();
    return srAxis;
  }
};

} // namespace

ZOR_REGISTER_EXTENSION(AxisSystemFactory, ZORIMf3DAxisSystemFactory, ZORPartContainerType);

ZORMathAxis ZORAxisSystem::GetAxis() const
{
  // When the result is no frame, the stored one is the answer; GetVectors fails in the same case.
  const auto* pFrame = std::get_if<ZORMathAxis>(&Result());
  return pFrame ? *pFrame : m_frame.Get();
}

HRESULT ZORAxisSystem::GetVectors(ZORMathVector& oFirst, ZORMathVector& oSecond) const
{
  ZOR_FAULT_POINT("ZORIMf3DAxisSystem::GetVectors");
  const auto* pFrame = std::get_if<ZORMathAxis>(&Result());
  if (!pFrame) return E_FAIL;
  oFirst = ZORMathVector(pFrame->GetFirstDirection());
  oSecond = ZORMathVector(pFrame->GetSecondDirection());
  return S_OK;
}

void ZORAxisSystem::Seat(const ZORBaseUnknown* ipOrigin, const ZORBaseUnknown* ipAlignment,
                         const ZORBaseUnknown* ipOffset, const ZORBaseUnknown* ipUp)
{
  SetInput(seatOrigin, ipOrigin);
  SetInput(seatAlignment, ipAlignment);
  SetInput(seatOffset, ipOffset);
  SetInput(seatUp, ipUp);
}

ZORShape ZORAxisSystem::Build()
{
  if (!FindAttribute(seatOrigin) || !Input(seatOrigin)) return m_frame.Get();
  const ZORMathPoint origin = RequiredPoint(seatOrigin);
  // An alignment wins over an offset. Without one, the first axis points from the origin to the
  // offset point, and if those two coincide the zero vector has no direction, so the update fails.
  const ZORMathVector first =
      Input(seatAlignment) ? ZORMathVector(RequiredDirection(seatAlignment)) : RequiredPoint(seatOffset) - origin;
  if (first.SquareNorm() == 0.0) Fail(ZORMfErrUpdate::WrongInput);
  const ZORMathDirection along(first);
  const ZORMathVector up = RequiredDirection(seatUp);
  // The third axis is the part of up at a right angle to the first. With first (1,0,0) and up
  // (1,0,1), third is (0,0,1) and second, third ^ first, is (0,1,0).
  ZORMathVector third = up.Across(along);
  // An up direction parallel to the first axis leaves nothing to build on, so a normal of that
  // axis stands in. The limit is for a squared length, hence 1e-9 in length.
  if (third.SquareNorm() < 1e-18) third = along.GetNormal();
  return ZORMathAxis(origin, along, ZORMathDirection(third) ^ along);
}

ZORIMfBRep_var ZORAxisSystem::GetBRep(int iNumber)
{
  if (IsNull() || iNumber < 0 || iNumber > 3) return nullptr;

  ZOROmxSR<ZORFeature> srElement;
  // An element made by an earlier call is reused. Edges are told apart by their number, while a
  // vertex can match 0 alone.
  for (const auto& srDependent : Dependents()) {
    const Edge* pEdge = As<Edge>(srDependent);
    if (pEdge ? pEdge->GetNumber() == iNumber : iNumber == 0 && As<Vertex>(srDependent)) srElement = srDependent;
  }
  if (!srElement) {
    if (iNumber == 0)
      srElement = Container()->Create<Vertex>(nullptr);
    else
      srElement = Container()->Create<Edge>(nullptr, "FeatureFEDGE", iNumber);
    // This link puts the element among the system's dependents, where the search above finds it
    // next time.
    srElement->SetInput(owner, this);
  }
  srElement->TryUpdate();
  return srElement;
}

HRESULT ZORAxisSystem::SetAxis(const ZORMathAxis& iAxis)
{
  if (!ZORIsStorable(iAxis)) return E_INVALIDARG;
  Store(m_frame, iAxis);
  return S_OK;
}

ZOROmxSR<ZORFeature> ZORCreateDatum(ZORFeatureContainer& ioContainer, ZORFeature* ipFather, const ZORShape& iShape)
{
  ZOROmxSR<ZORFeature> srDatum;
  if (const auto* pFrame = std::get_if<ZORMathAxis>(&iShape)) {
    const auto srAxis = ioContainer.Create<ZORAxisSystem>(ipFather);
    // The frame is stored on the axis system too, because its Build reads it from there when there
    // is no seat.
    srAxis->SetAxis(*pFrame);
    srDatum = srAxis;
  } else if (std::holds_alternative<ZORMathPoint>(iShape)) {
    srDatum = ioContainer.Create<ZORPointFeature>(ipFather);
  } else {
    srDatum = ioContainer.Create<ZORFeature>(ipFather,
                                             std::holds_alternative<ZORMathPlane>(iShape) ? "GSMPlane" : "GSMDatum");
  }
  srDatum->SetResult(iShape);
  srDatum->Update();
  return srDatum;
}
