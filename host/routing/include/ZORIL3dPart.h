#pragma once

#include "ZORHandle.h"

/// What drives the dimensions of a product.
namespace ZORL3dParametricStatus {
inline constexpr int Fixed = 1;
inline constexpr int Parametric = 3;
} // namespace ZORL3dParametricStatus

/// A product of the layout model. Instances and occurrences answer for their reference.
class ZOR_HOST_API ZORIL3dPart : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3dPart);

  /// One of `ZORL3dParametricStatus`; a new product is fixed.
  virtual HRESULT GetParametricStatus(int& oStatus) const = 0;
  virtual HRESULT SetParametricStatus(int iStatus) = 0;
};

using ZORIL3dPart_var = ZOROmxQIPtr<ZORIL3dPart>;
