#pragma once

#include "ZORIYraPorts.h"

/// Creates, lists and removes the ports of a product's reference.
class ZOREYraPorts : public ZORAYraPorts {
  ZOR_DECLARE_CLASS(ZOREYraPorts);

  HRESULT CreatePort(const ZORUnicodeString& iuApplication, const ZORUnicodeString& iuName,
                     ZORILinkableObject* ipGeometry, ZOROmxSR<ZORIYraPort>& osrPort) override;
  HRESULT CreateAppPortOfType(const ZORUnicodeString& iuApplication, const ZORUnicodeString& iuName,
                              const ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& isrGeometry,
                              ZOROmxSR<ZORIYraAppObject>& osrAppObject) override;
  HRESULT CreateAppPort(const ZORUnicodeString& iuApplication, const ZORUnicodeString& iuName,
                        ZORBaseUnknown* ipGeometry, ZOROmxSR<ZORIYraAppObject>& osrAppObject) override;
  HRESULT ProcessPublication(ZORBaseUnknown* ipPublication) override;
  HRESULT ProcessBasePublication(ZORBaseUnknown* ipObject) override;
  HRESULT ListPortsByKind(const ZORUnicodeString& iuApplication, const int& iKind,
                          ZORListValZORBaseUnknown_var& olPorts, const ZORBoolean* ipbDirectedOnly) override;
  HRESULT ListPorts(const ZORUnicodeString& iuApplication, ZORListPtrZORBaseUnknown& olPorts,
                    ZORBoolean ibDirectedOnly) override;
  HRESULT ListPorts(const ZORUnicodeString& iuApplication, ZORListPtrZORBaseUnknown& olPorts) override;
  HRESULT ListAppPortObjects(const ZORListValZORUnicodeString& ilFilter, ZORListValZORUnicodeString& olApplications,
                             ZORListPtrZORBaseUnknown& olObjects) override;
  HRESULT CreatePortWithPublication(ZORIType* ipType, const ZORUnicodeString& iuApplication,
                                    const ZORUnicodeString& iuName,
                                    const ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& isrGeometry,
                                    ZOROmxSR<ZORIYraAppObject>& osrAppObject) override;
  HRESULT CreatePortWithPublication(ZORIType* ipType, const ZORUnicodeString& iuApplication,
                                    const ZORUnicodeString& iuName, ZORBaseUnknown* ipGeometry,
                                    ZOROmxSR<ZORIYraAppObject>& osrAppObject) override;

private:
  /// Gives a new port, or its application object, the values of the application's first other port.
  HRESULT InitNewPortAttributes(const ZORUnicodeString& iuApplication, const ZORBaseUnknown* ipNewPort);
  HRESULT m_Publish(ZORIType* ipType, const ZORUnicodeString& iuApplication, const ZORUnicodeString& iuName,
                    const ZORBaseUnknown* ipGeometry, ZOROmxSR<ZORIYraAppObject>& osrAppObject);
};
