#pragma once

#include "ZORList.h"

class PLMIOmbVirtualObjectDescriptor;
class ZORIType;

// One object is the port, its publication, a knowledge object and a `ZORIPrdObject` whose father is its owner.

class ZOR_HOST_API ZORIPLMPort : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIPLMPort);

  virtual HRESULT GetName(ZORUnicodeString& ouName) const = 0;
  /// The reference that holds the port; E_FAIL once the port is removed.
  virtual HRESULT GetOwner(ZORBaseUnknown_var& ospOwner) const = 0;
};

class ZOR_HOST_API PLMIPublication : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(PLMIPublication);

  virtual HRESULT GetName(ZORUnicodeString& ouName) const = 0;
  /// The published geometry, in its representation; null when it is gone.
  virtual ZORBaseUnknown_var GetPublishedObject() const = 0;
  /// The same in the context of the owner; E_FAIL when it is gone.
  virtual HRESULT GetPublishedDescriptor(ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrDescriptor) const = 0;
};

using ZORIPLMPort_var = ZOROmxQIPtr<ZORIPLMPort>;

/// The ports of a reference, in order of creation. Instances and occurrences answer for their reference.
class ZOR_HOST_API PLMIPublications : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(PLMIPublications);

  /// Publishes geometry, given as such or by a descriptor. A port of an application's type gets that application's
  /// discipline and extension. E_INVALIDARG for a missing argument or a type that is no port's, E_FAIL for a name in
  /// use.
  virtual HRESULT CreatePort(ZORIType* ipType, const ZORUnicodeString& iuName, const ZORBaseUnknown* ipGeometry,
                             ZOROmxSR<PLMIPublication>& osrPort) = 0;
  /// E_INVALIDARG for anything but a port of this reference.
  virtual HRESULT RemovePort(const ZORBaseUnknown* ipPort) = 0;
  virtual HRESULT ListPorts(ZORListValZORBaseUnknown_var& olPorts) const = 0;
};

/// The port that publishes a piece of geometry, or null. Takes constant time.
ZOR_HOST_API ZORIPLMPort_var ZORFindPortOfGeometry(const ZORBaseUnknown* ipGeometry);
