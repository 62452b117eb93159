#pragma once

#include "ZORIFluSupport.h"

/// A support in an assembly: its reference, and the route that passes through each of its sections.
class ZOR_EXPORT ZOREFluSupportInstance : public ZORIFluSupportInstance {
  ZOR_DECLARE_CLASS(ZOREFluSupportInstance);

  HRESULT GetReference(ZORIFluSupportReference*& opReference) override;
  /// S_OK and null when nothing is connected at the section's port.
  HRESULT GetPipeThroughSection(int iSection, ZORIFluRouteInstance*& opRoute) override;
};
