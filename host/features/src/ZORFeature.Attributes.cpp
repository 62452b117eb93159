/*
 * Keeps a feature's attributes: named slots that hold input features, other objects or a
 * parameter. Changes to them build an undo and a redo action while the journal records, then run
 * the same code that a replay runs. Each input link is mirrored in the input's list of dependents,
 * so both sides must change together. Changes mark the feature stale, except when an output
 * parameter is bound or links are dropped. Access by key searches the feature first, then its
 * extensions, which are themselves features with attributes.
 */
#include "ZORFeature.h"

#include "ZORKpxParameter.h"

#include <algorithm>

namespace {

// A key carries the name and no pointer to the attribute, so each access looks the attribute up
// again and a key may outlive changes to the list.
class AttributeKey : public ZORISpecAttrKey {
public:
  explicit AttributeKey(ZORString iName) : m_name(std::move(iName)) {}
  const ZORString& GetName() const override { return m_name; }

private:
  ZORString m_name;
};

bool HoldsObjects(const ZORAttribute& iAttribute)
{
  return iAttribute.kind == ZORFmKind_feature || iAttribute.kind == ZORFmKind_external;
}

/// An applicative extension is the input whose name is its address.
bool IsExtension(const ZORAttribute& iAttribute)
{
  return iAttribute.name.Text().starts_with('`');
}

/// Undoing the addition of a parameter leaves its attribute behind, empty.
bool IsPresent(const ZORAttribute& iAttribute)
{
  return HoldsObjects(iAttribute) || iAttribute.parameter;
}

// Takes out a single entry, the last, because a dependent that uses a feature twice is listed
// twice: {A, B, A} without one A is {A, B}. The step with next and base turns the reverse iterator
// into a forward one at the same element.
void RemoveOne(std::vector<ZORFeature*>& ioFeatures, const ZORFeature* ipFeature)
{
  const auto found = std::find(ioFeatures.rbegin(), ioFeatures.rend(), ipFeature);
  if (found != ioFeatures.rend()) ioFeatures.erase(std::next(found).base());
}

} // namespace

// A slot that has lost its parameter is reported as missing here, while m_Attribute still finds it
// and fills it again.
const ZORAttribute* ZORFeature::FindAttribute(std::string_view iName) const
{
  for (const ZORAttribute& attribute : m_attributes)
    if (attribute.name.Text() == iName) return IsPresent(attribute) ? &attribute : nullptr;
  return nullptr;
}

// The kind and flags serve a new slot only. An existing one keeps its own, which is why Declare
// writes both afterwards.
ZORAttribute& ZORFeature::m_Attribute(const ZORString& iName, ZORFmAttributeAndValueKind iKind, unsigned char iFlags)
{
  const auto found = std::ranges::find(m_attributes, iName, &ZORAttribute::name);
  return found != m_attributes.end() ? *found : m_attributes.emplace_back(ZORAttribute{iName, iKind, iFlags});
}

void ZORFeature::Declare(const ZORString& iName, ZORFmAttributeAndValueKind iKind, unsigned char iFlags)
{
  ZORAttribute& attribute = m_Attribute(iName, iKind);
  attribute.kind = iKind;
  attribute.flags = iFlags;
}

ZOROmxSR<ZORISpecAttrKey> ZORFeature::AddAttribute(const ZORString& iName, ZORFmAttributeAndValueKind iKind)
{
  // GetAttrKey also searches the extensions, so a name used by one of them counts as taken.
  if (IsNull() || iName.IsEmpty() || GetAttrKey(iName)) return nullptr;
  Declare(iName, iKind, ZORAttribute::Added);
  // The slot already exists at this point, so AddParameter leaves its kind and its Added flag
  // alone. A byte is therefore held by an integer parameter but stays recognisable by its kind.
  if (iKind == ZORFmKind_byte) AddParameter(iName, ZORKpx::IntegerType, {});
  if (iKind == ZORFmKind_parameter) AddParameter(iName, ZORKpx::RealType, {});
  return GetAttrKey(iName);
}

// The span views the attribute's own list, so it must not be kept across a change of the inputs.
std::span<const ZOROmxSR<ZORFeature>> ZORFeature::Inputs(std::string_view iName) const
{
  const ZORAttribute* pAttribute = FindAttribute(iName);
  return pAttribute ? std::span(pAttribute->inputs) : std::span<const ZOROmxSR<ZORFeature>>();
}

ZORFeature* ZORFeature::Input(std::string_view iName) const
{
  const auto inputs = Inputs(iName);
  return inputs.empty() || !inputs[0] || inputs[0]->IsNull() ? nullptr : inputs[0].Get();
}

