#include "ZORDictionary.h"

#include <cstring>
#include <typeindex>

// An object's count includes the references held through its attachments (extensions and forwarding objects). An
// attachment's own count is those references, plus one while its object lists it.

namespace {

/// The extension about to be constructed. The root is its first base, so the binding precedes every constructor body.
struct Binding {
  ZORBaseUnknown* pObject = nullptr;
  const ZORMetaClass* pClass = nullptr;
};

Binding pendingBinding;
ZORBaseUnknown* pNewestObject = nullptr;
/// Destructors that run in a reload get no new extension of any object, which would outlive the reload.
int reloadDepth = 0;
/// The count of an object under destruction, which a handle taken meanwhile cannot bring to zero again.
constexpr unsigned dyingReferences = 1U << 30;

/// Tells classes apart, and a class from its bases while they are constructed: the pointer to the virtual table.
const void* LayoutOf(const ZORBaseUnknown& iObject)
{
  const void* pLayout = nullptr;
  std::memcpy(&pLayout, static_cast<const void*>(&iObject), sizeof pLayout);
  return pLayout;
}

} // namespace

ZORBaseUnknown::ZORBaseUnknown() : m_pPrevious(pNewestObject)
{
  if (m_pPrevious) m_pPrevious->m_pNext = this;
  pNewestObject = this;

  const Binding binding = std::exchange(pendingBinding, {});
  m_pExtended = binding.pObject;
  if (m_pExtended) m_pExtended->m_Extras().attachments.push_back({binding.pClass, this});
}

ZORBaseUnknown::ZORBaseUnknown(const ZORBaseUnknown&) : ZORBaseUnknown() {}

ZORBaseUnknown::~ZORBaseUnknown()
{
  m_references = dyingReferences;
  if (m_pExtras && m_pExtras->pWeakTarget) *m_pExtras->pWeakTarget = nullptr;
  m_DropExtensions();
  m_pExtras.reset();

  if (m_pPrevious) m_pPrevious->m_pNext = m_pNext;
  (m_pNext ? m_pNext->m_pPrevious : pNewestObject) = m_pPrevious;
}

const ZORMetaClass* ZORBaseUnknown::MetaObject()
{
  static const ZORMetaClass* const pMeta = vqy::internal::fct_InitMetaObjectItf(
      CLSID_ZORBaseUnknown, nullptr, "ZORBaseUnknown", "ZORHost", &vqy::internal::CastTo<ZORBaseUnknown>);
  return pMeta;
}

const ZORMetaClass* ZORBaseUnknown::GetMetaObject() const
{
  return MetaObject();
}

bool ZORBaseUnknown::IsNull() const
{
  return m_pExtended && m_pExtended->IsNull();
}

HRESULT ZORBaseUnknown::IsEqual(const ZORBaseUnknown* ipOther) const
{
  return ZORComCmp(this, ipOther) ? S_OK : E_FAIL;
}

unsigned ZORBaseUnknown::AddRef() const
{
  ++m_references;
  return m_pExtended ? ++m_pExtended->m_references : m_references;
}

unsigned ZORBaseUnknown::Release() const
{
  const ZORBaseUnknown* pObject = GetImpl();
  if (pObject != this) m_ReleaseLocally();
  const unsigned remaining = pObject->m_references - 1;
  pObject->m_ReleaseLocally();
  return remaining;
}

void ZORBaseUnknown::m_ReleaseLocally() const
{
  if (--m_references) return;

  // Extensions go first, while the object that they extend is still whole.
  m_references = dyingReferences;
  if (m_pExtras && m_pExtras->pWeakTarget) *m_pExtras->pWeakTarget = nullptr;
  const_cast<ZORBaseUnknown*>(this)->m_DropExtensions();
  delete this;
}

void ZORBaseUnknown::m_DropExtensions()
{
  if (!m_pExtras) return;
  m_pExtras->faces.clear();
  const auto attachments = std::exchange(m_pExtras->attachments, {});
  const bool bReload = m_references < dyingReferences / 2;
  reloadDepth += bReload;
  m_pExtras->bDropping = true;
  for (auto attachment = attachments.rbegin(); attachment != attachments.rend(); ++attachment)
    attachment->pObject->m_ReleaseLocally();
  m_pExtras->bDropping = false;
  reloadDepth -= bReload;
}

HRESULT ZORBaseUnknown::QueryInterface(const IID& iIID, void** oppInterface) const
{
  if (!oppInterface) return E_INVALIDARG;
  const ZORMetaClass* pWanted = iIID == CLSID_ZORBaseUnknown ? MetaObject() : ZORDictionary::Get().Find(iIID);
  *oppInterface = pWanted ? m_Query(pWanted, __builtin_return_address(0)) : nullptr;
  return *oppInterface ? S_OK : E_NOINTERFACE;
}

HRESULT ZORBaseUnknown::QueryInterface(const char* iName, void** oppInterface) const
{
  if (!iName) return E_INVALIDARG;
  // The identifier of a plug-in's interface is unknown until its table has run.
  ZORDictionary::Get().RunNewModules();
  return QueryInterface(ZORDictionary::Get().Find(iName)->GetClassId(), oppInterface);
}

void ZORBaseUnknown::ReleaseInterface(const IID& iIID, const void* ipInterface) const
{
  const ZORMetaClass* pWanted = iIID == CLSID_ZORBaseUnknown ? MetaObject() : ZORDictionary::Get().Find(iIID);
  if (!pWanted || !ipInterface) return;
  for (ZORBaseUnknown* pObject = GetImpl(); pObject; pObject = ZORIdentity(pObject->GetDelegate())) {
    const ZORBaseUnknown* pHolder = pWanted->m_cast(pObject) == ipInterface ? pObject : nullptr;
    for (const Extras::Face& face : pObject->m_Extras().faces)
      if (face.pFace == ipInterface) pHolder = face.pObject;
    if (!pHolder) continue;
    pHolder->Release();
    return;
  }
}

