/*
 * Passes classes, conditions, factories, late-type parents and modules on to the dictionary, and
 * uses its `Attach` to give an object an extension or a tie. A tie needs its target attached
 * first, because calls are then forwarded to that target. A library that cannot be loaded is
 * reported through a `ZORError` made from the loader's text.
 */
#include "ZORDictionary.h"
#include "ZORError.h"
#include "ZORMsgCatalog.h"

#include <dlfcn.h>

namespace {

/// The loader's reason.
const ZORMsgKey<1> loadError{"ZORObjectModeler", "LoadError", "The library could not be loaded: /p1"};

} // namespace

bool ZORFillDictionary::Register(const ZORMetaClass* ipClass, const ZORMetaClass* ipInterface,
                                 ZORCreationFunction iCreate, ZORConditionFunction iCondition)
{
  // A null condition is no failure: the class is then entered without one.
  if (!ipClass || !ipInterface || !iCreate) return false;
  ZORDictionary::Get().AddClass(ipClass, ipInterface, iCreate);
  // The condition is entered for the types that the class extends, not for the class itself.
  if (iCondition)
    for (const ZORMetaClass* pType : ipClass->GetExtendedTypes())
      ZORDictionary::Get().AddCondition(pType, ipInterface, iCondition);
  return true;
}

bool ZORFillDictionary::Register(const IID& iIID, const ZORMetaClass* ipInterface)
{
  // Building the metaclass has entered it under its identifier.
  return ipInterface && ZORDictionary::Get().Find(iIID) == ipInterface;
}

bool ZORFillDictionary::Register(const char* iLateType, const char* iInterface, ZORConditionFunction iCondition)
{
  if (!iLateType || !iInterface || !iCondition) return false;
  ZORDictionary& dictionary = ZORDictionary::Get();
  dictionary.AddCondition(dictionary.Find(iLateType), dictionary.Find(iInterface), iCondition);
  return true;
}

bool ZORFillDictionary::RegisterFunctionCreation(const char* iName, ZORCreationHook iFactory)
{
  if (!iName || !iFactory) return false;
  ZORDictionary::Get().AddFactory(iName, iFactory);
  return true;
}

bool ZORFillDictionary::RegisterLateType(std::string_view iLateType, std::initializer_list<std::string_view> iParents)
{
  for (const std::string_view parent : iParents) ZORDictionary::Get().AddParent(iLateType, parent);
  return true;
}

ZOROMModule::ZOROMModule(const ZOROMModuleInfo& iInfo) : m_info(iInfo)
{
  ZORDictionary::Get().AddModule(*this);
}

HRESULT ZORLoadLibrary(const char* iPath)
{
  if (!iPath || !*iPath) return E_INVALIDARG;
  // RTLD_NODELETE keeps the library mapped even if it is closed, so function pointers registered
  // from it do not dangle.
  if (dlopen(iPath, RTLD_LAZY | RTLD_NODELETE)) return S_OK;

  // `dlerror` clears the message as it returns it, so it is read once, before another dl call can
  // replace it.
  const ZORError error(loadError, {dlerror()});
  return ZORError::GetReturn(ZORError::Failure, &error);
}

IUnknown* ToCreateBOA(ZORBaseUnknown* ipObject, ZORBaseUnknown* ipOuter, const ZORMetaClass* ipClass, const IID& iIID,
                      ZORCreationHook iHook)
{
  // With an outer object given, the extension goes to the outer's identity and not to that of
  // `ipObject`.
  ZORBaseUnknown* pObject = ZORIdentity(ipOuter ? ipOuter : ipObject);
  // An identifier that the dictionary does not know ends the call before anything is attached.
  if (!pObject || !ZORDictionary::Get().Find(iIID)) return nullptr;
  return ZOROmxSR<IUnknown>(ZORDictionary::Attach(*pObject, ipClass, iHook)).Detach();
}

IUnknown* Tie_Construct(ZORBaseUnknown* ipObject, const ZORMetaClass* ipTie, ZORCreationHook iTieHook,
                        const ZORMetaClass* ipClass, ZORCreationHook iClassHook)
{
  ZORBaseUnknown* pTarget = ipObject ? ZORDictionary::Attach(*ipObject->GetImpl(), ipClass, iClassHook) : nullptr;
  if (!pTarget) return nullptr;

  ZOROmxSR<IUnknown> srTie = ZORDictionary::Attach(*ipObject->GetImpl(), ipTie, iTieHook);
  // The cast is to a reference, so a tie class not derived from `ZORTieBase` throws std::bad_cast
  // here.
  if (srTie) ZORDictionary::Forward(dynamic_cast<ZORTieBase&>(*srTie), *pTarget);
  return srTie.Detach();
}

ZORTieBase::~ZORTieBase()
{
  if (m_pTarget) m_pTarget->m_ReleaseLocally();
}
