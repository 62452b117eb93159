/*
 * Answers questions about base types, application types and the ports they use, mostly with fixed
 * defaults. Only the part type, port attribute and discipline queries and the adding of a route
 * object consult other objects. The defaults return S_OK with an emptied list or cleared text, so
 * callers must read an empty result as "none", not as a failure.
 */
#include "ZORIYraCatalogue.h"
#include "ZORIYraTypeManager.h"
#include "ZORProductModel.h"
#include "ZORYraExtServices.h"
#include "ZORYraPLMServices.h"

namespace {

HRESULT ListNone(ZORListValZORUnicodeString& olNames)
{
  olNames.RemoveAll();
  return S_OK;
}

} // namespace

HRESULT ZORAYraBaseType::GetAppType(const ZORBaseUnknown* ipReference, ZORUnicodeString& ouAppType)
{
  const auto qiReference = ZORReferenceOf<ZORComponent>(ipReference);
  if (!qiReference) return E_INVALIDARG;
  ouAppType = qiReference->GetText("V_PartType");
  return S_OK;
}

HRESULT ZORAYraBaseType::IsARouteObject(ZORBoolean& obRoute)
{
  obRoute = false;
  return S_OK;
}

HRESULT ZORAYraAppTypes::ListReferencePartTypes(ZORListValZORUnicodeString& olTypes)
{
  return ListNone(olTypes);
}

HRESULT ZORAYraAppTypes::ListPortTypes(ZORListValZORUnicodeString& olTypes)
{
  return ListNone(olTypes);
}

// Keeps only the names that QLMPort lacks, so what every port has is left out. An unknown port
// type gives E_INVALIDARG with the list already emptied.
HRESULT ZORAYraAppTypes::ListPortAttrNames(const ZORUnicodeString& iuPortType, ZORListValZORUnicodeString& olNames)
{
  olNames.RemoveAll();
  const ZORKnowledgeType* pType = ZORKnowledgeType::Find(iuPortType);
  if (!pType) return E_INVALIDARG;
  const ZORKnowledgeType* pCommon = ZORKnowledgeType::Find("QLMPort");
  for (const ZORAttributeInfos& attribute : pType->ListAttributes(1))
    if (!pCommon->FindAttribute(attribute.Name())) olNames.Append(attribute.Name());
  return S_OK;
}

HRESULT ZORAYraAppTypes::ListSpoolTypes(ZORListValZORUnicodeString& olTypes)
{
  return ListNone(olTypes);
}

HRESULT ZORAYraAppTypes::GetExtremityPortType(ZORUnicodeString& ouType)
{
  ouType.Clear();
  return S_OK;
}

HRESULT ZORAYraAppTypes::GetPartAndHolePortType(ZORUnicodeString& ouType)
{
  ouType.Clear();
  return S_OK;
}

HRESULT ZORAYraAppTypes::IsOKToTypeAppObject(const ZORBaseUnknown* ipReference, ZORBoolean& obAllowed)
{
  ZORUnicodeString uDiscipline;
  const HRESULT hr = ZORYraPLMServices::GetDiscipline(ipReference, uDiscipline);
  // Allowed only when the lookup succeeds and finds no discipline; a failed lookup gives false
  // together with its error code.
  obAllowed = SUCCEEDED(hr) && uDiscipline.IsEmpty();
  return hr;
}

HRESULT ZORAYraTypeManager::AddAppRouteObject(const ZORUnicodeString& iuType, ZORIYraAppObject*& opAppObject)
{
  opAppObject = nullptr;
  ZORBaseUnknown_var spExtension;
  ZOR_TRY(ZORYraExtServices::AddApplExtensionFromType(ZORReferenceOf(this), {}, iuType, spExtension));
  // Detach hands the reference to the caller, who must release it; an extension without this
  // interface gives null and E_FAIL.
  opAppObject = ZORIYraAppObject_var(spExtension).Detach();
  return opAppObject ? S_OK : E_FAIL;
}
