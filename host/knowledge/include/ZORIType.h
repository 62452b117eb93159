#pragma once

#include "ZORKpxValue.h"
#include "ZORList.h"

#include <optional>

/// A knowledge type. A session has one object for each name.
class ZOR_HOST_API ZORIType : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIType);

  virtual const ZORUnicodeString& Name() const = 0;
  /// Null for a root type.
  virtual ZORIType* SuperType() const = 0;
  /// True for the type's own name and for those of its ancestors.
  virtual bool IsaSortOf(const ZORUnicodeString& iuTypeName) const = 0;
};

using ZORIType_var = ZOROmxQIPtr<ZORIType>;

/// A type as the type of a parameter.
class ZOR_HOST_API ZORIKpxType : public ZORIType {
  ZOR_DERIVED_INTERFACE(ZORIKpxType, ZORIType);

  virtual ZORKpx::Kind GetKind() const = 0;
  /// The members of an enumeration, in order; empty for any other type.
  virtual const ZORListValZORUnicodeString& ListMembers() const = 0;
  /// The value as this type holds it; none when it cannot. An enumeration takes any text, or a member's rank. No type
  /// holds a real that is NaN or infinite, nor takes one from a text.
  virtual std::optional<ZORKpxValue> Convert(const ZORKpxValue& iValue) const = 0;

  /// False for a magnitude such as a length.
  bool IsaReal() const { return GetKind() == ZORKpx::Kind::Real; }
  bool IsaInteger() const { return GetKind() == ZORKpx::Kind::Integer; }
  /// True for an enumeration too.
  bool IsaString() const { return GetKind() == ZORKpx::Kind::String || GetKind() == ZORKpx::Kind::Enumeration; }
};

using ZORIKpxType_var = ZOROmxQIPtr<ZORIKpxType>;

/// Whatever defines an enumeration: the type itself, or a startup of a catalog.
class ZOR_HOST_API ZORIEnumere : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEnumere);

  virtual ZORIKpxType_var GetEnumeratedType() const = 0;
};

using ZORIEnumere_var = ZOROmxQIPtr<ZORIEnumere>;

/// One attribute of a type.
class ZORAttributeInfos {
public:
  ZORAttributeInfos(ZORUnicodeString iuName, ZORIKpxType_var ispType, ZORKpxValue iDefault, bool ibWritable)
      : m_uName(std::move(iuName)), m_spType(std::move(ispType)), m_default(std::move(iDefault)),
        m_bWritable(ibWritable)
  {}

  const ZORUnicodeString& Name() const { return m_uName; }
  ZORIKpxType* Type() const { return m_spType; }
  const ZORKpxValue& Default() const { return m_default; }
  bool IsWritable() const { return m_bWritable; }

private:
  ZORUnicodeString m_uName;
  ZORIKpxType_var m_spType;
  ZORKpxValue m_default;
  bool m_bWritable;
};

using ZORListValZORAttributeInfos = ZORList<ZORAttributeInfos>;

/// The attributes of a type.
class ZOR_HOST_API ZORIAttributesDescription : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIAttributesDescription);

  /// With 0 those that the type itself declares; otherwise the inherited ones too, which come first.
  virtual ZORListValZORAttributeInfos ListAttributes(int iInherited) const = 0;
  /// The nearest declaration of that name, or null. It lasts as long as the type.
  virtual const ZORAttributeInfos* FindAttribute(const ZORUnicodeString& iuName) const = 0;
};

using ZORIAttributesDescription_var = ZOROmxQIPtr<ZORIAttributesDescription>;

/// The types of the session, by name.
class ZOR_HOST_API ZORITypeDictionary : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORITypeDictionary);

  /// E_FAIL for a package to which no type belongs.
  virtual HRESULT LoadPackage(const ZORUnicodeString& iuPackage) = 0;
  /// E_FAIL and null for an unknown name.
  virtual HRESULT FindType(const ZORUnicodeString& iuName, ZORIType_var& ospType) const = 0;
};

using ZORITypeDictionary_var = ZOROmxQIPtr<ZORITypeDictionary>;

class ZOR_HOST_API ZORGlobalFunctions {
public:
  static ZORITypeDictionary_var GetTypeDictionary();
};
