#pragma once

#include "ZORISpecObject.h"
#include "ZORMath.h"

class ZORIL3gGeomBranch;
class ZORIL3gGeomRoute;

/// The section of a piece of layout geometry. Dimensions are millimetres.
class ZOR_HOST_API ZORL3gProfile {
public:
  /// The type of a profile that has none that can be used.
  static constexpr int Untyped = 7;

  int GetType() const { return m_type; }
  void SetType(int iType) { m_type = iType; }
  double GetFirstDim() const { return m_first; }
  void SetFirstDim(double idFirst) { m_first = idFirst; }
  double GetSecondDim() const { return m_second; }
  void SetSecondDim(double idSecond) { m_second = idSecond; }
  double GetThicknessDim() const { return m_thickness; }
  void SetThicknessDim(double idThickness) { m_thickness = idThickness; }
  double GetCornerRadius() const { return m_cornerRadius; }
  void SetCornerRadius(double idRadius) { m_cornerRadius = idRadius; }
  bool IsThicknessInward() const { return m_bInward; }
  void SetThicknessInward(bool ibInward) { m_bInward = ibInward; }

  /// The profile type that a "V_Shape" text names; E_FAIL, and no change, for a text that names none.
  static HRESULT GetProfileTypeFromAttr(const ZORUnicodeString& iuShape, int& oType);

private:
  int m_type = Untyped;
  double m_first = 0.0;
  double m_second = 0.0;
  double m_thickness = 0.0;
  double m_cornerRadius = 0.0;
  bool m_bInward = false;
};

inline bool ZORIsStorable(const ZORL3gProfile& iProfile)
{
  return ZORIsStorable(iProfile.GetFirstDim()) && ZORIsStorable(iProfile.GetSecondDim()) &&
         ZORIsStorable(iProfile.GetThicknessDim()) && ZORIsStorable(iProfile.GetCornerRadius());
}

/// The profile types that "V_Shape" names.
namespace ZORL3gProfileType {
inline constexpr int Round = 1;
inline constexpr int Square = 2;
inline constexpr int Rectangular = 3; ///< with rounded corners when it has a corner radius
inline constexpr int Oval = 4;
inline constexpr int FlatOval = 5;
} // namespace ZORL3gProfileType

/// A port of the layout model that is made on its own: a set that holds the axis on which the port is published.
class ZOR_HOST_API ZORIL3gGeomPort : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3gGeomPort);

  /// One of `ZORL3dPortKind`.
  virtual HRESULT GetPortType(int& oKind) const = 0;
};

/// Makes layout geometry in a part. A part's container and its representation answer it. New objects go into the
/// part's current tool.
class ZOR_HOST_API ZORIL3gFactory : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3gFactory);

  /// A named set of an application's geometry; a hidden one is not shown.
  virtual HRESULT CreateGeomObject(const ZORUnicodeString& iuName, const ZORUnicodeString& iuApplication, bool ibHidden,
                                   ZORISpecObject_var& ospObject) = 0;
  /// A named piece of geometry in the set, 100 mm long, with a port at each end: two axis systems that leave it.
  virtual HRESULT CreatePortPair(const ZORUnicodeString& iuName, const ZORISpecObject* ipSet,
                                 ZORISpecObject_var& ospFirst, ZORISpecObject_var& ospSecond) = 0;
  /// The same in a new set of the application, for a section of that profile: the second port lies the length
  /// along the first axis and the rise up the third, both in millimetres. E_INVALIDARG for an untyped profile, a
  /// length that is not positive, or a dimension that is not finite.
  virtual HRESULT CreatePortPairFromProfile(const ZORL3gProfile& iProfile, const ZORUnicodeString& iuName,
                                            double idLength, double idRise, ZORISpecObject_var& ospSet,
                                            ZORISpecObject_var& ospFirst, ZORISpecObject_var& ospSecond,
                                            const ZORUnicodeString& iuApplication) = 0;
  /// A port of that kind, on its own. E_INVALIDARG for a kind that is none of `ZORL3dPortKind`.
  virtual HRESULT CreateEngPort(int iKind, ZOROmxSR<ZORIL3gGeomPort>& osrPort) = 0;

  // The geometry of a rigid route's branches, in the route's part. The application names the discipline whose branch
  // it is; a direction is given in the frame of the context, that of the part when there is none.

  /// A branch at a length along the curve from a node, forwards for a sense that is not negative.
  virtual HRESULT CreateBranch(const ZORUnicodeString& iuApplication, ZORIL3gGeomRoute* ipRoute,
                               const ZORBaseUnknown* ipNode, int iSense, const ZORMathVector* ipDirection,
                               double idCurveOffset, ZOROmxSR<ZORIL3gGeomBranch>& osrBranch,
                               const ZORBaseUnknown* ipContext) = 0;
  /// The same, square to the route when asked.
  virtual HRESULT CreateBranch(const ZORUnicodeString& iuApplication, ZORIL3gGeomRoute* ipRoute,
                               const ZORBaseUnknown* ipNode, int iSense, const ZORMathVector* ipDirection,
                               double idCurveOffset, bool ibSquare, ZOROmxSR<ZORIL3gGeomBranch>& osrBranch,
                               const ZORBaseUnknown* ipContext) = 0;
  /// A branch at a point of the curve next to a node, before or after it, at the angle given (square without one),
  /// with its port at the offset length from the route.
  virtual HRESULT CreateBranchAtNode(const ZORUnicodeString& iuApplication, ZORIL3gGeomRoute* ipRoute,
                                     const ZORMathPoint& iPoint, const ZORMathVector* ipDirection, int iNode,
                                     const double* ipdAngle, bool ibAfter, double idOffsetLength,
                                     ZOROmxSR<ZORIL3gGeomBranch>& osrBranch, const ZORBaseUnknown* ipContext) = 0;
  /// Gives a branch without a lateral point one at that offset, and lists it; creates nothing, with S_OK, for a
  /// branch that has one already.
  virtual HRESULT CreateLateralOffset(const ZORISpecObject* ipBranchSet, double idOffset,
                                      ZORListValZORISpecObject_var& olCreated) = 0;
};

using ZORIL3gFactory_var = ZOROmxQIPtr<ZORIL3gFactory>;

/// Finds layout geometry of a part by the name that it was given. Answered where `ZORIL3gFactory` is.
class ZOR_HOST_API ZORIL3gObjectMngt : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3gObjectMngt);

  /// The first of that name; E_FAIL when there is none.
  virtual HRESULT GetObjectByName(const ZORUnicodeString& iuName, ZORISpecObject_var& ospObject) const = 0;
};
