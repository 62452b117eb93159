#include "ZORBusinessRules.h"
#include "ZORIYraManageAttrOnRouteBR.h"
#include "ZORKelvoModule.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZOROmxMlkTracker.h"
#include "ZORYraKweInternalServices.h"
#include "ZORYraPLMServices.h"

#include <cstdio>
#include <unordered_map>
#include <unordered_set>

/// Runs the discipline's copying rule for an object and answers the attributes to leave out. Each instance keeps
/// its answers per knowledge type.
class ZOREYraManageAttrOnRouteBR : public ZORIYraManageAttrOnRouteBR {
  ZOR_DECLARE_CLASS(ZOREYraManageAttrOnRouteBR);
  ZOR_TRACK_LEAKS

public:
  /// E_INVALIDARG for a null object or a filled output, E_UNEXPECTED for an object without knowledge type.
  HRESULT GetAttributesToSkip(ZORBaseUnknown* ipObject, ZOROmxArray<ZORUnicodeString>& olNames) override;

private:
  using Names = ZOROmxArray<ZORUnicodeString>;

  /// The writable attributes of the object that its own types below "QLMReference" do not declare.
  static HRESULT s_ListCandidates(const ZORIKpxObject& iObject, const ZORIType& iType, Names& olCandidates);
  static HRESULT s_RunRule(const ZORUnicodeString& iuRule, ZORIKpxObject& ioObject, const ZORIType& iType,
                           const Names& ilCandidates, ZORListValZORUnicodeString& olSkipped);

  /// Keyed by the type object itself.
  std::unordered_map<const ZORIType*, std::pair<ZORIType_var, Names>> m_answers;
};

ZOR_IMPLEMENT_CLASS(ZOREYraManageAttrOnRouteBR, ZORIYraManageAttrOnRouteBR)
ZOR_ROW_BOA(ZOREYraManageAttrOnRouteBR, ZORIYraManageAttrOnRouteBR)
ZOR_ROW_NAMED(ZOREYraManageAttrOnRouteBR, "ZOREYraManageAttrOnRouteBR")

namespace {

constexpr const char* commonType = "QLMReference";
constexpr const char* contextName = "BRContext";
constexpr const char* inputName = "ListOfAttributes";
constexpr const char* outputName = "ListOfAttributesToSkip";

/// The copying rule of a route's discipline; empty for any other type.
ZORUnicodeString RuleFor(const ZORUnicodeString& iuTypeName)
{
  static const std::unordered_map<ZORUnicodeString, ZORUnicodeString> rules = {
      {"Piping_Rigid_Pipe", "PipSpecManageCopyingAttributesOnRoute"},
      {"Piping_Flexible_Pipe", "PipSpecManageCopyingAttributesOnRoute"},
      {"HVAC_Rigid_Duct", "HvaSpecManageCopyingAttributesOnRoute"},
      {"HVAC_Flexible_Duct", "HvaSpecManageCopyingAttributesOnRoute"},
      {"Raceway_Tray", "RcwSpecManageCopyingAttributesOnRoute"},
  };
  const auto found = rules.find(iuTypeName);
  return found == rules.end() ? ZORUnicodeString() : found->second;
}

} // namespace

HRESULT ZOREYraManageAttrOnRouteBR::GetAttributesToSkip(ZORBaseUnknown* ipObject, Names& olNames)
{
  if (!ipObject || !olNames.IsEmpty()) return E_INVALIDARG;
  const ZORIInstance_var spInstance(ipObject);
  if (!spInstance) return E_UNEXPECTED;
  const ZORIType_var spType = spInstance->GetType();
  if (!spType) return E_FAIL;

  if (const auto cached = m_answers.find(spType); cached != m_answers.end()) {
    olNames = cached->second.second;
    return olNames.IsEmpty() ? S_FALSE : S_OK;
  }

  const ZORIKpxObject_var spObject(ipObject);
  if (!spObject) return E_UNEXPECTED;
  Names lCandidates;
  ZOR_TRY(s_ListCandidates(*spObject, *spType, lCandidates));
  ZORListValZORUnicodeString lSkipped;
  ZOR_TRY(s_RunRule(RuleFor(spType->Name()), *spObject, *spType, lCandidates, lSkipped));

  // The rule's list is taken from its end.
  const std::unordered_set<ZORUnicodeString> candidates(lCandidates.begin(), lCandidates.end());
  for (int i = lSkipped.Size(); i >= 1; --i)
    if (candidates.contains(lSkipped[i])) olNames.Append(lSkipped[i]);
  m_answers.emplace(spType, std::pair(spType, olNames));
  return olNames.IsEmpty() ? S_FALSE : S_OK;
}

HRESULT ZOREYraManageAttrOnRouteBR::s_ListCandidates(const ZORIKpxObject& iObject, const ZORIType& iType,
                                                     Names& olCandidates)
{
  std::unordered_set<ZORUnicodeString> declared;
  for (const ZORIType* pType = &iType; pType && pType->Name() != commonType; pType = pType->SuperType())
    if (const ZOROmxQIPtr<ZORIAttributesDescription> qiDescription = pType)
      for (const ZORAttributeInfos& attribute : qiDescription->ListAttributes(0)) declared.insert(attribute.Name());

  ZORListValZORAttributeInfos lAttributes;
  ZOR_TRY(ZORYraPLMServices::ListAllFilteredAttributesObject(&iObject, 0, lAttributes));
  if (lAttributes.IsEmpty()) return E_FAIL;
  for (const ZORAttributeInfos& attribute : lAttributes)
    if (attribute.IsWritable() && !declared.contains(attribute.Name())) olCandidates.Append(attribute.Name());
  return S_OK;
}

HRESULT ZOREYraManageAttrOnRouteBR::s_RunRule(const ZORUnicodeString& iuRule, ZORIKpxObject& ioObject,
                                              const ZORIType& iType, const Names& ilCandidates,
                                              ZORListValZORUnicodeString& olSkipped)
{
  const ZORIBRExecutionServices_var spRules = ZORBRGlobalFunctions::GetBRExecutionServicesLevel1();
  if (!spRules) return E_FAIL;
  ZORIInstance_var spContext;
  ZOR_TRY(spRules->CreateRuleContext(contextName, iuRule, {}, spContext));
  ZOR_TRY(spRules->Prepare(iuRule, &iType, nullptr));

  const ZORIDynamicAttributes_var spAttributes(spContext);
  const ZORIKpxParmFactory_var spFactory = ZORKpxGlobalFunctions::GetVolatileFactory();
  if (!spAttributes || !spFactory) return E_FAIL;
  const ZORIKpxParm_var spList = spFactory->CreateList(inputName);
  const ZORIList_var spItems(spList);
  if (!spList || !spItems) return E_FAIL;
  for (int i = 1; i <= ilCandidates.Size(); ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "%s%d", inputName, i);
    if (const ZORIKpxParm_var spItem = spFactory->CreateString(name, ilCandidates[i])) spItems->SetItem(i, spItem);
  }
  ZOR_TRY(spAttributes->AddDynamicAttribute(inputName, spList->Type(), spList, false));
  ZOR_TRY(spRules->Execute(iuRule, &ioObject, spContext));

  const ZORIKpxParm_var spOutput = spContext->GetValue(outputName);
  const ZORIList_var spSkipped(spOutput);
  if (!spSkipped) return E_FAIL;
  ZOR_TRY(ZORYraKweInternalServices::ZORIListToZORListOfZORUnicodeString(spSkipped, olSkipped));
  return S_OK;
}
