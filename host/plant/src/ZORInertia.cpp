#include "ZORIInertia.h"

#include "ZORFeature.h"
#include "ZORIL3dRoute.h"
#include "ZORIL3gGeomRoute.h"
#include "ZORIL3gSections.h"
#include "ZORMaterial.h"
#include "ZORObject.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double metresPerMillimetre = 0.001;
/// A curved edge of the route's curve is weighed in straight pieces, this many to the metre and never fewer than the
/// minimum.
constexpr int piecesPerMetre = 200;
constexpr int minimumPieces = 64;

using Matrix = std::array<double, 9>;

/// What the route sweeps, in metres. The second moments are those of the section's area about its centre: along its
/// height, and along its width.
struct Section {
  double area = 0.0;
  double perimeter = 0.0;
  double heightMoment = 0.0; ///< m⁴, the integral of the squared distance along the height
  double widthMoment = 0.0;  ///< m⁴, the same along the width
};

/// A straight piece of the route, which sweeps the section along itself. Metres.
struct Piece {
  ZORMathPoint start, end;
  ZORMathPoint middle;
  ZORMathDirection along;
  double length = 0.0;
};

/// A product measured as its section swept along its route's curve.
struct Measure {
  double length = 0.0; ///< m
  Section section;
  double density = 0.0;
  ZORMathPoint center;
  std::vector<Piece> pieces;
  ZORMathPoint low, high;

  double Volume() const { return section.area * length; }
  double Mass() const { return Volume() * density; }
};

ZORMathPoint InMetres(const ZORMathPoint& iPoint)
{
  return ZORMathPoint(iPoint.GetX() * metresPerMillimetre, iPoint.GetY() * metresPerMillimetre,
                      iPoint.GetZ() * metresPerMillimetre);
}

/// The section that the route sweeps, in metres: a ring for a round one; for a sketched one a rectangle, hollow by
/// its wall, which grows inwards or outwards from the dimensions. E_FAIL for a route without a section.
HRESULT MeasureSection(const ZORBaseUnknown* ipGeomRoute, Section& oSection)
{
  double wall = 0.0;
  if (const ZOROmxQIPtr<ZORIL3gRoundSection> qiRound(ipGeomRoute); qiRound) {
    double diameter = 0.0;
    ZOR_TRY(qiRound->GetOutsideDiameter(diameter));
    ZOR_TRY(qiRound->GetThickness(wall));
    const double inner = std::max(0.0, diameter - 2.0 * wall);
    const double outerSquared = diameter * diameter / 4.0, innerSquared = inner * inner / 4.0;
    oSection.area = std::numbers::pi * (outerSquared - innerSquared);
    oSection.perimeter = std::numbers::pi * diameter;
    oSection.heightMoment = oSection.widthMoment =
        std::numbers::pi / 4.0 * (outerSquared * outerSquared - innerSquared * innerSquared);
    return S_OK;
  }
  const ZOROmxQIPtr<ZORIL3gSketchSection> qiSketch(ipGeomRoute);
  if (!qiSketch) return E_FAIL;
  double height = 0.0, width = 0.0;
  bool bInnerSide = false, bInwards = false;
  ZOR_TRY(qiSketch->GetFirstDim(height, ZORL3gUnit::Metre));
  ZOR_TRY(qiSketch->GetSecondDim(width, ZORL3gUnit::Metre));
  ZOR_TRY(qiSketch->GetThickness(wall));
  ZOR_TRY(qiSketch->GetThicknessSide(bInnerSide, bInwards));
  const double grown = bInnerSide && bInwards ? 0.0 : 2.0 * wall;
  const double outerHeight = height + grown, outerWidth = width + grown;
  const double innerHeight = std::max(0.0, outerHeight - 2.0 * wall);
  const double innerWidth = std::max(0.0, outerWidth - 2.0 * wall);
  oSection.area = outerHeight * outerWidth - innerHeight * innerWidth;
  oSection.perimeter = 2.0 * (outerHeight + outerWidth);
  oSection.heightMoment = (outerWidth * std::pow(outerHeight, 3) - innerWidth * std::pow(innerHeight, 3)) / 12.0;
  oSection.widthMoment = (outerHeight * std::pow(outerWidth, 3) - innerHeight * std::pow(innerWidth, 3)) / 12.0;
  return S_OK;
}

