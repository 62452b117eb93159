#pragma once

#include "ZORHandle.h"

/// The round section of a layout route.
class ZOR_HOST_API ZORIL3gRoundSection : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3gRoundSection);

  /// Millimetres.
  virtual HRESULT GetDiameter(double& odDiameter) const = 0;
};

/// The parameter of a main sweep that gives it a round section, a length.
inline constexpr const char* ZORRoundSectionDiameter = "SectionDiameter";
