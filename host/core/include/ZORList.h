#pragma once

#include "ZORHandle.h"
#include "ZORUnicodeString.h"

#include <initializer_list>
#include <unordered_map>
#include <vector>

/// The platform's list. Positions count from 1, and one outside the list throws std::out_of_range.
/// Objects are searched by identity.
template <class T> class ZORList {
public:
  using value_type = T;
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;

  ZORList() = default;
  ZORList(std::initializer_list<T> iItems) : m_items(iItems) {}
  template <std::input_iterator Source> ZORList(Source iFirst, Source iLast) : m_items(iFirst, iLast) {}

  int Size() const { return static_cast<int>(m_items.size()); }
  bool IsEmpty() const { return m_items.empty(); }
  bool HasPosition(int iPosition) const { return iPosition >= 1 && iPosition <= Size(); }

  T& operator[](int iPosition) { return m_items.at(iPosition - 1); }
  const T& operator[](int iPosition) const { return m_items.at(iPosition - 1); }
  const T& First() const { return (*this)[1]; }
  const T& Last() const { return (*this)[Size()]; }

  /// The position of the first equal item, or 0. A scan: index the list if you search it in a loop.
  int Locate(const T& iItem) const
  {
    for (int i = 0; i < Size(); ++i)
      if (s_Same(m_items[i], iItem)) return i + 1;
    return 0;
  }

  void Append(T iItem) { m_items.push_back(std::move(iItem)); }
  template <class Range> void AppendAll(const Range& iItems) { m_items.insert(end(), iItems.begin(), iItems.end()); }
  /// The item takes that position, 1 to size + 1.
  void InsertAt(int iPosition, T iItem)
  {
    m_items.insert(iPosition == Size() + 1 ? end() : m_At(iPosition), std::move(iItem));
  }
  void RemovePosition(int iPosition) { m_items.erase(m_At(iPosition)); }
  /// Removes the first equal item; false when there is none.
  bool RemoveValue(const T& iItem)
  {
    const int position = Locate(iItem);
    if (position) RemovePosition(position);
    return position != 0;
  }
  /// Raw pointers are dropped without release.
  void RemoveAll() { m_items.clear(); }

  /// The list as an argument for whoever takes a `ZOROmxIter`.
  const ZORList& Iterator() const { return *this; }

  iterator begin() { return m_items.begin(); }
  iterator end() { return m_items.end(); }
  const_iterator begin() const { return m_items.begin(); }
  const_iterator end() const { return m_items.end(); }

  bool operator==(const ZORList& iOther) const { return m_items == iOther.m_items; }

private:
  iterator m_At(int iPosition) { return begin() + (&(*this)[iPosition] - m_items.data()); }

  static bool s_Same(const T& iFirst, const T& iSecond)
  {
    if constexpr (std::convertible_to<T, const ZORBaseUnknown*>)
      return ZORComCmp(iFirst, iSecond);
    else
      return iFirst == iSecond;
  }

  std::vector<T> m_items;
};

template <class T> using ZOROmxArray = ZORList<T>;
template <class T> using ZOROmxList = ZORList<ZOROmxSR<T>>;

using ZORListValZORUnicodeString = ZORList<ZORUnicodeString>;
using ZORListValZORString = ZORList<ZORString>;
using ZORListValZORBaseUnknown_var = ZORList<ZORBaseUnknown_var>;
using ZORListPtrZORBaseUnknown = ZORList<ZORBaseUnknown*>;
using ZORRawCollint = ZORList<int>;
using ZORRawColldouble = ZORList<double>;
using ZORRawCollPV = ZORList<void*>;

/// A pointer list that releases what is left in it. Pass it to outputs whose entries carry a reference each.
template <class T = ZORBaseUnknown> class ZOROwningList : public ZORList<T*> {
public:
  ZOROwningList() = default;
  ZOROwningList(const ZOROwningList&) = delete;
  ZOROwningList& operator=(const ZOROwningList&) = delete;
  ~ZOROwningList()
  {
    for (T* pObject : *this)
      if (pObject) pObject->Release();
  }
};

/// Appends the object, which may be null, with a new reference for the list's owner.
inline void ZORAppendRef(ZORListPtrZORBaseUnknown& iolObjects, const ZORBaseUnknown* ipObject)
{
  iolObjects.Append(ZORBaseUnknown_var(ipObject).Detach());
}

/// A pass over some objects, handed around by value. It holds them, so their source may change meanwhile.
template <class T> class ZOROmxIter : public ZOROmxList<T> {
public:
  using ZOROmxList<T>::ZOROmxList;
  ZOROmxIter() = default;
  template <class Item> ZOROmxIter(const ZORList<Item>& ilObjects) : ZOROmxList<T>(ilObjects.begin(), ilObjects.end())
  {}

  /// The next object, or null after the last.
  T* Next() { return m_position < this->Size() ? (*this)[++m_position].Get() : nullptr; }

private:
  int m_position = 0;
};

/// Objects in the order of their first addition, each once, found in constant time.
class ZOROmxBaseSet {
public:
  ZOROmxBaseSet() = default;
  template <class Item> explicit ZOROmxBaseSet(const ZORList<Item>& ilObjects)
  {
    for (const Item& object : ilObjects) Add(object);
  }

  /// False when the object was there already.
  bool Add(const ZORBaseUnknown* ipObject)
  {
    if (Locate(ipObject)) return false;
    m_objects.Append(ipObject);
    if (!m_positions.empty()) {
      m_positions.emplace(ZORIdentity(ipObject), Size());
    } else if (Size() > searchedUpTo) {
      for (int i = 1; i <= Size(); ++i) m_positions.emplace(ZORIdentity(m_objects[i]), i);
    }
    return true;
  }
  /// The object's position, or 0.
  int Locate(const ZORBaseUnknown* ipObject) const
  {
    const ZORBaseUnknown* pIdentity = ZORIdentity(ipObject);
    if (m_positions.empty()) {
      for (int i = 1; i <= Size(); ++i)
        if (ZORIdentity(m_objects[i]) == pIdentity) return i;
      return 0;
    }
    const auto found = m_positions.find(pIdentity);
    return found == m_positions.end() ? 0 : found->second;
  }
  bool Contains(const ZORBaseUnknown* ipObject) const { return Locate(ipObject) != 0; }
  int Size() const { return m_objects.Size(); }
  bool IsEmpty() const { return m_objects.IsEmpty(); }
  const ZORListValZORBaseUnknown_var& List() const { return m_objects; }
  auto begin() const { return m_objects.begin(); }
  auto end() const { return m_objects.end(); }

private:
  /// Most sets hold a few objects, which are searched faster than indexed, and without the index's memory.
  static constexpr int searchedUpTo = 8;

  ZORListValZORBaseUnknown_var m_objects;
  std::unordered_map<const ZORBaseUnknown*, int> m_positions; ///< empty while the set is searched
};
