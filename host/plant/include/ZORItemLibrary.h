#pragma once

#include "ZORHandle.h"

/// The preference of the item library. It always exists; item mode starts off.
class ZOR_HOST_API ZORIEscItmPreference : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEscItmPreference);

  /// The session's preference, with a reference.
  static HRESULT GetInterface(ZOROmxSR<ZORIEscItmPreference>& osrPreference);

  virtual bool IsItemMode() const = 0;
  virtual void SetItemMode(bool ibOn) = 0;
};

/// The item library's manager.
class ZOR_HOST_API ZORIEscItmManager : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEscItmManager);
};

/// The item library itself is not part of this host: null.
ZOR_HOST_API ZOROmxSR<ZORIEscItmManager> GetZORIEscItmManager();

/// True when the preference exists and says item mode; E_UNEXPECTED when it does not exist.
ZOR_HOST_API HRESULT ZORIsItemMode(bool& obItemMode);
