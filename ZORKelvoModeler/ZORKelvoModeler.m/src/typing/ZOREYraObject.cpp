/*
 * Answers questions about an object mostly by moving to its reference and taking that reference's
 * discipline as the name of a type. The object made for that type supplies the base type,
 * application and application type. Extensions are found in two steps: the application's catalogue
 * gives the extension name, which is then looked up on the reference or the instance. Maturity is
 * the exception and is asked of the extended object itself.
 */
#include "ZOREYraObject.h"

#include "ZORError.h"
#include "ZORIPLMNavigation.h"
#include "ZORIYraCatalogue.h"
#include "ZORKelvoModule.h"
#include "ZORObject.h"
#include "ZORYraExtServices.h"
#include "ZORYraPLMServices.h"
#include "ZORYraProdServices.h"

ZOR_IMPLEMENT_EXTENSION(ZOREYraObject, ZORIYraObject, CodeExtension, "ASMPRODUCT", "QLMOccurrence", "PORT",
                        "PCCMemQLMReference", "PCCMemQLMPort")
ZOR_ROW_BOA(ZOREYraObject, ZORIYraObject)

namespace {

ZOROmxQIPtr<ZORIYraBaseType> BaseTypeOf(const ZORUnicodeString& iuDiscipline)
{
  // Null both for an empty discipline and for one whose type object does not implement
  // ZORIYraBaseType; callers need only the one test.
  return iuDiscipline.IsEmpty() ? nullptr : ZORTypeObject(iuDiscipline);
}

/// Empty for an application without a catalogue.
ZORUnicodeString ExtensionNameOf(const ZORUnicodeString& iuApplication)
{
  ZORUnicodeString uName;
  const ZOROmxQIPtr<ZORIYraAppTypes> qiTypes(ZORTypeObject(iuApplication));
  // The text is used only after success. For example, "ZORFluRaw" gives "PLM3DFluidicRaw".
  return qiTypes && SUCCEEDED(qiTypes->GetExtensionName(uName)) ? uName : ZORUnicodeString();
}

} // namespace

HRESULT ZOREYraObject::GetBaseType(ZORUnicodeString& ouBaseType)
{
  // Needed before the call below: an implementation such as ZOREFluRawBaseType refuses a text that
  // is not empty.
  ouBaseType.Clear();
  const ZORUnicodeString uDiscipline = ZORDisciplineOf(m_GetReference());
  if (const auto qiBaseType = BaseTypeOf(uDiscipline)) return qiBaseType->GetBaseType(ouBaseType);

  // Callers compare objects by this text in spite of the failure.
  ouBaseType = uDiscipline;
  return ZORError::GetReturn(ZORError::Neutral);
}

HRESULT ZOREYraObject::GetApplication(ZORUnicodeString& ouApplication)
{
  ouApplication.Clear();
  const auto qiBaseType = BaseTypeOf(ZORDisciplineOf(m_GetReference()));
  return qiBaseType ? qiBaseType->GetApplication(ouApplication) : ZORError::GetReturn(ZORError::Neutral);
}

HRESULT ZOREYraObject::HasAnyExtension(ZORBoolean& obHasExtension)
{
  return ZORYraExtServices::HasAnyExtension(m_GetReference(), obHasExtension);
}

HRESULT ZOREYraObject::GetAppType(ZORUnicodeString& ouAppType)
{
  ouAppType.Clear();
  const ZORBaseUnknown_var spReference = m_GetReference();
  const ZORUnicodeString uDiscipline = ZORDisciplineOf(spReference);
  if (uDiscipline.IsEmpty()) return ZORError::GetReturn(ZORError::Neutral);

  const auto qiBaseType = BaseTypeOf(uDiscipline);
  // E_NOINTERFACE marks a known discipline without a handler, while an empty discipline has
  // already returned the neutral error with no text.
  const HRESULT hr = qiBaseType ? qiBaseType->GetAppType(spReference, ouAppType) : E_NOINTERFACE;
  // Also with a failure: callers use the text.
  if (ouAppType.IsEmpty()) ouAppType = uDiscipline;
  return hr;
}

HRESULT ZOREYraObject::GetDiscipline(ZORUnicodeString& ouDiscipline)
{
  ouDiscipline.Clear();
  return ZORYraPLMServices::GetDiscipline(m_GetReference(), ouDiscipline);
}

HRESULT ZOREYraObject::QueryApplExtension(const ZORUnicodeString& iuApplication, const IID& iIID, void** oppInterface)
{
  if (!oppInterface) return E_INVALIDARG;
  *oppInterface = nullptr;
  const ZORBaseUnknown_var spReference = m_GetReference();
  if (iuApplication.IsEmpty()) return ZORYraExtServices::QueryApplExtension(spReference, {}, iIID, oppInterface);

  if (const ZORUnicodeString uName = ExtensionNameOf(iuApplication); !uName.IsEmpty()) {
    const HRESULT hr = ZORYraExtServices::QueryApplExtension(spReference, uName, iIID, oppInterface);
    // The pointer decides, not the result: without an interface the search goes on, and the result
    // of this first attempt is dropped.
    if (*oppInterface) return hr;
  }
  // Reached when the application has no catalogue name or its extension did not give the
  // interface.
  return ZORYraExtServices::QueryApplExtension(spReference, "PLMYraPhysical", iIID, oppInterface);
}

HRESULT ZOREYraObject::QueryInstanceApplExtension(const ZORUnicodeString& iuApplication, const IID& iIID,
                                                  void** oppInterface)
{
  if (!oppInterface) return E_INVALIDARG;
  *oppInterface = nullptr;
  // Only an occurrence leads to an instance here, so other extended objects, such as a plain
  // reference, get E_INVALIDARG.
  const ZORIPLMNavOccurrence_var spOccurrence(GetImpl());
  if (!spOccurrence || iuApplication.IsEmpty()) return E_INVALIDARG;

  ZOROmxSR<ZORIPLMNavInstance> srInstance;
  if (FAILED(spOccurrence->GetRelatedInstance(srInstance)) || !srInstance) return E_FAIL;
  const ZORUnicodeString uName = ExtensionNameOf(iuApplication);
  // Unlike QueryApplExtension, there is no second name to try, so an application without a
  // catalogue fails.
  if (uName.IsEmpty()) return E_FAIL;
  return ZORYraExtServices::QueryApplExtension(srInstance, uName, iIID, oppInterface);
}

HRESULT ZOREYraObject::GetMaturity(ZORUnicodeString& ouMaturity)
{
  ouMaturity.Clear();
  return ZORYraProdServices::GetMaturityOfPart(GetImpl(), ouMaturity);
}

ZORBaseUnknown_var ZOREYraObject::m_GetReference() const
{
  const ZORBaseUnknown_var spReference = ZORReferenceOf(GetImpl());
  // Falling back to the object itself lets the callers go on without a null test.
  return spReference ? spReference : ZORBaseUnknown_var(this);
}
