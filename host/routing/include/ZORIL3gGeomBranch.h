#pragma once

#include "ZORISpecObject.h"
#include "ZORMath.h"

#include <optional>

class ZORIL3gGeomRoute;

/// The late types of a branch's geometry, in the order in which its set lists them. Each element stands on those
/// before it, except the lateral point, which the line starts from when there is one.
namespace ZORL3gBranchNames {
inline constexpr const char* Set = "BranchPortGeometricalSet";
inline constexpr const char* Point = "BranchPointOnCrv";              ///< on the route's curve, from a node
inline constexpr const char* PlanePoint = "BranchPointOfBranchPlane"; ///< H and V: the rotation about the route
inline constexpr const char* Line = "BranchLine";                     ///< at the branch angle to the route
inline constexpr const char* Origin = "BranchAxisOrigin";             ///< on the line, at the offset length
inline constexpr const char* LateralPoint = "BranchLateralPoint";     ///< across the route from the branch point
inline constexpr const char* AxisSystem = "BranchAxisSystem"; ///< the port's frame, its first axis along the line
} // namespace ZORL3gBranchNames

/// The features of one branch of a rigid route, in a set of their own in the route's part. The set answers it.
class ZOR_HOST_API ZORIL3gGeomBranch : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3gGeomBranch);

  /// The elements in order, replacing what the list held: the branch point first, the axis system last.
  virtual HRESULT ListElements(ZORListValZORISpecObject_var& olElements) const = 0;
  /// The geometric route that carries the branch.
  virtual HRESULT GetGeomRoute(ZOROmxSR<ZORIL3gGeomRoute>& osrRoute) const = 0;
};

using ZORIL3gGeomBranch_var = ZOROmxQIPtr<ZORIL3gGeomBranch>;

/// Where and how a branch leaves its route. Millimetres and radians; positions in the route's part.
struct ZORL3gBranchPlacement {
  ZORISpecObject_var spNode;   ///< the node that the curve offset is measured from
  double curveOffset = 0.0;    ///< along the route's curve, signed
  ZORMathVector direction;     ///< the way the branch leaves; without one, along the route's section vector
  std::optional<double> angle; ///< to the route, which the direction then only turns about; else the direction's
  double offsetLength = 10.0;  ///< along the branch line, to the port
  double lateralOffset = 0.0;  ///< across both the route and the branch; 0 makes no lateral point
};

/// A branch made of the placement, in the part of the route. E_INVALIDARG for a node that is not the route's, a
/// direction along the route, a point off its curve and a placement that is not finite.
ZOR_HOST_API HRESULT ZORL3gCreateBranch(ZORIL3gGeomRoute* ipRoute, const ZORL3gBranchPlacement& iPlacement,
                                        ZOROmxSR<ZORIL3gGeomBranch>& osrBranch);

/// What the layout factory does for branches: see `ZORIL3gFactory`.
namespace ZORL3gBranchFactory {
ZOR_HOST_API HRESULT CreateBranch(const ZORUnicodeString& iuApplication, ZORIL3gGeomRoute* ipRoute,
                                  const ZORBaseUnknown* ipNode, int iSense, const ZORMathVector* ipDirection,
                                  double idCurveOffset, std::optional<double> iAngle,
                                  ZOROmxSR<ZORIL3gGeomBranch>& osrBranch, const ZORBaseUnknown* ipContext);
ZOR_HOST_API HRESULT CreateBranchAtNode(const ZORUnicodeString& iuApplication, ZORIL3gGeomRoute* ipRoute,
                                        const ZORMathPoint& iPoint, const ZORMathVector* ipDirection, int iNode,
                                        const double* ipdAngle, bool ibAfter, double idOffsetLength,
                                        ZOROmxSR<ZORIL3gGeomBranch>& osrBranch, const ZORBaseUnknown* ipContext);
ZOR_HOST_API HRESULT CreateLateralOffset(const ZORISpecObject* ipBranchSet, double idOffset,
                                         ZORListValZORISpecObject_var& olCreated);
} // namespace ZORL3gBranchFactory

class ZOR_HOST_API ZORL3gFeatureServices {
public:
  /// The set of a branch's element and its elements in order. E_FAIL for an element of no branch of that route.
  static HRESULT GetBranchPortGeomSetOfABranchPortGeomElem(ZORIL3gGeomRoute* ipRoute, const ZORISpecObject* ipElement,
                                                           ZORISpecObject_var& ospSet,
                                                           ZORListValZORISpecObject_var& olElements);
  /// The last computed position of a point, in its part's frame.
  static HRESULT GetMathPointService(const ZORISpecObject* ipPoint, ZORMathPoint& oPoint);
};
