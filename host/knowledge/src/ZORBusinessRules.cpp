#include "ZORBusinessRules.h"

#include "ZORKpxParameter.h"
#include "ZORSession.h"

#include <map>

namespace {

/// By rule name and type name.
struct Bodies : std::map<std::pair<std::string, std::string>, ZORBusinessRules::Body> {};

} // namespace

void ZORBusinessRules::Register(const ZORUnicodeString& iuRule, Body iBody, const ZORUnicodeString& iuTypeName)
{
  ZORSession::Store<Bodies>()[{iuRule.Text(), iuTypeName.Text()}] = std::move(iBody);
}

ZORBusinessRules::Body ZORBusinessRules::Find(const ZORUnicodeString& iuRule, const ZORIType* ipType)
{
  const Bodies& bodies = ZORSession::Store<Bodies>();
  const auto found = bodies.find({iuRule.Text(), ipType ? ipType->Name().Text() : ""});
  if (found != bodies.end()) return found->second;
  return ipType ? Find(iuRule, ipType->SuperType()) : nullptr;
}

ZORListValZORUnicodeString ZORBRContext::GetTexts(const ZORUnicodeString& iuName) const
{
  ZORListValZORUnicodeString lTexts;
  if (const ZORIList_var spList = GetValue(iuName))
    for (int i = 1; i <= spList->Size(); ++i) lTexts.Append(spList->GetItem(i)->AsString());
  return lTexts;
}

HRESULT ZORBRContext::SetTexts(const ZORUnicodeString& iuName, const ZORListValZORUnicodeString& ilTexts)
{
  const ZORIKpxParm_var spParameter = ZORKpxParameter::Create(ZORKpxParameter::Volatile, ZORKpx::ListType, iuName);
  const ZORIList_var spList = spParameter;
  if (!spList) return E_FAIL;
  for (const ZORUnicodeString& uText : ilTexts)
    spList->SetItem(spList->Size() + 1,
                    ZORKpxParameter::Create(ZORKpxParameter::Volatile, ZORKpx::StringType, "", uText));

  const int position = m_Locate(iuName);
  if (!position) return AddDynamicAttribute(iuName, spParameter->Type(), spParameter, false);
  if (m_lAttributes[position].bReadOnly) return E_ACCESSDENIED;
  m_lAttributes[position] = {iuName, spParameter->Type(), spParameter};
  return S_OK;
}

ZORIKpxParm_var ZORBRContext::GetValue(const ZORUnicodeString& iuName) const
{
  const int position = m_Locate(iuName);
  return position ? m_lAttributes[position].value : nullptr;
}

HRESULT ZORBRContext::AddDynamicAttribute(const ZORUnicodeString& iuName, const ZORIType* ipType, ZORIValue* ipValue,
                                          bool ibReadOnly)
{
  if (iuName.IsEmpty() || !ipType || !ipValue) return E_INVALIDARG;
  if (m_Locate(iuName)) return E_FAIL;
  m_lAttributes.Append({iuName, ipType, ipValue, ibReadOnly});
  return S_OK;
}

int ZORBRContext::m_Locate(const ZORUnicodeString& iuName) const
{
  for (int i = 1; i <= m_lAttributes.Size(); ++i)
    if (m_lAttributes[i].name == iuName) return i;
  return 0;
}
