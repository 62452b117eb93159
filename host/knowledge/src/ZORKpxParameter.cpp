/*
 * Holds typed values that convert what they are given, tell their owners about changes and may be
 * driven by a relation. Create converts the initial value through the type and picks a list or a
 * plain parameter. SetContent converts again, drops changes that change nothing, and otherwise
 * leads to the owners' hooks and the change callbacks. Content lives in one of two places, chosen
 * by the storage given at construction. Reading as an integer or object, and describing a value as
 * text, work on any value and not just on parameters.
 */
#include "ZORKpxParameter.h"

#include "ZORKnowledgeType.h"
#include "ZORUndo.h"

#include <cmath>
#include <limits>

namespace {

// A detached copy of a value's type and content, taken at construction. Later changes to the
// parameter do not show in it, though content that is an object still refers to that same object.
class Snapshot : public ZORIKpxInst {
public:
  explicit Snapshot(const ZORIValue& iValue) : m_spType(iValue.Type()), m_value(iValue.Content()) {}

  ZORIKpxType_var Type() const override { return m_spType; }
  const ZORKpxValue& Content() const override { return m_value; }

private:
  ZORIKpxType_var m_spType;
  ZORKpxValue m_value;
};

class ListParameter : public ZORKpxParameter, public ZORIList {
public:
  ListParameter(Storage iStorage, const ZORIKpxType* ipType, const ZORUnicodeString& iuName)
      : ZORKpxParameter(iStorage, ipType, iuName, {})
  {}

  int Size() const override { return m_lItems.Size(); }
  ZORIValue_var GetItem(int iPosition) const override
  {
    return m_lItems.HasPosition(iPosition) ? m_lItems[iPosition] : nullptr;
  }

  HRESULT SetItem(int iPosition, ZORIValue* ipItem) override
  {
    // Positions count from 1. A position that the list does not hold appends, whatever its
    // distance from the end: in a list of two, setting position 7 makes the item the third.
    if (!ipItem || iPosition < 1) return E_INVALIDARG;
    if (m_lItems.HasPosition(iPosition))
      m_lItems[iPosition] = ipItem;
    else
      m_lItems.Append(ipItem);
    return S_OK;
  }

private:
  ZORList<ZORIValue_var> m_lItems;
};

} // namespace

int ZORIValue::AsInteger() const
{
  // An enumeration value counts as the place of its text among the members of its type, not as a
  // number read from that text.
  if (const ZORIKpxType_var spType = Type(); spType->GetKind() == ZORKpx::Kind::Enumeration)
    return spType->ListMembers().Locate(AsString());
  const double dValue = AsReal();
  // Rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3. The range is tested first
  // because a double beyond int cannot be cast with a defined result; 3e9 and NaN both give 0.
  return std::abs(dValue) <= std::numeric_limits<int>::max() ? static_cast<int>(std::lround(dValue)) : 0;
}

ZORBaseUnknown_var ZORIValue::AsObject() const
{
  const auto* pObject = std::get_if<ZOROmxSR<ZORBaseUnknown>>(&Content());
  return pObject ? *pObject : nullptr;
}

ZOROmxSR<ZORKpxParameter> ZORKpxParameter::Create(Storage iStorage, const ZORIKpxType* ipType,
                                                  const ZORUnicodeString& iuName, const ZORKpxValue& iValue)
{
  // A missing type takes the same path as a value that the type cannot convert: no parameter is
  // made and the caller gets null.
  std::optional<ZORKpxValue> value = ipType ? ipType->Convert(iValue) : std::nullopt;
  if (!value) return nullptr;
  if (ipType->GetKind() == ZORKpx::Kind::List) return ZORNew<ListParameter>(iStorage, ipType, iuName);
  return ZORAdopt(new ZORKpxParameter(iStorage, ipType, iuName, std::move(*value)));
}

ZOROmxSR<ZORKpxParameter> ZORKpxParameter::Create(Storage iStorage, const ZORUnicodeString& iuType,
                                                  const ZORUnicodeString& iuName, const ZORKpxValue& iValue)
{
  return Create(iStorage, ZORKnowledgeType::Find(iuType), iuName, iValue);
}

// The value goes to the member that matches the storage and the other stays empty. The two
// conditions exclude each other, so the value is never read after it has been moved from.
ZORKpxParameter::ZORKpxParameter(Storage iStorage, const ZORIKpxType* ipType, ZORUnicodeString iuName,
                                 ZORKpxValue iValue)
    : m_uName(std::move(iuName)), m_spType(ipType), m_value(iStorage == Volatile ? iValue : ZORKpxValue()),
      m_storedValue(nullptr, "value", iStorage == Stored ? std::move(iValue) : ZORKpxValue()), m_storage(iStorage),
      m_bNotifies(iStorage == Stored)
{}