void* ZORBaseUnknown::Query(const ZORMetaClass* ipWanted) const
{
  return m_Query(ipWanted, __builtin_return_address(0));
}

void* ZORBaseUnknown::m_Query(const ZORMetaClass* ipWanted, const void* ipCaller) const
{
  if (zorQueryFaultArmed && ZORIsQueryRefused(ipWanted, ipCaller)) return nullptr;
  for (ZORBaseUnknown* pObject = GetImpl(); pObject; pObject = ZORIdentity(pObject->GetDelegate()))
    if (void* pFace = pObject->m_Answer(ipWanted)) return pFace;
  return nullptr;
}

void* ZORBaseUnknown::m_Answer(const ZORMetaClass* ipWanted)
{
  const ZORMetaClass* pLateType = GetMetaObject();
  if (!m_pProfile || m_pProfile->pLayout != LayoutOf(*this) || m_pProfile->pLateType != pLateType)
    m_pProfile = ZORDictionary::Get().ProfileOf(LayoutOf(*this), pLateType);

  std::vector<ZORQueryResolution>& resolutions = m_pProfile->resolutions;
  const std::size_t index = ipWanted->m_index;
  if (index >= resolutions.size() || resolutions[index].way == ZORQueryResolution::Unknown) {
    const ZORQueryResolution found = ZORDictionary::Get().Resolve(*this, ipWanted);
    if (index >= resolutions.size()) resolutions.resize(index + 1);
    resolutions[index] = found;
  }

  // A copy, because a condition may query and so grow the table.
  const ZORQueryResolution resolution = resolutions[index];
  if (resolution.way == ZORQueryResolution::Refused) return nullptr;
  if (resolution.pConditions)
    for (const ZORConditionFunction condition : *resolution.pConditions)
      if (!condition(this, ipWanted->GetClassId())) return nullptr;

  if (resolution.way == ZORQueryResolution::Native) {
    AddRef();
    return reinterpret_cast<char*>(this) + resolution.offset;
  }
  for (const Extras::Face& face : m_Extras().faces) {
    if (face.pInterface != ipWanted || face.create != resolution.create) continue;
    face.pObject->AddRef();
    return face.pFace;
  }

  ZOROmxSR<IUnknown> srAttachment = ZORAdopt(resolution.create(this, nullptr));
  void* pFace = srAttachment ? ipWanted->m_cast(srAttachment) : nullptr;
  if (pFace) m_pExtras->faces.push_back({ipWanted, resolution.create, srAttachment.Detach(), pFace});
  return pFace;
}

ZORBaseUnknown::Extras& ZORBaseUnknown::m_Extras() const
{
  if (!m_pExtras) m_pExtras = std::make_unique<Extras>();
  return *m_pExtras;
}

int ZORBaseUnknown::s_SlotOf(const std::type_info& iType)
{
  static auto* const pSlots = new std::unordered_map<std::type_index, int>;
  const vqy::internal::om_guard guard;
  return pSlots->try_emplace(iType, static_cast<int>(pSlots->size())).first->second;
}

void* ZORBaseUnknown::m_FindData(int iSlot) const
{
  if (const Extras* pExtras = GetImpl()->m_pExtras.get())
    for (const auto& [slot, pData] : pExtras->data)
      if (slot == iSlot) return pData.get();
  return nullptr;
}

void* ZORBaseUnknown::m_AddData(int iSlot, std::shared_ptr<void> ipData) const
{
  return GetImpl()->m_Extras().data.emplace_back(iSlot, std::move(ipData)).second.get();
}

ZORBaseUnknown* ZORDictionary::Attach(ZORBaseUnknown& ioObject, const ZORMetaClass* ipClass, ZORCreationHook iHook)
{
  ZORBaseUnknown::Extras& extras = ioObject.m_Extras();
  for (const auto& attachment : extras.attachments)
    if (attachment.pClass == ipClass) return attachment.pObject;
  if (reloadDepth || extras.bDropping) return nullptr;

  pendingBinding = {&ioObject, ipClass};
  try {
    ZORBaseUnknown* pAttachment = iHook();
    pendingBinding = {};
    return pAttachment;
  } catch (...) {
    pendingBinding = {};
    extras.faces.clear();
    std::erase_if(extras.attachments, [&](const auto& iAttachment) { return iAttachment.pClass == ipClass; });
    throw;
  }
}

void ZORDictionary::Forward(ZORTieBase& ioTie, ZORBaseUnknown& ioTarget)
{
  if (ioTie.m_pTarget) return;
  ioTie.m_pTarget = &ioTarget;
  ++ioTarget.m_references;
}

ZORSysWeakRef::ZORSysWeakRef(const ZORBaseUnknown* ipObject)
{
  if (!ipObject) return;
  ZORBaseUnknown* pObject = ipObject->GetImpl();
  if (pObject->m_references >= dyingReferences / 2) {
    m_pTarget = std::make_shared<ZORBaseUnknown*>(nullptr);
    return;
  }
  std::shared_ptr<ZORBaseUnknown*>& pTarget = pObject->m_Extras().pWeakTarget;
  if (!pTarget) pTarget = std::make_shared<ZORBaseUnknown*>(pObject);
  m_pTarget = pTarget;
}

ZORBaseUnknown_var ZORSysWeakRef::GetComponent() const
{
  const ZORBaseUnknown* pObject = m_pTarget ? *m_pTarget : nullptr;
  return pObject && !pObject->IsNull() ? pObject : nullptr;
}
