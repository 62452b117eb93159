#pragma once

#include "ZORISpecObject.h"
#include "ZORMath.h"

/// A boundary element: the origin or an axis of an axis system.
class ZOR_HOST_API ZORIMfBRep : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIMfBRep);

  /// The feature that it is taken from; null once that is deleted.
  virtual ZORISpecObject_var GetOwner() const = 0;
  /// 1 when the other object is the same element of the same feature, else 0.
  virtual int Compare(const ZORBaseUnknown* ipOther) const = 0;
  virtual ZOROmxSR<ZORBody> GetBody() const = 0;
};

using ZORIMfBRep_var = ZOROmxQIPtr<ZORIMfBRep>;

/// A boundary element that is a vertex. It answers `ZORIGSMPoint` too.
class ZOR_HOST_API ZORIMfFvertex : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIMfFvertex);
};

/// Turns a boundary element into a feature that others can be built on, and that follows its owner.
class ZOR_HOST_API ZORIFeaturize : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFeaturize);

  virtual ZORISpecObject_var Featurize() = 0;
};

using ZORIFeaturize_var = ZOROmxQIPtr<ZORIFeaturize>;

class ZOR_HOST_API ZORIMf3DAxisSystem : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIMf3DAxisSystem);

  /// The frame as last computed.
  virtual ZORMathAxis GetAxis() const = 0;
  /// Its first two directions as last computed. E_FAIL, leaving them, when its last computation gave no frame.
  virtual HRESULT GetVectors(ZORMathVector& oFirst, ZORMathVector& oSecond) const = 0;
  /// Moves a free axis system; it takes effect at the next update. E_INVALIDARG, and no move, for a frame that is not
  /// finite.
  virtual HRESULT SetAxis(const ZORMathAxis& iAxis) = 0;
  /// The origin as a vertex feature.
  virtual ZORISpecObject_var GetOriginPoint() = 0;
  /// The origin for 0, an axis for 1 to 3, else null.
  virtual ZORIMfBRep_var GetBRep(int iNumber) = 0;
};

using ZORIMf3DAxisSystem_var = ZOROmxQIPtr<ZORIMf3DAxisSystem>;

class ZOR_HOST_API ZORIMf3DAxisSystemFactory : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIMf3DAxisSystemFactory);

  /// A free axis system in the part's current tool; null, and nothing made, for a frame that is not finite.
  virtual ZORIMf3DAxisSystem_var CreateAxisSystem(const ZORMathAxis& iAxis) = 0;
};
