#pragma once

#include "ZORKpxObjectServices.h"

/// Makes objects of some types for the knowledge engine.
class ZOR_HOST_API ZORIDelegateInstanciation : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIDelegateInstanciation);

  /// Makes an object of the named type or, given a context, as its proxy describes. The output must be null.
  virtual HRESULT Instanciate(const ZORBaseUnknown* ipContainer, const ZORUnicodeString& iuName,
                              const ZORUnicodeString& iuType, ZORIKpxObject_var& ospObject,
                              const ZORInstanciationContext* ipContext) = 0;
  /// What the engine is to tell the user of a made object; empty for nothing.
  virtual HRESULT GetReport(const ZORBaseUnknown* ipObject, ZORUnicodeString& ouReport) = 0;
};

class ZOR_HOST_API ZORDelegateInstanciationAdapter : public ZORIDelegateInstanciation {
protected:
  /// Null for an unknown name.
  static ZORIType_var RetrieveTypeToInstanciate(const ZORUnicodeString& iuType)
  {
    ZORIType_var spType;
    ZORKpxTypeProtectedServices::RetrieveKnowledgeType(iuType, spType);
    return spType;
  }
};
