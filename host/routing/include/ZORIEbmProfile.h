#pragma once

#include "ZOREbmFwd.h"

/// The section that is swept along a branch. Its parameters are live.
class ZOR_HOST_API ZORIEbmReferenceProfile : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEbmReferenceProfile);

  /// A member of `ZOREbm::Enumere::ProfileThicknessModeEnum`.
  virtual HRESULT GetThicknessMode(ZOROmxSR<ZORIKpxParm>& osrMode) const = 0;
  virtual HRESULT GetThickness(ZOROmxSR<ZORIKpxParm>& osrThickness) const = 0;
};

/// A circular reference profile.
class ZOR_HOST_API ZORIEbmPRCircle : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEbmPRCircle);

  virtual HRESULT GetDiameter(ZOROmxSR<ZORIKpxParm>& osrDiameter) const = 0;
};

/// The profiles of a branch.
class ZOR_HOST_API ZORIEbmProfileManager : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEbmProfileManager);

  virtual HRESULT GetGlobalReferenceProfile(ZOROmxSR<ZORIEbmReferenceProfile>& osrProfile) const = 0;
};
