#include "ZORKnowledgeObject.h"

#include "ZORKpxParameter.h"
#include "ZORUndo.h"

#include <algorithm>
#include <unordered_set>

ZORKnowledgeObject::ZORKnowledgeObject(const ZORUnicodeString& iuLateType, ZORKnowledgeType* ipType)
    : ZORObject(iuLateType), m_srType(ipType)
{}

void ZORKnowledgeObject::SetPrimaryType(ZORKnowledgeType* ipType)
{
  std::vector<Written> kept;
  for (const Written& written : m_written) {
    const ZORAttributeInfos* pAttribute = ipType ? ipType->FindAttribute(written.pAttribute->Name()) : nullptr;
    if (!pAttribute) continue;
    if (auto value = pAttribute->Type()->Convert(written.value)) kept.push_back({pAttribute, std::move(*value)});
  }
  ZORUndoJournal::Assign(this, m_written, std::move(kept));
  ZORUndoJournal::Assign(this, m_srType, ipType);
}

bool ZORKnowledgeObject::IsOfType(const ZORUnicodeString& iuTypeName) const
{
  if (m_srType && m_srType->IsaSortOf(iuTypeName)) return true;
  for (std::size_t rank = 0; const ZORKnowledgeObject* pShown = GetShown(rank); ++rank)
    if (pShown->IsOfType(iuTypeName)) return true;
  return false;
}

ZORListValZORAttributeInfos ZORKnowledgeObject::ListAttributes() const
{
  ZORListValZORAttributeInfos lAttributes;
  if (m_srType) lAttributes = m_srType->ListAttributes(1);

  std::unordered_set<ZORUnicodeString> names;
  for (const ZORAttributeInfos& attribute : lAttributes) names.insert(attribute.Name());
  for (std::size_t rank = 0; const ZORKnowledgeObject* pShown = GetShown(rank); ++rank)
    for (const ZORAttributeInfos& attribute : pShown->ListAttributes())
      if (names.insert(attribute.Name()).second) lAttributes.Append(attribute);
  return lAttributes;
}

const ZORKpxValue* ZORKnowledgeObject::FindValue(const ZORUnicodeString& iuName) const
{
  const auto [pHolder, pAttribute] = m_Locate(iuName);
  return pHolder ? &pHolder->m_Read(*pAttribute) : nullptr;
}

ZORUnicodeString ZORKnowledgeObject::GetText(const ZORUnicodeString& iuName) const
{
  const ZORKpxValue* pValue = FindValue(iuName);
  return pValue ? ZORKpx::ToText(*pValue) : ZORUnicodeString();
}

ZORIKpxParm_var ZORKnowledgeObject::GetValue(const ZORUnicodeString& iuName) const
{
  const auto [pHolder, pAttribute] = m_Locate(iuName);
  if (!pHolder) return nullptr;
  return ZORKpxParameter::Create(ZORKpxParameter::Volatile, pAttribute->Type(), iuName, pHolder->m_Read(*pAttribute));
}

HRESULT ZORKnowledgeObject::SetValue(const ZORUnicodeString& iuName, const ZORKpxValue& iValue)
{
  const auto [pHolder, pAttribute] = m_Locate(iuName);
  if (!pHolder) return E_FAIL;
  return pAttribute->IsWritable() ? pHolder->m_Write(*pAttribute, iValue) : E_ACCESSDENIED;
}

HRESULT ZORKnowledgeObject::ForceValue(const ZORUnicodeString& iuName, const ZORKpxValue& iValue)
{
  const auto [pHolder, pAttribute] = m_Locate(iuName);
  return pHolder ? pHolder->m_Write(*pAttribute, iValue) : E_FAIL;
}

ZORKnowledgeObject::Slot ZORKnowledgeObject::m_Locate(const ZORUnicodeString& iuName) const
{
  if (const ZORAttributeInfos* pAttribute = m_srType ? m_srType->FindAttribute(iuName) : nullptr)
    return {const_cast<ZORKnowledgeObject*>(this), pAttribute};
  for (std::size_t rank = 0; const ZORKnowledgeObject* pShown = GetShown(rank); ++rank)
    if (const Slot slot = pShown->m_Locate(iuName); slot.pHolder) return slot;
  return {};
}

const ZORKpxValue& ZORKnowledgeObject::m_Read(const ZORAttributeInfos& iAttribute) const
{
  const auto written = std::ranges::find(m_written, &iAttribute, &Written::pAttribute);
  return written == m_written.end() ? iAttribute.Default() : written->value;
}

HRESULT ZORKnowledgeObject::m_Write(const ZORAttributeInfos& iAttribute, const ZORKpxValue& iValue)
{
  const std::optional<ZORKpxValue> value = iAttribute.Type()->Convert(iValue);
  if (!value) return E_INVALIDARG;
  const ZORKpxValue& current = m_Read(iAttribute);
  if (*value == current) return S_OK;

  if (ZORUndoJournal::IsRecording()) {
    const auto store = [&](const ZORKpxValue& iState) {
      return [srThis = ZOROmxSR(this), uName = iAttribute.Name(), iState] { srThis->m_Store(uName, iState); };
    };
    ZORUndoJournal::Record(store(current), store(*value));
  }
  m_Store(iAttribute.Name(), *value);
  return S_OK;
}

// By name, since the type may change between a write and its replay.
void ZORKnowledgeObject::m_Store(const ZORUnicodeString& iuName, const ZORKpxValue& iValue)
{
  const ZORAttributeInfos* pAttribute = m_srType ? m_srType->FindAttribute(iuName) : nullptr;
  if (!pAttribute) return;

  const auto written = std::ranges::find(m_written, pAttribute, &Written::pAttribute);
  if (written == m_written.end())
    m_written.push_back({pAttribute, iValue});
  else
    written->value = iValue;
  m_Announce(iuName);
}

void ZORKnowledgeObject::m_Announce(const ZORUnicodeString& iuName)
{
  const ZORBaseUnknown_var spThis(this);
  OnAttributeChanged(iuName);
  if (auto* pCallbacks = FindData<ZORCallbackManager>())
    pCallbacks->DispatchCallbacks(ZORAttributeNotification(iuName), this);
  if (ZORKnowledgeObject* pShownBy = GetShownBy()) pShownBy->m_Announce(iuName);
}

void ZORKnowledgeObject::DescribeAttributes(ZORModelDescription::Writer& ioWriter, int iLevel) const
{
  ioWriter.Line(iLevel) << "type " << (m_srType ? m_srType->Name().Text() : std::string("none"));
  std::vector<const Written*> shown;
  for (const Written& written : m_written)
    if (written.value != written.pAttribute->Default()) shown.push_back(&written);
  std::ranges::sort(shown, {}, [](const Written* ipWritten) { return ipWritten->pAttribute->Name().Text(); });
  for (const Written* pWritten : shown)
    ioWriter.Line(iLevel) << pWritten->pAttribute->Name().Text() << " = "
                          << ZORKpx::Describe(pWritten->value, ioWriter);
}
