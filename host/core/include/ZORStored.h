#pragma once

#include "ZORModelDescription.h"
#include "ZORUndo.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

/// One stored fact of an object: the one declaration through which it is written, journalled and described.
///
/// A fact belongs to the object given when it is made, as a member of it or of data kept on it, and shows under its
/// name in that object's entry of the model's description while it holds anything but its type's empty value. Every
/// write records its undo before it changes anything and advances the session's change counter; a replay writes by
/// place and runs the write's `iChanged` again, so that what a store keeps in step with it follows undo too.
class ZOR_HOST_API ZORStoredFact {
public:
  ZORStoredFact(const ZORStoredFact&) = delete;
  ZORStoredFact& operator=(const ZORStoredFact&) = delete;

  const char* Name() const { return m_name; }
  const ZORBaseUnknown* Owner() const { return m_pOwner; }
  /// Writes the value after the name on a line of the owner's entry; nothing while the fact holds its empty value.
  virtual void Describe(ZORModelDescription::Writer& ioWriter) const = 0;

protected:
  ZORStoredFact(const ZORBaseUnknown* ipOwner, const char* iName);
  virtual ~ZORStoredFact();

  /// Records a change about to be made, holding the owner for as long as the steps live. Recording may throw; the
  /// write that follows may not, so that no change is ever left without its undo.
  void m_Record(ZORUndoJournal::Step iUndo, ZORUndoJournal::Step iRedo) const;

private:
  friend class ZORModelDescription;
  const ZORBaseUnknown* m_pOwner;
  const char* m_name;
  ZORStoredFact* m_pNext = nullptr; ///< the owner's facts form one list, newest first
};

/// No work after a write.
struct ZORNoChange {
  void operator()() const {}
};

/// A stored field: `ZORStored<double> m_offset{this, "offset"};`. Read it as a `const T&`; write it with `Set`.
template <class T> class ZORStored final : public ZORStoredFact {
public:
  ZORStored(const ZORBaseUnknown* ipOwner, const char* iName, T iValue = T())
      : ZORStoredFact(ipOwner, iName), m_value(std::move(iValue))
  {}
  /// The same fact of a copy of the owner, with the original's value.
  ZORStored(const ZORBaseUnknown* ipOwner, const ZORStored& iOriginal)
      : ZORStoredFact(ipOwner, iOriginal.Name()), m_value(iOriginal.m_value)
  {}

  const T& Get() const { return m_value; }
  operator const T&() const { return m_value; }
  const T& operator*() const { return m_value; }
  const T* operator->() const { return &m_value; }

  /// Writes a new value. `iChanged` runs after the write and after each replay of it.
  template <class Changed = ZORNoChange> void Set(T iValue, Changed iChanged = {})
  {
    if (ZORUndoJournal::IsRecording()) {
      const auto write = [this, iChanged](const T& iState) {
        return [this, iChanged, state = iState] {
          m_value = state;
          ZORUndoJournal::NoteChange();
          iChanged();
        };
      };
      m_Record(write(m_value), write(iValue));
    }
    m_value = std::move(iValue);
    ZORUndoJournal::NoteChange();
    iChanged();
  }

  /// Changes a copy of the value and writes it back.
  template <class Edit, class Changed = ZORNoChange> void Modify(Edit iEdit, Changed iChanged = {})
  {
    T value = m_value;
    iEdit(value);
    Set(std::move(value), iChanged);
  }

  void Describe(ZORModelDescription::Writer& ioWriter) const override
  {
    if (!ZORModelDescription::IsEmptyValue(m_value)) ioWriter.Fact(Name()) << ioWriter.Value(m_value);
  }

private:
  T m_value;
};

