/*
 * Builds geometric features in a part's container, and reads or changes them afterwards. The
 * functions that place a feature find the container from the place they are given, let its factory
 * make the feature, then hand it to Put, which inserts it in its set and updates it. FlexCurve
 * goes further and builds a sweep around its curve. Missing objects go to Fail and failed results
 * to Check, each with a short text that says what was being sought or done.
 */
#include "ZORBuilderFeatures.h"

#include "ZORIFlexCurveParameter.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORMainSweep.h"
#include "ZORYraGeometryServices.h"

namespace builder {

namespace {

// Hands the object back unchanged, so a member call can be chained on the result. It relies only
// on the ! test and a copy, so raw pointers and interface variables both fit.
template <class T> T Required(T iObject, const std::string& iWhat)
{
  if (!iObject) Fail(iWhat);
  return iObject;
}

ZORFeatureContainer& ContainerAt(const ZORBaseUnknown* ipPlace)
{
  return *Required(ZORFeatureContainer::Of(ipPlace), "the place's container");
}

/// A live parameter of a feature, or null.
ZORIKpxParm_var FindParameter(const ZORBaseUnknown* ipFeature, const ZORUnicodeString& iuName)
{
  const ZORFeature* pFeature = Required(ZORFeature::Of(ipFeature), "a feature");
  return pFeature->GetKnowledgeParameter(pFeature->GetAttrKey(iuName));
}

ZORIGSMFactory_var FactoryAt(const ZORBaseUnknown* ipPlace)
{
  return &ContainerAt(ipPlace);
}

// The same place serves twice: its container supplied the factory, and here it is cast to the
// geometrical set that receives the feature. Insertion comes before the update, so the feature is
// computed in its final position in the set.
ZORISpecObject_var Put(const ZORBaseUnknown* ipFeature, const ZORBaseUnknown* ipPlace)
{
  ZORFeature* pFeature = Required(ZORFeature::Of(ipFeature), "a feature");
  const ZORFeature* pSet = ZORFeature::As<ZORGeometricalSet>(ipPlace);
  Check(pFeature->InsertInProceduralView(pSet), "a feature's place in its set");
  pFeature->Update();
  return pFeature;
}

} // namespace

ZORBaseUnknown_var Container()
{
  return ZORNew<ZORFeatureContainer>();
}

ZORISpecObject_var Point(const ZORBaseUnknown* ipPlace, const ZORMathPoint& iCoordinates)
{
  return Put(FactoryAt(ipPlace)->CreatePoint(iCoordinates), ipPlace);
}

void MovePoint(const ZORBaseUnknown* ipPoint, const ZORMathPoint& iCoordinates)
{
  // Works only for a point defined by coordinates; a point of another kind ends in Required. The
  // update that follows makes the geometry take up the new values.
  Check(Required(ZORIGSMPointCoord_var(ipPoint), "a point by coordinates")->SetCoordinates(iCoordinates),
        "a point's coordinates");
  ZORISpecObject_var(ipPoint)->Update();
}

ZORMathPoint PositionOf(const ZORBaseUnknown* ipFeature)
{
  ZORMathPoint position;
  Check(ZORYraGeometryServices::GetMathPoint(ipFeature, position), "a feature's position");
  return position;
}

ZORISpecObject_var Line(const ZORBaseUnknown* ipPlace, const ZORMathPoint& iStart, const ZORMathPoint& iEnd)
{
  // The two ends are features of their own, placed and updated by Point before the line refers to
  // them, so one call adds three features to the place.
  const ZORISpecObject_var spStart = Point(ipPlace, iStart);
  return Put(FactoryAt(ipPlace)->CreateLine(spStart, Point(ipPlace, iEnd)), ipPlace);
}

ZORISpecObject_var Plane(const ZORBaseUnknown* ipPlace, const ZORMathPlane& iPlane)
{
  return Put(FactoryAt(ipPlace)->CreatePlane(iPlane), ipPlace);
}

ZORISpecObject_var AxisSystem(const ZORBaseUnknown* ipPlace, const ZORMathAxis& iAxis)
{
  return Put(ZOROmxQIPtr<ZORIMf3DAxisSystemFactory>(&ContainerAt(ipPlace))->CreateAxisSystem(iAxis), ipPlace);
}

ZORIGSMDirection_var Direction(const ZORBaseUnknown* ipPlace, const ZORMathVector& iComponents)
{
  ZORFeatureContainer& container = ContainerAt(ipPlace);
  // The length parameters take metres while the components come in millimetres: a component of 500
  // becomes 0.5. The direction does not pass through Put, so nothing here inserts it in a set or
  // updates it.
  const ZORMathVector metres = iComponents / ZORMillimetresPerMetre;
  return FactoryAt(ipPlace)->CreateDirection(container.CreateLength("X", metres.GetX()),
                                             container.CreateLength("Y", metres.GetY()),
                                             container.CreateLength("Z", metres.GetZ()));
}

// Returns the curve, not the sweep that holds it. The sweep is made the part's current feature
// before the curve is created, and the points are placed in the sweep rather than in the caller's
// place.
ZORISpecObject_var FlexCurve(const ZORBaseUnknown* ipPlace, const ZORListValZORMathPoint& ilPoints, CurveAge iAge)
{
  ZORFeatureContainer& container = ContainerAt(ipPlace);
  const auto srSweep = container.Create<ZORMainSweep>(&container.Part());
  srSweep->SetName(ZORMainSweepType);
  ZORFeature::As<ZORIPrtManagement>(&container.Part())->SetCurrentFeature(srSweep);

  const auto srCurve = ZORCreateFlexCurve(container, iAge == CurveAge::Old);
  srSweep->SetCurve(*srCurve);
  SetBuildAlgorithm(srCurve, 1);
  // List order is curve order. Each point is already updated by Point when the spline takes it;
  // the sweep is updated once, after the last one.
  for (const ZORMathPoint& point : ilPoints)
    Check(ZORIGSMSpline_var(srCurve)->Add(Point(srSweep, point)), "a point of the curve");
  srSweep->Update();
  return srCurve;
}

// The order is kept and duplicates stay: {0, 100, 250} gives (0,0,0), (100,0,0) and (250,0,0).
ZORListValZORMathPoint AlongX(std::initializer_list<double> iAbscissae)
{
  ZORListValZORMathPoint lPoints;
  for (const double x : iAbscissae) lPoints.Append({x, 0, 0});
  return lPoints;
}

void SetBuildAlgorithm(const ZORBaseUnknown* ipCurve, int iAlgorithm)
{
  Check(ParameterOf(ipCurve, ZORFlexCurveNames::BuildAlgorithm)->Valuate(iAlgorithm), "a build algorithm");
}

void SetBuildMethod(const ZORBaseUnknown* ipCurve, const ZORUnicodeString& iuMethod)
{
  Check(ParameterOf(ipCurve, ZORFlexCurveNames::BuildMethod)->Valuate(iuMethod), "a build method");
}

void SetCurveLength(const ZORBaseUnknown* ipCurve, double idMetres)
{
  Check(ParameterOf(ipCurve, ZORFlexCurveNames::Length)->Valuate(idMetres), "a curve length");
}

ZORISpecObject_var PointOf(const ZORBaseUnknown* ipCurve, int iPosition)
{
  ZORISpecObject_var spPoint;
  Check(Required(ZORIGSMSpline_var(ipCurve), "a spline")->GetPoint(iPosition, spPoint),
        "the point of a curve at that position");
  return spPoint;
}

ZORIKpxParm_var ParameterOf(const ZORBaseUnknown* ipFeature, const ZORUnicodeString& iuName)
{
  return Required(FindParameter(ipFeature, iuName), "the parameter \"" + std::string(iuName.ConvertToChar()) + "\"");
}

// Only a missing parameter gives false. An object that is not a feature still fails in
// FindParameter, as it does for ParameterOf.
bool HasParameter(const ZORBaseUnknown* ipFeature, const ZORUnicodeString& iuName)
{
  return FindParameter(ipFeature, iuName) != nullptr;
}

ZORIKpxParm_var LengthParameter(double idMetres)
{
  // The volatile factory is used instead of a container's, so the caller needs no part to get a
  // parameter.
  return ZORKpxGlobalFunctions::GetVolatileFactory()->CreateLength("Length", idMetres);
}

} // namespace builder
