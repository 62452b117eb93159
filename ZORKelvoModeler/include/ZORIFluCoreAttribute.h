#pragma once

#include "ZORList.h"

class PLMIOmbVirtualObjectDescriptor;
class ZORIKpxParm;

extern ZOR_EXPORT const IID IID_ZORIFluCoreAttribute;

/// The named attributes of a flexible curve. An output must be null on entry, and the attribute of the right kind;
/// else the result is E_INVALIDARG.
class ZOR_EXPORT ZORIFluCoreAttribute : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIFluCoreAttribute);

  /// The live parameter; E_FAIL for an unknown name.
  virtual HRESULT GetKnowledgeAttribute(const ZORUnicodeString& iuName, ZOROmxSR<ZORIKpxParm>& osrParameter) = 0;
  /// Empties the attribute; S_FALSE for one that keeps its value.
  virtual HRESULT UnsetAttribute(const ZORUnicodeString& iuName) = 0;
  virtual HRESULT SetExternalFeature(const ZORUnicodeString& iuName,
                                     const ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& isrFeature) = 0;
  /// S_FALSE when the attribute holds no object.
  virtual HRESULT GetExternalFeature(const ZORUnicodeString& iuName,
                                     ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrFeature) = 0;
  /// Appends to the list; stops with S_FALSE at a value that holds no object.
  virtual HRESULT GetExternalFeatureList(const ZORUnicodeString& iuName,
                                         ZOROmxList<PLMIOmbVirtualObjectDescriptor>& iolFeatures) = 0;
  /// The object takes that position, from 1.
  virtual HRESULT AddExternalFeatureToList(const ZORUnicodeString& iuName, int iPosition,
                                           const ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& isrFeature) = 0;

  /// A volatile parameter with the source's type and value; E_FAIL for a source without a value.
  static HRESULT CreateVolatileCopy(const ZOROmxSR<ZORIKpxParm>& isrSource, const ZORUnicodeString& iuName,
                                    ZOROmxSR<ZORIKpxParm>& osrCopy);
  /// Always E_NOTIMPL.
  static HRESULT GetVolatileEnumParm(const ZORUnicodeString& iuName, ZOROmxSR<ZORIKpxParm>& osrParameter);
};
