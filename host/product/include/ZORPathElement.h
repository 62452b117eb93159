#pragma once

#include "ZORList.h"

#include <algorithm>

/// A selected path of objects, from the root down to the object that was picked. A search runs upwards from the
/// current element, which is the leaf at first.
class ZOR_HOST_API ZORPathElement : public ZORBaseUnknown {
public:
  ZORPathElement() = default;
  explicit ZORPathElement(ZORListValZORBaseUnknown_var ilObjects)
      : m_lObjects(std::move(ilObjects)), m_current(m_lObjects.Size())
  {}

  /// Makes the leaf the current element.
  void InitToLeafElement() { m_current = m_lObjects.Size(); }
  /// The nearest object at or above the current element that answers the interface, which becomes the current one;
  /// null when there is none.
  template <class T> ZOROmxQIPtr<T> SearchObject()
  {
    for (int i = std::min(m_current, m_lObjects.Size()); i >= 1; --i)
      if (ZOROmxQIPtr<T> qiFound(m_lObjects[i]); qiFound) {
        m_current = i;
        return qiFound;
      }
    return nullptr;
  }

private:
  ZORListValZORBaseUnknown_var m_lObjects;
  int m_current = 0;
};
