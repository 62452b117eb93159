/*
 * Declares the service through which a product's geometry is found, created and published as
 * ports. Methods that return an object fill an osr parameter, and a null one can accompany a
 * success code, so callers check both. The private helpers hold the steps that the public creating
 * methods share.
 */
#pragma once

#include "ZORIYraPhysReference.h"

class PLMIOmbVirtualObjectDescriptor;
class ZORIType;

/// The representations, the layout geometry, the equivalent model and the material of a physical product. Geometry
/// is looked up on the product's reference.
class ZOREYraPhysReference : public ZORAYraPhysReference {
  ZOR_DECLARE_CLASS(ZOREYraPhysReference);

  // On failure both results are null, whatever they held before.
  HRESULT GetRepresentationByName(const ZORUnicodeString& iuName,
                                  ZOROmxSR<ZORIPsiRepresentationReference>& osrRepresentation,
                                  ZOROmxSR<ZORIPrdRepInstance>& osrInstance) override;
  // osrSet must be null on entry. It can be filled even when the call fails, because the set is
  // made before the ports.
  HRESULT CreateAppPortFeature(const ZORUnicodeString& iuSetName, const ZORUnicodeString& iuGeometryName,
                               const ZORUnicodeString& iuPortType, const ZORUnicodeString& iuFirstPortName,
                               const ZORUnicodeString& iuSecondPortName, ZOROmxSR<ZORISpecObject>& osrSet) override;
  HRESULT CreatePipingGeomObject(const ZORUnicodeString& iuName, ZOROmxSR<ZORISpecObject>& osrObject) override;
  HRESULT CreateHvacGeomObject(const ZORUnicodeString& iuName, ZOROmxSR<ZORISpecObject>& osrObject) override;
  HRESULT GetGeomObjectByName(const ZORUnicodeString& iuRepresentation, const ZORUnicodeString& iuName,
                              ZOROmxSR<ZORISpecObject>& osrObject) override;
  // osrSet must be null on entry and is filled only after both ports are published.
  HRESULT CreatePortFromProfile(ZORL3gProfile* ipProfile, double idFirstValue, double idSecondValue,
                                const ZORUnicodeString& iuApplication, const ZORUnicodeString& iuGeometryName,
                                const ZORUnicodeString& iuPortType, const ZORUnicodeString& iuFirstPortName,
                                const ZORUnicodeString& iuSecondPortName, ZOROmxSR<ZORISpecObject>& osrSet) override;
  // Same work and preconditions as CreatePortFromProfile, with every failure reported as E_FAIL.
  HRESULT CreateGeomObjectFromType(ZORL3gProfile* ipProfile, double idFirstValue, double idSecondValue,
                                   const ZORUnicodeString& iuApplication, const ZORUnicodeString& iuGeometryName,
                                   const ZORUnicodeString& iuPortType, const ZORUnicodeString& iuFirstPortName,
                                   const ZORUnicodeString& iuSecondPortName, ZOROmxSR<ZORISpecObject>& osrSet) override;
  HRESULT GetDeclaredEquivalentFactory() override;
  // True when a proxy can be obtained for reading; the proxy itself is not returned.
  ZORBoolean GetEquivalentProxy() override;
  HRESULT GetEquivalentProxyForUpdate() override;
  ZORBoolean GetApplicationMaterial() override;

private:
  // The shared body of CreatePipingGeomObject and CreateHvacGeomObject, which differ just in the
  // application.
  HRESULT m_CreateGeomObject(const ZORUnicodeString& iuName, const char* iApplication,
                             ZOROmxSR<ZORISpecObject>& osrObject);
  /// Publishes a piece of geometry of the representation instance as a port of the product.
  HRESULT m_PublishPort(ZORIType* ipType, const ZORUnicodeString& iuApplication, const ZORUnicodeString& iuName,
                        const ZORIPrdRepInstance* ipInstance, const ZORBaseUnknown* ipGeometry);
};