void ZORFeature::SetInput(const ZORString& iName, const ZORBaseUnknown* ipFeature)
{
  // The whole list is replaced: setting C over [A, B] takes both out and leaves [C]. The old state
  // has to be a copy, since the splice edits the very list it comes from and still needs the old
  // entries afterwards.
  const ZORFeatures old = m_Attribute(iName, ZORFmKind_feature).inputs;
  ZORFeature* pInput = Of(ipFeature);
  m_SpliceInputs(iName, 1, old, pInput ? ZORFeatures{pInput} : ZORFeatures{});
}

bool ZORFeature::InsertInput(const ZORString& iName, int iPosition, const ZORBaseUnknown* ipFeature)
{
  // The List flag makes SetSpecObject refuse this attribute later.
  const ZORFeatures& inputs = m_Attribute(iName, ZORFmKind_feature, ZORAttribute::List).inputs;
  // Positions count from 1, and one past the end appends: [A, B] accepts 1 to 3.
  if (iPosition < 1 || iPosition > std::ssize(inputs) + 1) return false;
  m_SpliceInputs(iName, iPosition, {}, {Of(ipFeature)});
  return true;
}

bool ZORFeature::ReplaceInput(const ZORString& iName, int iPosition, const ZORBaseUnknown* ipFeature)
{
  const auto inputs = Inputs(iName.Text());
  if (iPosition < 1 || iPosition > std::ssize(inputs)) return false;
  m_SpliceInputs(iName, iPosition, {inputs[iPosition - 1]}, {Of(ipFeature)});
  return true;
}

bool ZORFeature::RemoveInput(const ZORString& iName, int iPosition)
{
  const auto inputs = Inputs(iName.Text());
  if (iPosition < 1 || iPosition > std::ssize(inputs)) return false;
  m_SpliceInputs(iName, iPosition, {inputs[iPosition - 1]}, {});
  return true;
}

void ZORFeature::m_SpliceInputs(const ZORString& iName, int iPosition, const ZORFeatures& iOld, const ZORFeatures& iNew)
{
  // An edit that changes nothing gets no journal entry and does not make the feature stale.
  if (!m_pContainer || iOld == iNew) return;
  // Undo is the same splice with old and new exchanged. The closures copy the name and both lists,
  // though these arrive as references, because they run after this call has returned.
  if (ZORUndoJournal::IsRecording())
    m_Record([=, this] { m_ApplySplice(iName, iPosition, iNew, iOld); },
             [=, this] { m_ApplySplice(iName, iPosition, iOld, iNew); });
  m_ApplySplice(iName, iPosition, iOld, iNew);
}

void ZORFeature::m_ApplySplice(const ZORString& iName, int iPosition, const ZORFeatures& iOld, const ZORFeatures& iNew)
{
  ZORFeatures& inputs = m_Attribute(iName, ZORFmKind_feature).inputs;
  // This must come before the comparison, which would otherwise read past the end. With two
  // inputs, two old entries at position 2 would need a third, as 1 + 2 exceeds 2.
  if (iPosition - 1 + std::ssize(iOld) > std::ssize(inputs)) return;
  const auto first = inputs.begin() + (iPosition - 1);
  // A replay does nothing where the list was changed behind the journal's back.
  if (!std::equal(iOld.begin(), iOld.end(), first)) return;

  // Each place in the list accounts for one entry among the input's dependents, so entries are
  // removed and added one for one. Places may be null and are then skipped.
  for (const auto& srOld : iOld)
    if (srOld) RemoveOne(srOld->m_dependents, this);
  for (const auto& srNew : iNew)
    if (srNew) srNew->m_dependents.push_back(this);
  // The erase returns the place where the old entries stood, so the new ones land there: [A, B, C]
  // with B replaced by D becomes [A, D, C].
  inputs.insert(inputs.erase(first, first + std::ssize(iOld)), iNew.begin(), iNew.end());
  ZORUndoJournal::NoteChange();
  MarkStale();
}

// The links go without an undo action and without marking the feature stale; the parameters stay
// bound.
void ZORFeature::m_DropLinks()
{
  for (ZORAttribute& attribute : m_attributes) {
    for (const auto& srInput : attribute.inputs)
      if (srInput) RemoveOne(srInput->m_dependents, this);
    attribute.inputs.clear();
    attribute.externals.clear();
  }
  // The model changed under whatever was derived from these links.
  ZORUndoJournal::NoteChange();
}

ZORIKpxParm* ZORFeature::Parameter(std::string_view iName) const
{
  const ZORAttribute* pAttribute = FindAttribute(iName);
  return pAttribute ? pAttribute->parameter.Get() : nullptr;
}

