#pragma once

#include "ZORIType.h"

class ZORIKpxRelation;

/// A typed value, readable in any form. One that is unset reads as 0, false, the empty text and null.
class ZOR_HOST_API ZORIValue : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIValue);

  virtual ZORIKpxType_var Type() const = 0;
  virtual const ZORKpxValue& Content() const = 0;

  double AsReal() const { return ZORKpx::ToReal(Content()); }
  /// For an enumeration, the member's rank from 1; 0 for a text that is no member.
  int AsInteger() const;
  bool AsBoolean() const { return AsReal() != 0.0; }
  ZORUnicodeString AsString() const { return ZORKpx::ToText(Content()); }
  ZORBaseUnknown_var AsObject() const;
};

using ZORIValue_var = ZOROmxQIPtr<ZORIValue>;

/// The value that a parameter had when it was asked for it.
class ZOR_HOST_API ZORIKpxInst : public ZORIValue {
  ZOR_DERIVED_INTERFACE(ZORIKpxInst, ZORIValue);
};

using ZORIKpxInst_var = ZOROmxQIPtr<ZORIKpxInst>;

/// The range that editors offer for a parameter. It does not restrain programs.
class ZOR_HOST_API ZORIParmManipulator : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIParmManipulator);

  enum BoundKind { NoBound = 0, IncludedModifiable = 1, ExcludedModifiable = 2, Included = 3, Excluded = 4 };

  struct Range {
    double inf = 0.0;
    BoundKind infKind = NoBound;
    double sup = 0.0;
    BoundKind supKind = NoBound;
  };

  virtual void SetRange(const Range& iRange) = 0;
  virtual const Range& GetRange() const = 0;
};

using ZORIParmManipulator_var = ZOROmxQIPtr<ZORIParmManipulator>;

/// A named, typed value that can change. Lengths are metres, angles radians.
class ZOR_HOST_API ZORIKpxParm : public ZORIValue {
  ZOR_DERIVED_INTERFACE(ZORIKpxParm, ZORIValue);

  virtual const ZORUnicodeString& Name() const = 0;

  ZORKpx::Boolean IsSet() const { return ZORKpx::IsSet(Content()) ? ZORKpx::True : ZORKpx::False; }
  /// Null while the parameter is unset.
  virtual ZORIKpxInst_var Value() const = 0;

  /// Converts the value to the parameter's type; E_INVALIDARG, and no change, when that cannot hold it.
  virtual HRESULT SetContent(const ZORKpxValue& iValue) = 0;
  HRESULT Valuate(double idValue) { return SetContent(idValue); }
  HRESULT Valuate(int iValue) { return SetContent(iValue); }
  HRESULT Valuate(const ZORUnicodeString& iuValue) { return SetContent(iuValue); }
  HRESULT Valuate(const ZORIValue* ipValue) { return ipValue ? SetContent(ipValue->Content()) : E_INVALIDARG; }
  void Unset() { SetContent({}); }

  virtual ZORIParmManipulator_var GetManipulator() const = 0;
  virtual void SetManipulator(ZORIParmManipulator* ipManipulator) = 0;

  /// The relation that drives the parameter, or null. Adds no reference.
  virtual ZORIKpxRelation* Relation() const = 0;
};

using ZORIKpxParm_var = ZOROmxQIPtr<ZORIKpxParm>;
using ZORListValZORIKpxParm_var = ZORList<ZORIKpxParm_var>;

/// The items of a list parameter, from 1.
class ZOR_HOST_API ZORIList : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIList);

  virtual int Size() const = 0;
  /// Null outside the list.
  virtual ZORIValue_var GetItem(int iPosition) const = 0;
  /// Replaces the item at that position, or appends one when the list is shorter. E_INVALIDARG for null or below 1.
  virtual HRESULT SetItem(int iPosition, ZORIValue* ipItem) = 0;
};

using ZORIList_var = ZOROmxQIPtr<ZORIList>;

namespace ZORKpx {
/// A value or a list of them as the model's description writes it; a parameter that a relation drives says so.
ZOR_HOST_API std::string Describe(const ZORIValue* ipValue, const ZORModelDescription::Writer& iWriter);
} // namespace ZORKpx
