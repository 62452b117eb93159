/*
 * Declares the extension that answers for the curve's attributes. It keeps no state of its own, so
 * each call depends only on its arguments and on the feature it extends.
 */
#pragma once

#include "ZORIFluCoreAttribute.h"

/// The named attributes of a flexible curve, read and written through the library's feature access.
class ZOREFluCoreAttribute : public ZORIFluCoreAttribute {
  ZOR_DECLARE_CLASS(ZOREFluCoreAttribute);

  // Searches in two places, first through the feature access and then on the curve itself. The
  // output must be null on entry.
  HRESULT GetKnowledgeAttribute(const ZORUnicodeString& iuName, ZOROmxSR<ZORIKpxParm>& osrParameter) override;
  HRESULT UnsetAttribute(const ZORUnicodeString& iuName) override;
  HRESULT SetExternalFeature(const ZORUnicodeString& iuName,
                             const ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& isrFeature) override;
  HRESULT GetExternalFeature(const ZORUnicodeString& iuName,
                             ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrFeature) override;
  HRESULT GetExternalFeatureList(const ZORUnicodeString& iuName,
                                 ZOROmxList<PLMIOmbVirtualObjectDescriptor>& iolFeatures) override;
  // The position is passed on unchanged and counts from 1.
  HRESULT AddExternalFeatureToList(const ZORUnicodeString& iuName, int iPosition,
                                   const ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& isrFeature) override;
};
