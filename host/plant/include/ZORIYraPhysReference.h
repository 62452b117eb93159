#pragma once

#include "ZORIRepresentation.h"

class ZORISpecObject;
class ZORL3gProfile;

/// The geometry of a physical product. An empty representation name stands for the default one. What was made before
/// a failure stays.
class ZOR_HOST_API ZORIYraPhysReference : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraPhysReference);

  virtual HRESULT GetRepresentationByName(const ZORUnicodeString& iuName,
                                          ZOROmxSR<ZORIPsiRepresentationReference>& osrRepresentation,
                                          ZOROmxSR<ZORIPrdRepInstance>& osrInstance) = 0;
  /// A piping set that holds a geometry with two ports, and publishes both.
  virtual HRESULT CreateAppPortFeature(const ZORUnicodeString& iuSetName, const ZORUnicodeString& iuGeometryName,
                                       const ZORUnicodeString& iuPortType, const ZORUnicodeString& iuFirstPortName,
                                       const ZORUnicodeString& iuSecondPortName, ZOROmxSR<ZORISpecObject>& osrSet) = 0;
  virtual HRESULT CreatePipingGeomObject(const ZORUnicodeString& iuName, ZOROmxSR<ZORISpecObject>& osrObject) = 0;
  virtual HRESULT CreateHvacGeomObject(const ZORUnicodeString& iuName, ZOROmxSR<ZORISpecObject>& osrObject) = 0;
  virtual HRESULT GetGeomObjectByName(const ZORUnicodeString& iuRepresentation, const ZORUnicodeString& iuName,
                                      ZOROmxSR<ZORISpecObject>& osrObject) = 0;
  /// A geometry of that profile with two ports, and publishes both. The two values go to the layout factory.
  virtual HRESULT CreatePortFromProfile(ZORL3gProfile* ipProfile, double idFirstValue, double idSecondValue,
                                        const ZORUnicodeString& iuApplication, const ZORUnicodeString& iuGeometryName,
                                        const ZORUnicodeString& iuPortType, const ZORUnicodeString& iuFirstPortName,
                                        const ZORUnicodeString& iuSecondPortName, ZOROmxSR<ZORISpecObject>& osrSet) = 0;
  /// The same, with E_FAIL for every failure.
  virtual HRESULT CreateGeomObjectFromType(ZORL3gProfile* ipProfile, double idFirstValue, double idSecondValue,
                                           const ZORUnicodeString& iuApplication,
                                           const ZORUnicodeString& iuGeometryName, const ZORUnicodeString& iuPortType,
                                           const ZORUnicodeString& iuFirstPortName,
                                           const ZORUnicodeString& iuSecondPortName,
                                           ZOROmxSR<ZORISpecObject>& osrSet) = 0;

  /// Declares an equivalent model of the product.
  virtual HRESULT GetDeclaredEquivalentFactory() = 0;
  /// Whether the product has an equivalent model.
  virtual ZORBoolean GetEquivalentProxy() = 0;
  /// Opens the equivalent model for update; E_FAIL when none can be had.
  virtual HRESULT GetEquivalentProxyForUpdate() = 0;
  /// Whether the product has a material, by attribute or applied.
  virtual ZORBoolean GetApplicationMaterial() = 0;
};

using ZORIYraPhysReference_var = ZOROmxQIPtr<ZORIYraPhysReference>;

class ZOR_HOST_API ZORAYraPhysReference : public ZORIYraPhysReference {};