const ZORWire* CurveOf(const ZORBaseUnknown* ipGeomRoute, ZOROmxSR<ZORBody>& osrBody)
{
  const ZOROmxQIPtr<ZORIL3gGeomRoute> qiGeomRoute(ipGeomRoute);
  ZORISpecObject_var spCurve;
  if (!qiGeomRoute || FAILED(qiGeomRoute->GetCurve(spCurve)) || !spCurve) return nullptr;
  spCurve->Update();
  const ZORIGeometricalElement_var spElement(spCurve);
  osrBody = spElement ? spElement->ResultBody() : nullptr;
  return osrBody ? osrBody->GetWire() : nullptr;
}

/// The piece of the curve between two lengths from its start, millimetres: straight from end to end when the curve
/// runs straight there, else as long as the curve and along its middle tangent.
Piece PieceOf(const ZORWire& iWire, double idFrom, double idTo, bool ibStraight)
{
  Piece piece;
  piece.start = InMetres(iWire.PointAt(idFrom));
  piece.end = InMetres(iWire.PointAt(idTo));
  piece.length = (idTo - idFrom) * metresPerMillimetre;
  if (ibStraight) {
    piece.middle = piece.start.Towards(piece.end, 0.5);
    piece.along = piece.end - piece.start;
  } else {
    piece.middle = InMetres(iWire.PointAt((idFrom + idTo) / 2.0));
    piece.along = iWire.TangentAt((idFrom + idTo) / 2.0);
  }
  return piece;
}

/// Cuts the curve into straight pieces: an edge that runs straight is one piece, a curved one many short ones.
void MeasureCurve(const ZORWire& iWire, Measure& ioMeasure)
{
  double from = 0.0;
  for (int position = 1; position <= iWire.GetNbCells(); ++position) {
    const ZOREdge& edge = *iWire.GetCell(position);
    const double length = edge.GetCurve()->GetLength();
    const double to = std::min(from + length, iWire.GetLength());
    const double chord = edge.GetFirstVertex()->GetPoint()->GetMathPoint().DistanceTo(
        edge.GetSecondVertex()->GetPoint()->GetMathPoint());
    if (length - chord <= ZORResolution) {
      if (length > 0.0) ioMeasure.pieces.push_back(PieceOf(iWire, from, to, true));
    } else {
      const int count = std::max(minimumPieces, static_cast<int>(length * metresPerMillimetre * piecesPerMetre));
      for (int i = 0; i < count; ++i)
        ioMeasure.pieces.push_back(PieceOf(iWire, from + length * i / count, from + length * (i + 1) / count, false));
    }
    from = to;
  }

  ioMeasure.length = iWire.GetLength() * metresPerMillimetre;
  ZORMathVector moment;
  double low[3], high[3];
  for (int axis = 0; axis < 3; ++axis) low[axis] = high[axis] = ioMeasure.pieces.front().start[axis];
  for (const Piece& piece : ioMeasure.pieces) {
    moment += piece.middle.AsVector() * piece.length;
    for (const ZORMathPoint& point : {piece.start, piece.end})
      for (int axis = 0; axis < 3; ++axis) {
        low[axis] = std::min(low[axis], point[axis]);
        high[axis] = std::max(high[axis], point[axis]);
      }
  }
  ioMeasure.center = ZORMathPoint() + moment / ioMeasure.length;
  ioMeasure.low = ZORMathPoint(low[0], low[1], low[2]);
  ioMeasure.high = ZORMathPoint(high[0], high[1], high[2]);
}

/// E_FAIL for an object that is no product with a route's curve and section.
HRESULT MeasureOf(const ZORBaseUnknown* ipObject, Measure& oMeasure)
{
  const auto qiReference = ZORReference::Of(ipObject);
  const ZORIL3dRoute_var spRoute(ipObject);
  ZORBaseUnknown_var spGeomRoute;
  if (!qiReference || !spRoute || FAILED(spRoute->GetGeomRoute(spGeomRoute))) return E_FAIL;
  ZOROmxSR<ZORBody> srBody;
  const ZORWire* pWire = CurveOf(spGeomRoute, srBody);
  if (!pWire || pWire->GetLength() <= 0.0) return E_FAIL;
  ZOR_TRY(MeasureSection(spGeomRoute, oMeasure.section));
  MeasureCurve(*pWire, oMeasure);
  if (const auto* pMaterial = ZORAppliedMaterial::Of(qiReference)) oMeasure.density = pMaterial->density;
  return S_OK;
}

/// Adds k u uᵀ.
void AddOuter(Matrix& ioMatrix, double idFactor, const ZORMathVector& iVector)
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) ioMatrix[3 * i + j] += idFactor * iVector[i] * iVector[j];
}

