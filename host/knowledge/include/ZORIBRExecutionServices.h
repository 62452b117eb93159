#pragma once

#include "ZORIKpxObject.h"

/// Attributes that are added to one object at run time.
class ZOR_HOST_API ZORIDynamicAttributes : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIDynamicAttributes);

  /// E_INVALIDARG without a name, a type or a value; E_FAIL for a name that is taken.
  virtual HRESULT AddDynamicAttribute(const ZORUnicodeString& iuName, const ZORIType* ipType, ZORIValue* ipValue,
                                      bool ibReadOnly) = 0;
};

using ZORIDynamicAttributes_var = ZOROmxQIPtr<ZORIDynamicAttributes>;

/// Runs the business rules that clients registered with `ZORBusinessRules`.
class ZOR_HOST_API ZORIBRExecutionServices : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIBRExecutionServices);

  /// A context for one run, which starts with the parameters as attributes and answers `ZORIDynamicAttributes`.
  virtual HRESULT CreateRuleContext(const ZORUnicodeString& iuContextName, const ZORUnicodeString& iuRule,
                                    const ZORListValZORIKpxParm_var& ilParameters, ZORIInstance_var& ospContext) = 0;
  /// E_FAIL when no rule of that name applies to the type. The context may be null.
  virtual HRESULT Prepare(const ZORUnicodeString& iuRule, const ZORIType* ipType, const ZORIInstance* ipContext) = 0;
  /// Runs the rule for the object's own type and gives its result; E_FAIL when there is none.
  virtual HRESULT Execute(const ZORUnicodeString& iuRule, ZORIKpxObject* ipObject, ZORIInstance* ipContext) = 0;
  /// The same for the object taken as that type. With the flag, a missing rule is S_FALSE.
  virtual HRESULT Execute(const ZORUnicodeString& iuRule, const ZORIType* ipType, ZORIInstance* ipObject,
                          ZORIInstance* ipContext, bool ibOptional) = 0;
};

using ZORIBRExecutionServices_var = ZOROmxQIPtr<ZORIBRExecutionServices>;

class ZOR_HOST_API ZORBRGlobalFunctions {
public:
  static ZORIBRExecutionServices_var GetBRExecutionServicesLevel1();
};
