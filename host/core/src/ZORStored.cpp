#include "ZORStored.h"

ZORStoredFact::ZORStoredFact(const ZORBaseUnknown* ipOwner, const char* iName) : m_pOwner(ipOwner), m_name(iName)
{
  if (!m_pOwner) return;
  m_pNext = std::exchange(m_pOwner->m_pFacts, this);
}

ZORStoredFact::~ZORStoredFact()
{
  if (!m_pOwner) return;
  // Members go in the reverse order of their making, so the first place is nearly always this one's.
  for (ZORStoredFact** ppFact = &m_pOwner->m_pFacts; *ppFact; ppFact = &(*ppFact)->m_pNext)
    if (*ppFact == this) {
      *ppFact = m_pNext;
      return;
    }
}

void ZORStoredFact::m_Record(ZORUndoJournal::Step iUndo, ZORUndoJournal::Step iRedo) const
{
  const ZORBaseUnknown_var spOwner(m_pOwner);
  ZORUndoJournal::Record([spOwner, undo = std::move(iUndo)] { undo(); },
                         [spOwner, redo = std::move(iRedo)] { redo(); });
}
