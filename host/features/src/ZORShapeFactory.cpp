#include "ZORCurvePoints.h"
#include "ZORFault.h"
#include "ZORRegistration.h"

namespace {

constexpr const char* coordinateNames[] = {"X", "Y", "Z"};

ZORMathVector ComponentsOf(const ZORFeature& iFeature)
{
  return {iFeature.Millimetres("X"), iFeature.Millimetres("Y"), iFeature.Millimetres("Z")};
}

class CoordinatePoint : public ZORPointFeature, public ZORIGSMPointCoord {
public:
  HRESULT GetCoordinates(ZORIKpxParm_var& ospX, ZORIKpxParm_var& ospY, ZORIKpxParm_var& ospZ) const override
  {
    ZOR_TRY(ZORGive(Parameter("X"), ospX));
    ZOR_TRY(ZORGive(Parameter("Y"), ospY));
    return ZORGive(Parameter("Z"), ospZ);
  }

  HRESULT SetCoordinates(const ZORMathPoint& iCoordinates) override
  {
    if (!ZORIsStorable(iCoordinates)) return E_INVALIDARG;
    for (int axis = 0; axis < 3; ++axis) {
      const double metres = iCoordinates[axis] / ZORMillimetresPerMetre;
      if (ZORIKpxParm* pCoordinate = Parameter(coordinateNames[axis]))
        ZOR_TRY(pCoordinate->Valuate(metres));
      else
        AddParameter(coordinateNames[axis], ZORKpx::LengthType, metres);
    }
    return S_OK;
  }

  HRESULT GetReferencePoint(ZORISpecObject_var& ospPoint) const override
  {
    ospPoint = Input("Reference");
    return S_OK;
  }

  HRESULT SetReferencePoint(const ZORISpecObject* ipPoint) override
  {
    SetInput("Reference", ipPoint);
    return S_OK;
  }

protected:
  ZORShape Build() override
  {
    return (Inputs("Reference").empty() ? ZORMathPoint() : RequiredPoint("Reference")) + ComponentsOf(*this);
  }
};

class Direction : public ZORFeature, public ZORIGSMDirection {
public:
  Direction() : ZORFeature("GSMDirection") {}

  HRESULT GetCoordinates(ZORMathVector& oComponents) const override
  {
    if (Inputs("Element").empty()) {
      oComponents = ComponentsOf(*this);
      return S_OK;
    }
    const ZORFeature* pElement = Input("Element");
    const auto direction = pElement ? ZORDirectionOf(pElement->Result()) : std::nullopt;
    if (direction) oComponents = *direction;
    return direction ? S_OK : E_FAIL;
  }

  ZORISpecObject_var GetElement() const override { return Input("Element"); }

protected:
  ZORShape Build() override
  {
    const ZORMathVector components = Inputs("Element").empty() ? ComponentsOf(*this) : RequiredDirection("Element");
    if (components.Norm() < ZOREpsilon) Fail(ZORMfErrUpdate::Degenerate);
    return components;
  }
};

class Line : public ZORFeature, public ZORIGSMLine {
public:
  Line() : ZORFeature("GSMLine") {}

protected:
  ZORShape Build() override
  {
    const ZORMathPoint start = RequiredPoint("First");
    const ZORMathVector span = RequiredPoint("Second") - start;
    if (span.Norm() < ZORResolution) Fail(ZORMfErrUpdate::Degenerate);
    return ZORLineShape{ZORMathLine(start, span), 0.0, span.Norm()};
  }
};

class Projection : public ZORFeature, public ZORIGSMProject {
public:
  Projection() : ZORFeature("GSMProject") {}

  HRESULT GetElemToProject(ZORISpecObject_var& ospElement) const override
  {
    return ZORGive(Input("Element"), ospElement);
  }
  HRESULT GetSupport(ZORISpecObject_var& ospSupport) const override { return ZORGive(Input("Support"), ospSupport); }

protected:
  ZORShape Build() override { return RequiredPlane("Support").Project(RequiredPoint("Element")); }
};

class Translation : public ZORFeature, public ZORIGSMTranslate {
public:
  Translation() : ZORFeature("GSMTranslate") {}

