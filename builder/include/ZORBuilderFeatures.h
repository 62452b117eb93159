#pragma once

#include "ZORBuilder.h"
#include "ZORIGSMSpline.h"

#include <initializer_list>

namespace builder {

// A place is a container or a feature. New features go into a set that is given as the place,
// else into the part's current set, and are up to date. Coordinates are millimetres in the part's frame.

/// A container of features that belongs to no product. Hold it: it owns them.
ZOR_EXPORT ZORBaseUnknown_var Container();

ZOR_EXPORT ZORISpecObject_var Point(const ZORBaseUnknown* ipPlace, const ZORMathPoint& iCoordinates);
/// Gives a point by coordinates new ones, and updates the point alone.
ZOR_EXPORT void MovePoint(const ZORBaseUnknown* ipPoint, const ZORMathPoint& iCoordinates);
/// The last computed position of a point or an axis system.
ZOR_EXPORT ZORMathPoint PositionOf(const ZORBaseUnknown* ipFeature);
ZOR_EXPORT ZORISpecObject_var Line(const ZORBaseUnknown* ipPlace, const ZORMathPoint& iStart, const ZORMathPoint& iEnd);
ZOR_EXPORT ZORISpecObject_var Plane(const ZORBaseUnknown* ipPlace, const ZORMathPlane& iPlane);
ZOR_EXPORT ZORISpecObject_var AxisSystem(const ZORBaseUnknown* ipPlace, const ZORMathAxis& iAxis);
ZOR_EXPORT ZORIGSMDirection_var Direction(const ZORBaseUnknown* ipPlace, const ZORMathVector& iComponents);

/// An old curve has neither accuracy nor flex index.
enum class CurveAge { Current, Old };

/// A main sweep, which becomes the part's current set, with a flexible curve through new points: the standard
/// algorithm (1), method "Slack", no slack. Gives the curve; the sweep is its father.
ZOR_EXPORT ZORISpecObject_var FlexCurve(const ZORBaseUnknown* ipPlace, const ZORListValZORMathPoint& ilPoints,
                                        CurveAge iAge = CurveAge::Current);
/// Points along the X axis at these abscissae, millimetres.
ZOR_EXPORT ZORListValZORMathPoint AlongX(std::initializer_list<double> iAbscissae);
/// The simulation algorithm of a flexible curve: 1 the standard one, 2 the other.
ZOR_EXPORT void SetBuildAlgorithm(const ZORBaseUnknown* ipCurve, int iAlgorithm);
/// The build method of a flexible curve: "Length", "Bend" or "Slack".
ZOR_EXPORT void SetBuildMethod(const ZORBaseUnknown* ipCurve, const ZORUnicodeString& iuMethod);
/// The length imposed on a flexible curve, metres.
ZOR_EXPORT void SetCurveLength(const ZORBaseUnknown* ipCurve, double idMetres);
/// The point of a curve at a position, from 1.
ZOR_EXPORT ZORISpecObject_var PointOf(const ZORBaseUnknown* ipCurve, int iPosition);
/// A live parameter of a feature.
ZOR_EXPORT ZORIKpxParm_var ParameterOf(const ZORBaseUnknown* ipFeature, const ZORUnicodeString& iuName);
/// Whether a feature has a live parameter of that name.
ZOR_EXPORT bool HasParameter(const ZORBaseUnknown* ipFeature, const ZORUnicodeString& iuName);
/// A new length parameter that belongs to no feature, metres.
ZOR_EXPORT ZORIKpxParm_var LengthParameter(double idMetres);

} // namespace builder
