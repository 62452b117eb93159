#include "ZORSession.h"

#include "ZORDictionary.h"
#include "ZORFault.h"

#include <algorithm>

namespace {

/// Carries a session's stores. As the session's oldest object it also marks where its objects begin.
struct Stores : ZORBaseUnknown {};

ZORSession* pCurrent = nullptr;

} // namespace

ZORSession::ZORSession() : m_pOuter(std::exchange(pCurrent, this)), m_pStores(new Stores)
{
  ZORFault::Disarm();
}

ZORSession::~ZORSession()
{
  ZORFault::Disarm();
  Reload();

  const auto dropData = [](const ZORBaseUnknown& iObject) {
    // One at a time, since a destructor may use what is left, or add to it.
    while (iObject.m_pExtras && !iObject.m_pExtras->data.empty()) {
      const std::shared_ptr<void> pData = std::move(iObject.m_pExtras->data.back().second);
      iObject.m_pExtras->data.pop_back();
    }
  };
  dropData(*m_pStores);
  for (const ZORBaseUnknown_var& spObject : m_ListObjectsWithExtras()) dropData(*spObject);
  dropData(*m_pStores);

  m_pStores->Release();
  pCurrent = m_pOuter;
}

ZORSession& ZORSession::Current()
{
  return pCurrent ? *pCurrent : *new ZORSession;
}

void ZORSession::Reload()
{
  for (const ZORBaseUnknown_var& spObject : Current().m_ListObjectsWithExtras()) spObject->m_DropExtensions();
}

std::vector<std::string> ZORSession::ListLiveObjects()
{
  std::vector<std::string> names;
  const ZORBaseUnknown newest;
  for (const ZORBaseUnknown* pObject = newest.m_pPrevious; pObject; pObject = pObject->m_pPrevious) {
    if (typeid(*pObject) == typeid(Stores)) continue;
    const bool bUnnamed = pObject->GetMetaObject() == ZORBaseUnknown::MetaObject();
    names.emplace_back(bUnnamed ? typeid(*pObject).name() : pObject->IsA());
  }
  return names;
}

std::vector<ZORBaseUnknown_var> ZORSession::m_ListObjectsWithExtras() const
{
  // The session that a program gets on first use also adopts what was made before.
  const ZORBaseUnknown* pBound = m_pOuter ? m_pStores : nullptr;
  std::vector<ZORBaseUnknown_var> objects;
  const ZORBaseUnknown newest;
  for (const ZORBaseUnknown* pObject = newest.m_pPrevious; pObject != pBound; pObject = pObject->m_pPrevious)
    if (pObject->m_pExtras && pObject != m_pStores) objects.emplace_back(pObject);
  return objects;
}

std::vector<ZORBaseUnknown_var> ZORSession::m_ListObjects() const
{
  const ZORBaseUnknown* pBound = m_pOuter ? m_pStores : nullptr;
  std::vector<ZORBaseUnknown_var> objects;
  const ZORBaseUnknown newest;
  for (const ZORBaseUnknown* pObject = newest.m_pPrevious; pObject != pBound; pObject = pObject->m_pPrevious)
    if (!pObject->m_pExtended && pObject != m_pStores) objects.emplace_back(pObject);
  std::reverse(objects.begin(), objects.end());
  return objects;
}