  HRESULT GetElemToTranslate(ZORISpecObject_var& ospElement) const override
  {
    return ZORGive(Input("Element"), ospElement);
  }

protected:
  ZORShape Build() override
  {
    return RequiredPoint("Element") + RequiredDirection("Direction") * Millimetres("Distance");
  }
};

class ShapeFactory : public ZORIGSMFactory {
  ZOR_DECLARE_CLASS(ShapeFactory);

  ZORISpecObject_var CreatePoint(ZORIKpxParm* ipX, ZORIKpxParm* ipY, ZORIKpxParm* ipZ) override
  {
    return m_Create<CoordinatePoint>({}, {{"X", ipX}, {"Y", ipY}, {"Z", ipZ}});
  }

  ZORISpecObject_var CreatePoint(const ZORMathPoint& iCoordinates) override
  {
    if (FAILED(ZORFault::Check("ZORIGSMFactory::CreatePoint")) || !ZORIsStorable(iCoordinates)) return nullptr;
    const auto srPoint = ZORFeatureContainer::Of(this)->Create<CoordinatePoint>(nullptr);
    srPoint->SetCoordinates(iCoordinates);
    srPoint->TryUpdate();
    return srPoint;
  }

  ZORISpecObject_var CreatePointOnCurve(const ZORISpecObject* ipCurve, const ZORISpecObject* ipReferencePoint,
                                        ZORIKpxParm* ipLength) override
  {
    if (!ipReferencePoint) return m_Create<ZORPointOnCurve>({{"Curve", ipCurve}}, {{"Length", ipLength}});
    return m_Create<ZORPointOnCurve>({{"Curve", ipCurve}, {"Reference", ipReferencePoint}}, {{"Length", ipLength}});
  }

  ZORIGSMDirection_var CreateDirection(ZORIKpxParm* ipX, ZORIKpxParm* ipY, ZORIKpxParm* ipZ) override
  {
    return m_Create<Direction>({}, {{"X", ipX}, {"Y", ipY}, {"Z", ipZ}});
  }

  ZORIGSMDirection_var CreateDirection(const ZORISpecObject* ipElement) override
  {
    return m_Create<Direction>({{"Element", ipElement}});
  }

  ZORISpecObject_var CreateLine(const ZORISpecObject* ipFirst, const ZORISpecObject* ipSecond) override
  {
    return m_Create<Line>({{"First", ipFirst}, {"Second", ipSecond}});
  }

  ZORISpecObject_var CreatePlane(const ZORMathPlane& iPlane) override
  {
    if (!ZORIsStorable(iPlane.GetAxis())) return nullptr;
    return ZORCreateDatum(*ZORFeatureContainer::Of(this), nullptr, iPlane);
  }

  ZORISpecObject_var CreateProject(const ZORISpecObject* ipPoint, const ZORISpecObject* ipPlane) override
  {
    return m_Create<Projection>({{"Element", ipPoint}, {"Support", ipPlane}});
  }

  ZORISpecObject_var CreateTranslate(const ZORISpecObject* ipPoint, const ZORIGSMDirection* ipDirection,
                                     ZORIKpxParm* ipDistance) override
  {
    return m_Create<Translation>({{"Element", ipPoint}, {"Direction", ipDirection}}, {{"Distance", ipDistance}});
  }

private:
  template <class T>
  ZOROmxSR<T> m_Create(std::initializer_list<std::pair<const char*, const ZORBaseUnknown*>> iInputs,
                       std::initializer_list<std::pair<const char*, ZORIKpxParm*>> iParameters = {})
  {
    for (const auto& [name, pInput] : iInputs)
      if (!ZORFeature::Of(pInput)) return nullptr;
    for (const auto& [name, pParameter] : iParameters)
      if (!pParameter) return nullptr;

    const ZOROmxSR<T> srShape = ZORFeatureContainer::Of(this)->Create<T>(nullptr);
    for (const auto& [name, pInput] : iInputs) srShape->SetInput(name, pInput);
    for (const auto& [name, pParameter] : iParameters) srShape->SetParameter(name, pParameter);
    srShape->TryUpdate();
    return srShape;
  }
};

} // namespace

ZOR_REGISTER_EXTENSION(ShapeFactory, ZORIGSMFactory, ZORPartContainerType);