double ZORFeature::Real(std::string_view iName) const
{
  const ZORIKpxParm* pParameter = Parameter(iName);
  return pParameter ? pParameter->AsReal() : 0.0;
}

ZORIKpxParm* ZORFeature::AddParameter(const ZORString& iName, const char* iType, const ZORKpxValue& iValue,
                                      unsigned char iFlags)
{
  const auto storage = iFlags & ZORAttribute::Output ? ZORKpxParameter::Volatile : ZORKpxParameter::Stored;
  const auto srParameter = ZORKpxParameter::Create(storage, iType, iName, iValue);
  // A value that the type refuses leaves the parameter that was there.
  if (!srParameter) return nullptr;
  // The slot is made here because m_BindParameter creates one without flags; an output would then
  // be treated as an input and make its feature stale.
  m_Attribute(iName, ZORFmKind_parameter, iFlags);
  srParameter->SetNotification(1);
  SetParameter(iName, srParameter);
  return srParameter;
}

void ZORFeature::SetParameter(const ZORString& iName, ZORIKpxParm* ipParameter)
{
  // The closure holds the parameter through a handle of its own, so the journal can bind it again
  // after the attribute has let go of it.
  const auto bind = [&](ZORIKpxParm_var ispParameter) {
    return [this, iName, ispParameter] { m_BindParameter(iName, ispParameter); };
  };
  // The undo action has to be built before the binding below, as it reads the parameter that is
  // still in place.
  if (ZORUndoJournal::IsRecording()) m_Record(bind(Parameter(iName.Text())), bind(ipParameter));
  m_BindParameter(iName, ipParameter);
}

void ZORFeature::m_BindParameter(const ZORString& iName, ZORIKpxParm* ipParameter)
{
  ZORAttribute& attribute = m_Attribute(iName, ZORFmKind_parameter);
  const ZORIKpxParm_var spOld = std::exchange(attribute.parameter, ipParameter);
  ZORUndoJournal::NoteChange();
  // An output gets no owner callback and marks nothing stale, so binding a result does not
  // invalidate the feature that it belongs to.
  if (attribute.flags & ZORAttribute::Output) return;

  // Several attributes may share one parameter. The search runs after the exchange, so this
  // feature stays an owner until its last attribute lets go.
  const bool bStillUsed = std::ranges::find(m_attributes, spOld, &ZORAttribute::parameter) != m_attributes.end();
  if (auto* pOld = dynamic_cast<ZORKpxParameter*>(spOld.Get()); pOld && !bStillUsed) pOld->RemoveOwner(this);
  if (auto* pNew = dynamic_cast<ZORKpxParameter*>(ipParameter))
    pNew->AddOwner(this, [](ZORBaseUnknown* ipOwner, const ZORKpxParameter&) {
      if (ZORFeature* pOwner = Of(ipOwner)) pOwner->MarkStale();
    });
  MarkStale();
}

void ZORFeature::SetExternals(const ZORString& iName, std::vector<ZORBaseUnknown_var> iObjects)
{
  const auto write = [&](std::vector<ZORBaseUnknown_var> iState) {
    return [this, iName, state = std::move(iState)] {
      m_Attribute(iName, ZORFmKind_external).externals = state;
      ZORUndoJournal::NoteChange();
      MarkStale();
    };
  };
  const auto redo = write(std::move(iObjects));
  // Each action carries the complete list. The undo action must take its copy before redo()
  // overwrites the current one.
  if (ZORUndoJournal::IsRecording()) m_Record(write(m_Attribute(iName, ZORFmKind_external).externals), redo);
  redo();
}

// Gives the feature that really has the attribute, so that callers read or change it there. An
// attribute of the feature itself hides one of the same name in an extension.
ZORFeature* ZORFeature::m_Holder(const ZORISpecAttrKey* ipKey) const
{
  if (!ipKey) return nullptr;
  const std::string& name = ipKey->GetName().Text();
  if (FindAttribute(name)) return const_cast<ZORFeature*>(this);
  for (const ZORAttribute& attribute : m_attributes) {
    ZORFeature* pExtension = IsExtension(attribute) ? Input(attribute.name.Text()) : nullptr;
    if (pExtension && pExtension->FindAttribute(name)) return pExtension;
  }
  return nullptr;
}

ZOROmxSR<ZORISpecAttrKey> ZORFeature::GetAttrKey(const ZORString& iName) const
{
  const ZOROmxSR<ZORISpecAttrKey> srKey = ZORNew<AttributeKey>(iName);
  return m_Holder(srKey) ? srKey : nullptr;
}

