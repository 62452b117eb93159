#pragma once

#include "ZORList.h"

class PLMIOmbVirtualObjectDescriptor;
class ZORILinkableObject;
class ZORIType;
class ZORIYraAppObject;
class ZORIYraPort;

/// What `ListPortsByKind` lists.
namespace ZORPortCategory {
inline constexpr int All = 1;
inline constexpr int Extremity = 2;
inline constexpr int Branch = 3;
inline constexpr int PartAndHole = 4;
} // namespace ZORPortCategory

/// The ports of a product. They belong to its reference, whichever product is asked.
class ZOR_HOST_API ZORIYraPorts : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraPorts);

  /// A port of the application's port discipline or, when that is no type, a plain one.
  virtual HRESULT CreatePort(const ZORUnicodeString& iuApplication, const ZORUnicodeString& iuName,
                             ZORILinkableObject* ipGeometry, ZOROmxSR<ZORIYraPort>& osrPort) = 0;
  /// A port of the application's usual type. With an empty name, it succeeds and does nothing.
  virtual HRESULT CreateAppPortOfType(const ZORUnicodeString& iuApplication, const ZORUnicodeString& iuName,
                                      const ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& isrGeometry,
                                      ZOROmxSR<ZORIYraAppObject>& osrAppObject) = 0;
  virtual HRESULT CreateAppPort(const ZORUnicodeString& iuApplication, const ZORUnicodeString& iuName,
                                ZORBaseUnknown* ipGeometry, ZOROmxSR<ZORIYraAppObject>& osrAppObject) = 0;
  /// Removes a port, given by its publication.
  virtual HRESULT ProcessPublication(ZORBaseUnknown* ipPublication) = 0;
  /// Removes a port, given by its application object.
  virtual HRESULT ProcessBasePublication(ZORBaseUnknown* ipObject) = 0;

  /// One of `ZORPortCategory`, into an empty list; branch ports come first. The flag leaves out those without
  /// direction.
  virtual HRESULT ListPortsByKind(const ZORUnicodeString& iuApplication, const int& iKind,
                                  ZORListValZORBaseUnknown_var& olPorts,
                                  const ZORBoolean* ipbDirectedOnly = nullptr) = 0;
  /// The application's ports, each with a reference for the caller.
  virtual HRESULT ListPorts(const ZORUnicodeString& iuApplication, ZORListPtrZORBaseUnknown& olPorts,
                            ZORBoolean ibDirectedOnly) = 0;
  virtual HRESULT ListPorts(const ZORUnicodeString& iuApplication, ZORListPtrZORBaseUnknown& olPorts) = 0;
  /// The application object of each port, or the publication of one without application. An empty filter takes all.
  virtual HRESULT ListAppPortObjects(const ZORListValZORUnicodeString& ilFilter,
                                     ZORListValZORUnicodeString& olApplications,
                                     ZORListPtrZORBaseUnknown& olObjects) = 0;

  /// A port of that type, with the attribute values of the application's first other port.
  virtual HRESULT CreatePortWithPublication(ZORIType* ipType, const ZORUnicodeString& iuApplication,
                                            const ZORUnicodeString& iuName,
                                            const ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& isrGeometry,
                                            ZOROmxSR<ZORIYraAppObject>& osrAppObject) = 0;
  virtual HRESULT CreatePortWithPublication(ZORIType* ipType, const ZORUnicodeString& iuApplication,
                                            const ZORUnicodeString& iuName, ZORBaseUnknown* ipGeometry,
                                            ZOROmxSR<ZORIYraAppObject>& osrAppObject) = 0;
};

using ZORIYraPorts_var = ZOROmxQIPtr<ZORIYraPorts>;

class ZOR_HOST_API ZORAYraPorts : public ZORIYraPorts {};
