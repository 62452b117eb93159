#pragma once

#include "ZORBaseUnknown.h"

#include <cstddef>
#include <cstring>
#include <limits>
#include <unordered_map>

/// The object as a `T`, or null: the `dynamic_cast` of its root, kept per class. A cast that fails walks the whole of
/// a deep class, and conditions ask one of every occurrence at every query; yet the answer is the same for every
/// object of one class, as a distance from the root. The root's virtual table tells classes apart, and bases while
/// they are built. Adds no reference.
template <class T> T* ZORLayoutCast(const ZORBaseUnknown* ipObject)
{
  constexpr std::ptrdiff_t notOne = std::numeric_limits<std::ptrdiff_t>::min();
  thread_local std::unordered_map<const void*, std::ptrdiff_t> distances;
  ZORBaseUnknown* pRoot = ZORIdentity(ipObject);
  if (!pRoot) return nullptr;
  const void* pLayout = nullptr;
  std::memcpy(&pLayout, static_cast<const void*>(pRoot), sizeof pLayout);
  const auto [found, bNew] = distances.try_emplace(pLayout, notOne);
  if (bNew)
    if (const T* pCast = dynamic_cast<const T*>(pRoot))
      found->second = reinterpret_cast<const char*>(pCast) - reinterpret_cast<const char*>(pRoot);
  return found->second == notOne ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(pRoot) + found->second);
}
