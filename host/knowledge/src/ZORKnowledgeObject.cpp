#include "ZORKnowledgeObject.h"

#include "ZORKpxParameter.h"
#include "ZORUndo.h"

#include <algorithm>
#include <unordered_set>

ZORKnowledgeObject::ZORKnowledgeObject(const ZORUnicodeString& iuLateType, ZORKnowledgeType* ipType)
    : ZORObject(iuLateType), m_srType(this, "type", ipType)
{}

void ZORKnowledgeObject::SetPrimaryType(ZORKnowledgeType* ipType)
{
  std::vector<Written> kept;
  for (const Written& written : m_written) {
    const ZORAttributeInfos* pAttribute = ipType ? ipType->FindAttribute(written.pAttribute->Name()) : nullptr;
    if (!pAttribute) continue;
    if (auto value = pAttribute->Type()->Convert(written.value)) kept.push_back({pAttribute, std::move(*value)});
  }
  m_written.Assign(std::move(kept));
  m_srType.Set(ipType);
}

bool ZORKnowledgeObject::IsOfType(const ZORUnicodeString& iuTypeName) const
{
  if (const ZORKnowledgeType* pType = GetPrimaryType(); pType && pType->IsaSortOf(iuTypeName)) return true;
  for (std::size_t rank = 0; const ZORKnowledgeObject* pShown = GetShown(rank); ++rank)
    if (pShown->IsOfType(iuTypeName)) return true;
  return false;
}

ZORListValZORAttributeInfos ZORKnowledgeObject::ListAttributes() const
{
  ZORListValZORAttributeInfos lAttributes;
  if (const ZORKnowledgeType* pType = GetPrimaryType()) lAttributes = pType->ListAttributes(1);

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
  const ZORKnowledgeType* pType = GetPrimaryType();
  if (const ZORAttributeInfos* pAttribute = pType ? pType->FindAttribute(iuName) : nullptr)
    return {const_cast<ZORKnowledgeObject*>(this), pAttribute};
  for (std::size_t rank = 0; const ZORKnowledgeObject* pShown = GetShown(rank); ++rank)
    if (const Slot slot = pShown->m_Locate(iuName); slot.pHolder) return slot;
  return {};
}

std::pair<std::size_t, bool> ZORKnowledgeObject::m_Find(const ZORUnicodeString& iuName) const
{
  const std::string& name = iuName.Text();
  const auto place = std::ranges::lower_bound(
      m_written, name, {}, [](const Written& iWritten) { return iWritten.pAttribute->Name().Text(); });
  return {static_cast<std::size_t>(place - m_written.begin()),
          place != m_written.end() && place->pAttribute->Name().Text() == name};
}

const ZORKpxValue& ZORKnowledgeObject::m_Read(const ZORAttributeInfos& iAttribute) const
{
  const auto [at, bFound] = m_Find(iAttribute.Name());
  return bFound ? m_written[at].value : iAttribute.Default();
}

HRESULT ZORKnowledgeObject::m_Write(const ZORAttributeInfos& iAttribute, const ZORKpxValue& iValue)
{
  const std::optional<ZORKpxValue> value = iAttribute.Type()->Convert(iValue);
  if (!value) return E_INVALIDARG;
  if (*value == m_Read(iAttribute)) return S_OK;

  const auto [at, bFound] = m_Find(iAttribute.Name());
  const auto announce = [this, uName = iAttribute.Name()] { m_Announce(uName); };
  if (bFound)
    m_written.Replace(at, {&iAttribute, *value}, announce);
  else
    m_written.Insert({&iAttribute, *value}, at, announce);
  return S_OK;
}

void ZORKnowledgeObject::m_Announce(const ZORUnicodeString& iuName)
{
  const ZORBaseUnknown_var spThis(this);
  OnAttributeChanged(iuName);
  if (auto* pCallbacks = FindData<ZORCallbackManager>())
    pCallbacks->DispatchCallbacks(ZORAttributeNotification(iuName), this);
  if (ZORKnowledgeObject* pShownBy = GetShownBy()) pShownBy->m_Announce(iuName);
}
