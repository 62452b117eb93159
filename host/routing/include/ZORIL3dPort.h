#pragma once

#include "ZORMath.h"

class ZORISpecObject;

/// How a route meets a port.
namespace ZORL3dPortKind {
inline constexpr int None = -1;
inline constexpr int Port = 0;         ///< the route ends there
inline constexpr int Hole = 2;         ///< the route passes through
inline constexpr int TwoPointHole = 3; ///< it passes through the origin and the offset element
inline constexpr int TwoPointPort = 4; ///< it passes through the origin and ends at the offset element
} // namespace ZORL3dPortKind

/// The geometry of a port: an axis system whose first axis is the alignment and whose third points up. Every axis
/// system answers it, as a plain port until it is told otherwise; an imported one answers as its source does.
class ZOR_HOST_API ZORIL3dPort : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3dPort);

  /// One of `ZORL3dPortKind`.
  virtual HRESULT GetPortType(int& oKind) const = 0;
  /// The feature on which the origin stands.
  virtual HRESULT GetPoint(ZOROmxSR<ZORISpecObject>& osrPoint) const = 0;
  /// The first axis, as a boundary element of this port.
  virtual HRESULT GetAlignment(ZOROmxSR<ZORISpecObject>& osrAlignment) const = 0;
  /// Succeeds exactly when the alignment must be reversed to leave the part.
  virtual HRESULT IsAlignmentReversed() const = 0;
  /// The second point of a two-point port or hole; S_FALSE and null for any other, and for an import.
  virtual HRESULT GetOffsetElement(ZOROmxSR<ZORISpecObject>& osrOffset) const = 0;
  /// Succeeds when there is an offset element.
  virtual HRESULT HasOffsetElement() const = 0;

  // Values are in the frame of the root when the context is an occurrence, else in that of the port's part. An empty
  // context becomes the owner, so that the calls that share it share a frame.

  virtual HRESULT GetPosition(const ZORBaseUnknown* ipOwner, ZORMathPoint& oPosition,
                              ZORBaseUnknown_var& iospContext) const = 0;
  /// The direction that leaves the part.
  virtual HRESULT GetDirection(const ZORBaseUnknown* ipOwner, ZORMathVector& oDirection,
                               ZORBaseUnknown_var& iospContext) const = 0;
  virtual HRESULT GetUpDirection(const ZORBaseUnknown* ipOwner, ZORMathVector& oDirection,
                                 ZORBaseUnknown_var& iospContext) const = 0;
};

using ZORIL3dPort_var = ZOROmxQIPtr<ZORIL3dPort>;

/// Stores what kind of port an axis system is. E_INVALIDARG when it is no axis system, or for a two-point kind
/// without its offset element.
ZOR_HOST_API HRESULT ZORL3dDefinePort(const ZORBaseUnknown* ipAxisSystem, int iKind,
                                      const ZORBaseUnknown* ipOffsetElement = nullptr, bool ibReversed = false);

/// Seats ports on other features. The container of a part answers it.
class ZOR_HOST_API ZORIL3dAxisSystemFactory : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3dAxisSystemFactory);

  /// Re-seats the given axis system or, without one, makes a new one. The port takes the kind of the port that owns
  /// the origin, if one does.
  virtual HRESULT CreateFromAxes(ZORISpecObject* ipOrigin, ZORISpecObject* ipAlignment, ZORISpecObject* ipUp,
                                 const ZORBaseUnknown* ipGivenAxis, ZOROmxSR<ZORIL3dPort>& osrPort) = 0;
  /// The same for a two-point port, which is aligned with its offset element.
  virtual HRESULT CreateFromOffset(ZORISpecObject* ipOrigin, ZORISpecObject* ipOffsetElement, ZORISpecObject* ipUp,
                                   const ZORBaseUnknown* ipGivenAxis, ZOROmxSR<ZORIL3dPort>& osrPort) = 0;
};