/// A stored list: `ZORStoredList<ZORSysWeakRef> m_ports{this, "ports"};`. Each change is one insertion or erasure at a
/// place, and its replay works at that place, so that equal neighbours are never confused.
template <class T> class ZORStoredList final : public ZORStoredFact {
public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;

  ZORStoredList(const ZORBaseUnknown* ipOwner, const char* iName) : ZORStoredFact(ipOwner, iName) {}
  /// A list that its owner starts with: no write, so nothing to undo.
  ZORStoredList(const ZORBaseUnknown* ipOwner, const char* iName, std::vector<T> ilItems)
      : ZORStoredFact(ipOwner, iName), m_items(std::move(ilItems))
  {}
  ZORStoredList(const ZORBaseUnknown* ipOwner, const ZORStoredList& iOriginal)
      : ZORStoredFact(ipOwner, iOriginal.Name()), m_items(iOriginal.m_items)
  {}

  const std::vector<T>& Get() const { return m_items; }
  operator const std::vector<T>&() const { return m_items; }
  std::size_t size() const { return m_items.size(); }
  bool empty() const { return m_items.empty(); }
  const_iterator begin() const { return m_items.begin(); }
  const_iterator end() const { return m_items.end(); }
  const T& operator[](std::size_t iAt) const { return m_items[iAt]; }
  const T& front() const { return m_items.front(); }
  const T& back() const { return m_items.back(); }
  /// The place of the first element equal to the value, or `size()`.
  template <class U> std::size_t Find(const U& iValue) const
  {
    std::size_t at = 0;
    while (at < m_items.size() && !(m_items[at] == iValue)) ++at;
    return at;
  }

  /// Inserts at a place, at the end by default or beyond it.
  template <class Changed = ZORNoChange> void Insert(T iValue, std::size_t iAt = SIZE_MAX, Changed iChanged = {})
  {
    iAt = std::min(iAt, m_items.size());
    const std::size_t before = m_items.size();
    // Room for one more, growing as the vector would, before the change is recorded: growing may throw, and a change
    // recorded but never made would be made by its redo.
    if (m_items.capacity() == before) m_items.reserve(std::max<std::size_t>(2 * before, 4));
    if (ZORUndoJournal::IsRecording())
      m_Record([this, iAt, before, iChanged] { m_Take(iAt, before + 1, iChanged); },
               [this, iAt, before, iChanged, value = iValue] { m_Give(iAt, before, value, iChanged); });
    m_Give(iAt, before, std::move(iValue), iChanged);
  }
  template <class Changed = ZORNoChange> void PushBack(T iValue, Changed iChanged = {})
  {
    Insert(std::move(iValue), SIZE_MAX, iChanged);
  }

  /// Erases the element at a place; false, and no change, beyond the end.
  template <class Changed = ZORNoChange> bool Erase(std::size_t iAt, Changed iChanged = {})
  {
    const std::size_t before = m_items.size();
    if (iAt >= before) return false;
    if (ZORUndoJournal::IsRecording())
      m_Record([this, iAt, before, iChanged, value = m_items[iAt]] { m_Give(iAt, before - 1, value, iChanged); },
               [this, iAt, before, iChanged] { m_Take(iAt, before, iChanged); });
    m_Take(iAt, before, iChanged);
    return true;
  }

  /// Replaces the element at a place; false, and no change, beyond the end.
  template <class Changed = ZORNoChange> bool Replace(std::size_t iAt, T iValue, Changed iChanged = {})
  {
    if (iAt >= m_items.size()) return false;
    if (ZORUndoJournal::IsRecording()) {
      const auto write = [this, iAt, iChanged](const T& iState) {
        return [this, iAt, iChanged, state = iState] {
          if (iAt >= m_items.size()) return;
          m_items[iAt] = state;
          ZORUndoJournal::NoteChange();
          iChanged();
        };
      };
      m_Record(write(m_items[iAt]), write(iValue));
    }
    m_items[iAt] = std::move(iValue);
    ZORUndoJournal::NoteChange();
    iChanged();
    return true;
  }

  /// Replaces the whole content, as one change.
  template <class Changed = ZORNoChange> void Assign(std::vector<T> ilItems, Changed iChanged = {})
  {
    if (ZORUndoJournal::IsRecording()) {
      const auto write = [this, iChanged](const std::vector<T>& iState) {
        return [this, iChanged, state = iState] {
          m_items = state;
          ZORUndoJournal::NoteChange();
          iChanged();
        };
      };
      m_Record(write(m_items), write(ilItems));
    }
    m_items = std::move(ilItems);
    ZORUndoJournal::NoteChange();
    iChanged();
  }

  void Describe(ZORModelDescription::Writer& ioWriter) const override
  {
    if (!m_items.empty()) ioWriter.Fact(Name()) << ioWriter.Value(m_items);
  }

private:
  /// A replay applies only to the list in the state that the change left or found, so that playing it twice changes
  /// nothing more.
  template <class Changed> void m_Give(std::size_t iAt, std::size_t iSizeBefore, T iValue, const Changed& iChanged)
  {
    if (m_items.size() != iSizeBefore || iAt > m_items.size()) return;
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(iAt), std::move(iValue));
    ZORUndoJournal::NoteChange();
    iChanged();
  }
  template <class Changed> void m_Take(std::size_t iAt, std::size_t iSizeBefore, const Changed& iChanged)
  {
    if (m_items.size() != iSizeBefore || iAt >= m_items.size()) return;
    m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(iAt));
    ZORUndoJournal::NoteChange();
    iChanged();
  }

  std::vector<T> m_items;
};
