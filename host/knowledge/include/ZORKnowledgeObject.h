#pragma once

#include "ZORCallbackManager.h"
#include "ZORIKpxObject.h"
#include "ZORKnowledgeType.h"
#include "ZORObject.h"
#include "ZORStored.h"

/// Sent through a knowledge object's callback manager after a real change of an attribute that it shows.
class ZOR_HOST_API ZORAttributeNotification : public ZORNotification {
public:
  static constexpr const char* Event = "AttributeChanged";

  explicit ZORAttributeNotification(ZORUnicodeString iuName) : ZORNotification(Event), m_uName(std::move(iuName)) {}
  const ZORUnicodeString& GetAttributeName() const { return m_uName; }

private:
  ZORUnicodeString m_uName;
};

/// The base of host objects that have a knowledge type and its attributes. Only written values take room. The type and
/// the written values are stored facts of the object: `type`, and `attributes` in the order of their names.
class ZOR_HOST_API ZORKnowledgeObject : public ZORObject, public ZORIKpxObject, public ZORIInstance {
  ZOR_INTERFACE(ZORKnowledgeObject);

  /// The type may be null.
  ZORKnowledgeObject(const ZORUnicodeString& iuLateType, ZORKnowledgeType* ipType);

  ZORKnowledgeType* GetPrimaryType() const { return m_srType.Get(); }
  /// Keeps the written values of the attributes that the new type has too.
  void SetPrimaryType(ZORKnowledgeType* ipType);
  /// `SupportsType` by name.
  bool IsOfType(const ZORUnicodeString& iuTypeName) const;

  /// The attribute's value without a copy, good until the next write; null when there is no such attribute.
  const ZORKpxValue* FindValue(const ZORUnicodeString& iuName) const;
  /// The attribute as text; empty when it is unset or unknown.
  ZORUnicodeString GetText(const ZORUnicodeString& iuName) const;
  /// `SetValue` for the host itself, which writes read-only attributes too.
  HRESULT ForceValue(const ZORUnicodeString& iuName, const ZORKpxValue& iValue);

  ZORIType_var GetType() const override { return m_srType.Get(); }
  bool SupportsType(const ZORIType* ipType) const override { return ipType && IsOfType(ipType->Name()); }
  ZORListValZORAttributeInfos ListAttributes() const override;
  ZORIKpxParm_var GetValue(const ZORUnicodeString& iuName) const override;
  HRESULT SetValue(const ZORUnicodeString& iuName, const ZORKpxValue& iValue) override;

protected:
  /// The objects whose types and attributes this one shows after its own, from rank 0; null after the last. They must
  /// not show this one in turn.
  virtual ZORKnowledgeObject* GetShown(std::size_t /*iRank*/) const { return nullptr; }
  /// The object that shows this one, and so announces its changes too.
  virtual ZORKnowledgeObject* GetShownBy() const { return nullptr; }
  /// Runs after each real change of an attribute that this object holds or shows, undo and redo included.
  virtual void OnAttributeChanged(const ZORUnicodeString& /*iuName*/) {}

private:
  struct Written {
    const ZORAttributeInfos* pAttribute;
    ZORKpxValue value;

    friend std::string ZORDescribe(const Written& iWritten, const ZORModelDescription::Writer& iWriter)
    {
      return iWritten.pAttribute->Name().Text() + " = " + ZORKpx::Describe(iWritten.value, iWriter);
    }
  };
  /// An attribute and the object that holds its value.
  struct Slot {
    ZORKnowledgeObject* pHolder = nullptr;
    const ZORAttributeInfos* pAttribute = nullptr;
  };

  Slot m_Locate(const ZORUnicodeString& iuName) const;
  /// The place of the attribute's value among the written ones, and whether it is there.
  std::pair<std::size_t, bool> m_Find(const ZORUnicodeString& iuName) const;
  const ZORKpxValue& m_Read(const ZORAttributeInfos& iAttribute) const;
  HRESULT m_Write(const ZORAttributeInfos& iAttribute, const ZORKpxValue& iValue);
  void m_Announce(const ZORUnicodeString& iuName);

  ZORStored<ZOROmxSR<ZORKnowledgeType>> m_srType;
  ZORStoredList<Written> m_written{this, "attributes"}; ///< by the names of their attributes
};