ZORListValZORUnicodeString ZORFeature::ListAttrNames() const
{
  ZORListValZORUnicodeString lNames;
  for (const ZORAttribute& attribute : m_attributes) {
    if (!IsExtension(attribute)) {
      if (IsPresent(attribute)) lNames.Append(attribute.name);
    } else if (const ZORFeature* pExtension = Input(attribute.name.Text())) {
      // The names of the extension's attributes stand in for its address, which is not listed.
      lNames.AppendAll(pExtension->ListAttrNames());
    }
  }
  return lNames;
}

bool ZORFeature::IsValuated(const ZORISpecAttrKey* ipKey) const
{
  const ZORFeature* pHolder = m_Holder(ipKey);
  if (!pHolder) return false;
  // The lookup cannot be null, because m_Holder picked this feature by finding the same name in
  // it.
  const ZORAttribute& attribute = *pHolder->FindAttribute(ipKey->GetName().Text());
  if (attribute.parameter) return attribute.parameter->IsSet();
  return GetSpecObject(ipKey) || !attribute.externals.empty();
}

ZORIKpxParm_var ZORFeature::GetKnowledgeParameter(const ZORISpecAttrKey* ipKey) const
{
  const ZORFeature* pHolder = m_Holder(ipKey);
  return pHolder ? pHolder->Parameter(ipKey->GetName().Text()) : nullptr;
}

ZORISpecObject_var ZORFeature::GetSpecObject(const ZORISpecAttrKey* ipKey) const
{
  const ZORFeature* pHolder = m_Holder(ipKey);
  return pHolder ? pHolder->Input(ipKey->GetName().Text()) : nullptr;
}

HRESULT ZORFeature::SetContent(const ZORISpecAttrKey* ipKey, const ZORKpxValue& iValue)
{
  const ZORFeature* pHolder = m_Holder(ipKey);
  const ZORAttribute* pAttribute = pHolder ? pHolder->FindAttribute(ipKey->GetName().Text()) : nullptr;
  if (!pAttribute || !pAttribute->parameter) return E_INVALIDARG;

  const int* pNumber = std::get_if<int>(&iValue);
  if (pAttribute->kind == ZORFmKind_byte && pNumber)
    return pAttribute->parameter->Valuate(static_cast<unsigned char>(*pNumber));
  return pAttribute->parameter->SetContent(iValue);
}

HRESULT ZORFeature::SetSpecObject(const ZORISpecAttrKey* ipKey, const ZORISpecObject* ipFeature)
{
  ZORFeature* pHolder = m_Holder(ipKey);
  // Null is accepted and clears the attribute. Any other object that is no feature must be refused
  // here, since SetInput would treat it as null and clear the attribute too.
  if (!pHolder || (ipFeature && !Of(ipFeature))) return E_INVALIDARG;
  const ZORAttribute& attribute = *pHolder->FindAttribute(ipKey->GetName().Text());
  // SetInput would replace a whole list with one feature, so attributes marked as lists are turned
  // away.
  if (attribute.kind != ZORFmKind_feature || attribute.flags & ZORAttribute::List) return E_INVALIDARG;
  pHolder->SetInput(ipKey->GetName(), ipFeature);
  return S_OK;
}

HRESULT ZORFeature::UnsetAttributeValue(const ZORISpecAttrKey* ipKey)
{
  ZORFeature* pHolder = m_Holder(ipKey);
  if (!pHolder) return E_INVALIDARG;
  const ZORString& name = ipKey->GetName();
  switch (pHolder->FindAttribute(name.Text())->kind) {
  case ZORFmKind_feature: pHolder->SetInput(name, nullptr); return S_OK;
  case ZORFmKind_external: pHolder->SetExternals(name, {}); return S_OK;
  // The parameter stays bound and receives a default-constructed value, so those who share it see
  // the change.
  default: return SetContent(ipKey, {});
  }
}

// This reader and the two below rest on the virtual GetKnowledgeParameter alone. For a feature
// they therefore reach the attributes of its extensions as well.
int ZORISpecAttrAccess::GetInteger(const ZORISpecAttrKey* ipKey) const
{
  const ZORIKpxParm_var spParameter = GetKnowledgeParameter(ipKey);
  return spParameter ? spParameter->AsInteger() : 0;
}

double ZORISpecAttrAccess::GetDouble(const ZORISpecAttrKey* ipKey) const
{
  const ZORIKpxParm_var spParameter = GetKnowledgeParameter(ipKey);
  return spParameter ? spParameter->AsReal() : 0.0;
}

ZORUnicodeString ZORISpecAttrAccess::GetString(const ZORISpecAttrKey* ipKey) const
{
  const ZORIKpxParm_var spParameter = GetKnowledgeParameter(ipKey);
  return spParameter ? spParameter->AsString() : ZORUnicodeString();
}
