#pragma once

#include "ZORStored.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

/// The place of each object of a stored list of distinct objects, found in constant time on average.
///
/// It is derived from the list, never described, and kept in step by the list's own writes: each of them, and each
/// replay of one, calls `Changed` from its `changed` hook. A change at the end costs nothing more; one in the middle
/// leaves the places after it to be counted again, once, by the next lookup that needs one of them. Built by the first
/// lookup. Its keys are the objects that the list holds, which it only compares.
template <class T> class ZORPlaceIndex {
public:
  explicit ZORPlaceIndex(const ZORStoredList<T>& iList) : m_list(iList) {}
  ZORPlaceIndex(const ZORPlaceIndex&) = delete;
  ZORPlaceIndex& operator=(const ZORPlaceIndex&) = delete;

  /// The place of the object in the list, or SIZE_MAX when it is not there.
  std::size_t Find(const ZORBaseUnknown* ipObject) const
  {
    const ZORBaseUnknown* pKey = ZORIdentity(ipObject);
    if (!m_pIndex) m_pIndex = std::make_unique<Index>();
    auto& [places, valid] = *m_pIndex;
    if (const auto found = places.find(pKey); found != places.end() && found->second < valid)
      if (m_KeyAt(found->second) == pKey) return found->second;
    for (; valid < m_list.size(); ++valid) places[m_KeyAt(valid)] = valid;
    const auto found = places.find(pKey);
    return found == places.end() ? SIZE_MAX : found->second;
  }

  /// Follows the insertion or the erasure of the object at a place, or the replay of either.
  void Changed(const ZORBaseUnknown* ipObject, std::size_t iAt) const
  {
    if (!m_pIndex) return;
    auto& [places, valid] = *m_pIndex;
    const ZORBaseUnknown* pKey = ZORIdentity(ipObject);
    // The places before it stay right; those after it moved.
    valid = std::min(valid, iAt);
    if (iAt >= m_list.size() || m_KeyAt(iAt) != pKey) {
      places.erase(pKey);
      return;
    }
    places[pKey] = iAt;
    if (valid == iAt) ++valid;
  }

private:
  struct Index {
    std::unordered_map<const ZORBaseUnknown*, std::size_t> places;
    std::size_t valid = 0; ///< every object before that place has its right place here
  };

  const ZORBaseUnknown* m_KeyAt(std::size_t iAt) const { return ZORIdentity(m_list[iAt].Get()); }

  const ZORStoredList<T>& m_list;
  mutable std::unique_ptr<Index> m_pIndex; ///< made by the first lookup: most lists are never searched
};
