#include "ZORMainSweep.h"
#include "ZORRegistration.h"
#include "ZORSpline.h"

ZOR_REGISTER_LATE_TYPE(ZORCanonicCurveType);
ZOR_REGISTER_LATE_TYPE(ZORCanonicCurveThroughPoints);

namespace {

/// The curve of a rigid route: one straight edge for each segment between points that do not coincide. Bends are the
/// business of the sweep, not of its guide.
class CanonicCurve : public ZORSpline {
public:
  CanonicCurve() : ZORSpline(ZORCanonicCurveType) {}

protected:
  ZORShape Build() override
  {
    std::vector<ZORMathPoint> corners;
    for (int position = 1; position <= Size(); ++position) {
      const auto place = ZORPointOf(RequiredPointAt(position).Result());
      if (!place) Fail(ZORMfErrUpdate::WrongInput);
      if (corners.empty() || corners.back().DistanceTo(*place) > ZORResolution) corners.push_back(*place);
    }
    if (corners.size() < 2) return {};

    std::vector<ZOROrientedCurve> edges;
    for (std::size_t i = 1; i < corners.size(); ++i)
      edges.push_back({ZORNew<ZORCurve>(std::vector<ZORSpan>{ZORSpan::Line(corners[i - 1], corners[i])})});
    return ZORBody::CreateWire(edges);
  }
};

} // namespace

ZOROmxSR<ZORFeature> ZORCreateCanonicCurve(ZORFeatureContainer& ioContainer, bool ibThroughPoints)
{
  const auto srCurve = ioContainer.Create<CanonicCurve>(nullptr);
  if (ibThroughPoints)
    srCurve->SetInput("TypeObject", ioContainer.Create<ZORFeature>(srCurve, ZORCanonicCurveThroughPoints));
  return srCurve;
}