ZOROmxSR<ZORKpxParameter> ZORKpxParameter::Clone() const
{
  // The copy is Stored even when the original is Volatile. Owners are not carried over.
  ZOROmxSR<ZORKpxParameter> srClone = Create(Stored, m_spType, m_uName, Content());
  if (const ZORIKpxRelation* pRelation = Relation())
    ZORKpxRelationServices::LinkToAttribute(srClone, pRelation->GetSource(), pRelation->GetAttributeName());
  // Linking evaluates the relation and may overwrite the copied content. If the original holds 5
  // while its source holds 7, the link sets 7 and this line brings back 5.
  srClone->SetContent(Content());
  return srClone;
}

void ZORKpxParameter::AddOwner(const ZORBaseUnknown* ipOwner, OwnerHook iHook)
{
  // Removing first keeps one entry per owner, so adding an owner again replaces its hook and moves
  // it to the end of the calling order.
  RemoveOwner(ipOwner);
  m_owners.push_back({ipOwner, iHook});
}

void ZORKpxParameter::RemoveOwner(const ZORBaseUnknown* ipOwner)
{
  std::erase_if(m_owners, [&](const Owner& iOwner) { return iOwner.object.GetComponent() == ipOwner; });
}

void ZORKpxParameter::SetRelation(ZORIKpxRelation* ipRelation)
{
  // The callback does nothing when called; it is there for its captured handle, which keeps the
  // parameter alive for as long as the callback is kept.
  m_spRelation.Set(ipRelation, [srThis = ZOROmxSR<ZORKpxParameter>(this)] {});
}

ZORIKpxInst_var ZORKpxParameter::Value() const
{
  return IsSet() ? ZORNew<Snapshot>(*this) : nullptr;
}

HRESULT ZORKpxParameter::SetContent(const ZORKpxValue& iValue)
{
  std::optional<ZORKpxValue> value = m_spType->Convert(iValue);
  if (!value) return E_INVALIDARG;
  // Compared after conversion, in the form that would be stored. An equal value succeeds without
  // any notification, which also stops a hook that sets the same value again from looping.
  if (*value == Content()) return S_OK;

  if (m_storage == Stored) {
    m_storedValue.Set(std::move(*value), m_Notifying());
  } else {
    m_value = std::move(*value);
    m_Notify();
  }
  return S_OK;
}

void ZORKpxParameter::m_Notify()
{
  // A hook or a callback may drop the last handle on the parameter, or change its owners.
  const ZORBaseUnknown_var spThis(this);
  // The loop runs over a copy, so an owner removed by an earlier hook is still called in this
  // round, and one added waits for the next change. Owners whose object is gone are skipped.
  for (const Owner& owner : std::vector(m_owners))
    if (const ZORBaseUnknown_var spOwner = owner.object.GetComponent()) owner.hook(spOwner, *this);

  // Hooks run for both storages, but the callbacks are for parameters made as Stored.
  auto* pCallbacks = FindData<ZORCallbackManager>();
  if (m_bNotifies && pCallbacks) pCallbacks->DispatchCallbacks(ZORNotification(ValueChanged()), this);
}

// Lists are written recursively, with null items as "none": the items 1, null and 3 give [1, none,
// 3]. The source of a relation, if there is one, follows the value.
std::string ZORKpx::Describe(const ZORIValue* ipValue, const ZORModelDescription::Writer& iWriter)
{
  if (!ipValue) return "none";
  std::string text;
  if (const auto spList = ZORIList_var(ipValue)) {
    text = "[";
    for (int position = 1; position <= spList->Size(); ++position)
      text += (position > 1 ? ", " : "") + Describe(static_cast<const ZORIValue*>(spList->GetItem(position)), iWriter);
    text += "]";
  } else {
    text = Describe(ipValue->Content(), iWriter);
  }
  if (const auto spParameter = ZORIKpxParm_var(ipValue); spParameter && spParameter->Relation()) {
    const ZORIKpxRelation& relation = *spParameter->Relation();
    text += " by a relation to " + iWriter.Name(relation.GetSource()) + " " +
            ZORModelDescription::Writer::Quoted(relation.GetAttributeName().Text());
  }
  return text;
}
