#pragma once

#include "ZORIBRExecutionServices.h"

#include <functional>

/// The inputs and outputs of one run of a rule.
class ZOR_HOST_API ZORBRContext : public ZORIInstance, public ZORIDynamicAttributes {
  ZOR_INTERFACE(ZORBRContext);

  struct Attribute {
    ZORUnicodeString name;
    ZORIType_var type;
    ZORIValue_var value;
    bool bReadOnly = false;
  };

  explicit ZORBRContext(ZORUnicodeString iuName) : m_uName(std::move(iuName)) {}

  const ZORUnicodeString& GetName() const { return m_uName; }
  /// In the order they were added.
  const ZORList<Attribute>& ListAttributes() const { return m_lAttributes; }
  /// The items of a list attribute as texts; empty when there is no such list.
  ZORListValZORUnicodeString GetTexts(const ZORUnicodeString& iuName) const;
  /// Adds or replaces a list attribute; E_ACCESSDENIED for a read-only one.
  HRESULT SetTexts(const ZORUnicodeString& iuName, const ZORListValZORUnicodeString& ilTexts);

  ZORIType_var GetType() const override { return nullptr; }
  bool SupportsType(const ZORIType*) const override { return false; }
  ZORIKpxParm_var GetValue(const ZORUnicodeString& iuName) const override;
  HRESULT AddDynamicAttribute(const ZORUnicodeString& iuName, const ZORIType* ipType, ZORIValue* ipValue,
                              bool ibReadOnly) override;

private:
  int m_Locate(const ZORUnicodeString& iuName) const;

  ZORUnicodeString m_uName;
  ZORList<Attribute> m_lAttributes;
};

/// The session's business rules.
class ZOR_HOST_API ZORBusinessRules {
public:
  using Body = std::function<HRESULT(ZORBaseUnknown* ipObject, ZORBRContext& ioContext)>;

  /// Gives a rule its body for a type and those derived from it, or for all types. The nearest type's body runs.
  static void Register(const ZORUnicodeString& iuRule, Body iBody, const ZORUnicodeString& iuTypeName = {});
  /// Empty when no body applies.
  static Body Find(const ZORUnicodeString& iuRule, const ZORIType* ipType);
};