/// Each piece as a prism of the section about its own middle, with its height where the route's rule puts it, then
/// moved to the centre of gravity.
Matrix InertiaOf(const Measure& iMeasure)
{
  Matrix matrix{};
  const Section& section = iMeasure.section;
  for (const Piece& piece : iMeasure.pieces) {
    const double mass = iMeasure.density * section.area * piece.length;
    const ZORMathDirection height = ZORL3gSectionVector(piece.along);
    const ZORMathVector width = piece.along ^ height;
    const double lengthwise = mass * piece.length * piece.length / 12.0;
    AddOuter(matrix, iMeasure.density * piece.length * (section.heightMoment + section.widthMoment), piece.along);
    AddOuter(matrix, iMeasure.density * piece.length * section.widthMoment + lengthwise, height);
    AddOuter(matrix, iMeasure.density * piece.length * section.heightMoment + lengthwise, width);

    const ZORMathVector offset = piece.middle - iMeasure.center;
    for (int i = 0; i < 3; ++i) matrix[4 * i] += mass * offset.SquareNorm();
    AddOuter(matrix, -mass, offset);
  }
  return matrix;
}

/// The eigenvalues, ascending, and eigenvectors of a symmetric matrix, by Jacobi rotations.
void Diagonalise(Matrix iMatrix, double oValues[3], ZORMathVector oVectors[3])
{
  Matrix vectors{1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (int sweep = 0; sweep < 50; ++sweep)
    for (int p = 0; p < 2; ++p)
      for (int q = p + 1; q < 3; ++q) {
        const double apq = iMatrix[3 * p + q];
        if (std::abs(apq) < 1e-30) continue;
        const double theta = (iMatrix[3 * q + q] - iMatrix[3 * p + p]) / (2.0 * apq);
        const double t = (theta >= 0 ? 1.0 : -1.0) / (std::abs(theta) + std::sqrt(theta * theta + 1.0));
        const double c = 1.0 / std::sqrt(t * t + 1.0), s = t * c;
        for (int k = 0; k < 3; ++k) {
          const double akp = iMatrix[3 * k + p], akq = iMatrix[3 * k + q];
          iMatrix[3 * k + p] = c * akp - s * akq;
          iMatrix[3 * k + q] = s * akp + c * akq;
        }
        for (int k = 0; k < 3; ++k) {
          const double apk = iMatrix[3 * p + k], aqk = iMatrix[3 * q + k];
          iMatrix[3 * p + k] = c * apk - s * aqk;
          iMatrix[3 * q + k] = s * apk + c * aqk;
        }
        for (int k = 0; k < 3; ++k) {
          const double vkp = vectors[3 * k + p], vkq = vectors[3 * k + q];
          vectors[3 * k + p] = c * vkp - s * vkq;
          vectors[3 * k + q] = s * vkp + c * vkq;
        }
      }
  std::array<int, 3> order{0, 1, 2};
  std::ranges::sort(order, {}, [&](int i) { return iMatrix[4 * i]; });
  for (int i = 0; i < 3; ++i) {
    oValues[i] = iMatrix[4 * order[i]];
    oVectors[i] = ZORMathVector(vectors[order[i]], vectors[3 + order[i]], vectors[6 + order[i]]);
  }
}

/// The design inertia object of the platform.
class ZOREInertiaDesign : public ZORInertia {
  ZOR_DECLARE_CLASS(ZOREInertiaDesign);
};

ZOR_REGISTER_LATE_TYPE("Inertia_Design");
// The types through which products of each kind are measured.
ZOR_REGISTER_LATE_TYPE("Inertia_Piping_Rigid_Pipe");
ZOR_REGISTER_LATE_TYPE("Inertia_Piping_Flexible_Pipe");
ZOR_REGISTER_LATE_TYPE("Inertia_Piping_Insulation");
ZOR_REGISTER_LATE_TYPE("Inertia_HVAC_Rigid_Duct");
ZOR_REGISTER_LATE_TYPE("Inertia_HVAC_Flexible_Duct");
ZOR_REGISTER_LATE_TYPE("Inertia_HVAC_Insulation");
ZOR_REGISTER_LATE_TYPE("Inertia_Raceway_Tray");
ZOR_REGISTER_EXTENSION(ZOREInertiaDesign, ZORIInertiaSpecialized, "Inertia_Design");
ZOR_REGISTER_INTERFACE(ZORIInertia, ZOREInertiaDesign);

} // namespace

