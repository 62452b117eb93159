#pragma once

#include "ZORIKpxParmFactory.h"
#include "ZORIKpxRelation.h"

/// The magnitudes that parameters may have.
class ZOR_HOST_API ZORIParmDictionary : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIParmDictionary);

  /// Null for a name that is no magnitude's.
  virtual ZORIKpxType_var FindMagnitude(const ZORUnicodeString& iuName) const = 0;
};

using ZORIParmDictionary_var = ZOROmxQIPtr<ZORIParmDictionary>;

/// The session's knowledge services. Each is obtained by a query, so check it.
class ZOR_HOST_API ZORKpxGlobalFunctions {
public:
  static ZORIKpxParmFactory_var GetVolatileFactory();
  static ZORIParmDictionary_var GetParmDictionary();
  static ZORIKpxModelServices_var GetModelServices();
};

class ZORParmDictionary {
public:
  static ZORIKpxParmFactory_var GetVolatileFactory() { return ZORKpxGlobalFunctions::GetVolatileFactory(); }
};