#define ZOR_MEASURE(Output)                                                                                            \
  Measure measure;                                                                                                     \
  if (!(Output)) return E_INVALIDARG;                                                                                  \
  ZOR_TRY(MeasureOf(m_srMeasured, measure))

ZOR_IMPLEMENT_CLASS(ZORInertia, ZORIInertiaSpecialized)

ZORInertia::ZORInertia() = default;
ZORInertia::~ZORInertia() = default;

HRESULT ZORInertia::GetInertia(double oMatrix[9])
{
  ZOR_MEASURE(oMatrix);
  if (measure.density <= 0.0) return E_FAIL;
  std::ranges::copy(InertiaOf(measure), oMatrix);
  return S_OK;
}

HRESULT ZORInertia::GetInertiaAndGeometry(double oMatrix[9], ZORMathPoint* oCenter, double* oVolume)
{
  ZOR_MEASURE(oCenter && oVolume);
  *oCenter = measure.center;
  *oVolume = measure.Volume();
  return GetInertia(oMatrix);
}

HRESULT ZORInertia::GetMass(double* oMass)
{
  ZOR_MEASURE(oMass);
  if (measure.density <= 0.0) return E_FAIL;
  *oMass = measure.Mass();
  return S_OK;
}

HRESULT ZORInertia::GetMassMat(double* oMass, unsigned char* oFromLinearWeight)
{
  if (!oFromLinearWeight) return E_INVALIDARG;
  *oFromLinearWeight = 0;
  return GetMass(oMass);
}

HRESULT ZORInertia::GetDensity(double* oDensity)
{
  ZOR_MEASURE(oDensity);
  *oDensity = measure.density;
  return measure.density > 0.0 ? S_OK : E_FAIL;
}

HRESULT ZORInertia::GetCenterOfGravity(ZORMathPoint* oCenter)
{
  ZOR_MEASURE(oCenter);
  *oCenter = measure.center;
  return S_OK;
}

HRESULT ZORInertia::GetPrincipalAxes(ZORMathVector oAxes[3])
{
  ZOR_MEASURE(oAxes);
  double moments[3];
  Diagonalise(InertiaOf(measure), moments, oAxes);
  return S_OK;
}

HRESULT ZORInertia::GetPrincipalMoments(double oMoments[3])
{
  ZOR_MEASURE(oMoments);
  ZORMathVector axes[3];
  Diagonalise(InertiaOf(measure), oMoments, axes);
  return S_OK;
}

HRESULT ZORInertia::GetVolume(double* oVolume)
{
  ZOR_MEASURE(oVolume);
  *oVolume = measure.Volume();
  return S_OK;
}

HRESULT ZORInertia::GetWetArea(double* oArea)
{
  ZOR_MEASURE(oArea);
  *oArea = measure.section.perimeter * measure.length;
  return S_OK;
}

// The measure is always exact and of the whole product, so the modes change nothing.
HRESULT ZORInertia::SetGranularityMode(int)
{
  return S_OK;
}

HRESULT ZORInertia::SetMeasureSurfacesWithNoThickness(unsigned char)
{
  return S_OK;
}

HRESULT ZORInertia::SetForceExactMode(unsigned char)
{
  return S_OK;
}

HRESULT ZORInertia::GetBoundingBox(ZORMathPoint* oLow, ZORMathPoint* oHigh)
{
  ZOR_MEASURE(oLow && oHigh);
  *oLow = measure.low;
  *oHigh = measure.high;
  return S_OK;
}

HRESULT ZORInertia::SetMeasuredObject(ZORBaseUnknown* ipObject)
{
  if (!ipObject) return E_INVALIDARG;
  m_srMeasured = ipObject->GetImpl();
  return S_OK;
}

HRESULT ZORInertia::GetMassAndProperties(int, double* oMass, double* oVolume, double* oDensity, ZORMathPoint* oCenter,
                                         unsigned char* oFromLinearWeight, int* oStatus)
{
  ZOR_MEASURE(oMass && oVolume && oDensity && oCenter && oFromLinearWeight);
  if (oStatus) *oStatus = 0;
  *oMass = measure.Mass();
  *oVolume = measure.Volume();
  *oDensity = measure.density;
  *oCenter = measure.center;
  *oFromLinearWeight = 0;
  return measure.density > 0.0 ? S_OK : E_FAIL;
}

HRESULT ZORInertia::GetComputationMode(int, unsigned int* oMode)
{
  if (!oMode) return E_INVALIDARG;
  *oMode = 1;
  return S_OK;
}
