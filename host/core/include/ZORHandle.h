#pragma once

#include "ZORBaseUnknown.h"

#include <concepts>
#include <utility>

/// A counted reference. Comparisons are by object identity.
template <class T> class ZOROmxSR {
public:
  ZOROmxSR() = default;
  ZOROmxSR(std::nullptr_t) {}
  ZOROmxSR(T* ipObject) : m_p(ipObject)
  {
    if (m_p) m_p->AddRef();
  }
  ZOROmxSR(const ZOROmxSR& iOther) : ZOROmxSR(iOther.m_p) {}
  ZOROmxSR(ZOROmxSR&& ioOther) noexcept : m_p(ioOther.Detach()) {}
  template <class U>
  requires std::convertible_to<U*, T*> ZOROmxSR(const ZOROmxSR<U>& iOther) : ZOROmxSR(static_cast<T*>(iOther.Get())) {}
  ~ZOROmxSR() { Reset(); }

  ZOROmxSR& operator=(ZOROmxSR iOther) noexcept
  {
    std::swap(m_p, iOther.m_p);
    return *this;
  }

  T* Get() const { return m_p; }
  /// The same as `Get`, under the name that some traced conditions quote.
  T* Ref() const { return m_p; }
  T* operator->() const { return m_p; }
  T& operator*() const { return *m_p; }
  operator T*() const { return m_p; }

  void Reset()
  {
    if (T* pObject = Detach()) pObject->Release();
  }
  /// Hands the reference over to whoever takes the pointer.
  [[nodiscard]] T* Detach() { return std::exchange(m_p, nullptr); }
  /// Empties the handle and lends it to a `T*&` output, whose reference it then owns.
  T*& Out()
  {
    Reset();
    return m_p;
  }
  /// The same for a `void**` output that is filled for the identifier of `T`.
  void** VoidOut() { return reinterpret_cast<void**>(&Out()); }

  template <class U> bool operator==(const ZOROmxSR<U>& iOther) const { return ZORComCmp(m_p, iOther.Get()); }
  template <class U> bool operator==(U* ipOther) const { return ZORComCmp(m_p, ipOther); }
  bool operator==(std::nullptr_t) const { return !m_p; }

private:
  T* m_p = nullptr;
};

/// Takes over the reference that the pointer carries.
template <class T> ZOROmxSR<T> ZORAdopt(T* ipObject)
{
  ZOROmxSR<T> srObject;
  srObject.Out() = ipObject;
  return srObject;
}

template <class T, class... Arguments> ZOROmxSR<T> ZORNew(Arguments&&... iArguments)
{
  return ZORAdopt(new T(std::forward<Arguments>(iArguments)...));
}

/// A counted reference obtained by querying any object for `T`: null when the object is null or does not answer.
template <class T> class ZOROmxQIPtr : public ZOROmxSR<T> {
public:
  ZOROmxQIPtr() = default;
  ZOROmxQIPtr(std::nullptr_t) {}
  template <class U> ZOROmxQIPtr(const ZOROmxSR<U>& iObject) : ZOROmxQIPtr(iObject.Get()) {}
  template <class U> ZOROmxQIPtr(const U* ipObject)
  {
    if (!ipObject) return;
    if constexpr (std::same_as<T, ZORBaseUnknown>) {
      static_cast<ZOROmxSR<T>&>(*this) = ipObject->GetImpl();
    } else if constexpr (std::convertible_to<U*, T*>) {
      static_cast<ZOROmxSR<T>&>(*this) = const_cast<U*>(ipObject);
    } else {
      static_assert(std::same_as<typename T::Declared, T>, "only a type with a metaclass of its own can be queried");
      this->Out() = static_cast<T*>(ipObject->Query(T::MetaObject()));
    }
  }
};

/// Typed handles are named after their interface: `using ZORIThing_var = ZOROmxQIPtr<ZORIThing>`.
using ZORBaseUnknown_var = ZOROmxQIPtr<ZORBaseUnknown>;

// clang-format off
#define NULL_var (static_cast<ZORBaseUnknown*>(nullptr))
// clang-format on

/// True when the object answers the interface.
template <class T> bool ZORAnswers(const ZORBaseUnknown* ipObject)
{
  return ZOROmxQIPtr<T>(ipObject).Get() != nullptr;
}

/// Fills an output for an identifier from an object that may be null (E_FAIL).
inline HRESULT ZORQuery(const ZORBaseUnknown* ipObject, const IID& iIID, void** oppInterface)
{
  if (!oppInterface) return E_INVALIDARG;
  *oppInterface = nullptr;
  return ipObject ? ipObject->QueryInterface(iIID, oppInterface) : E_FAIL;
}

/// A reference that does not keep its object alive.
class ZOR_HOST_API ZORSysWeakRef {
public:
  ZORSysWeakRef() = default;
  ZORSysWeakRef(const ZORBaseUnknown* ipObject);
  template <class U> ZORSysWeakRef(const ZOROmxSR<U>& iObject) : ZORSysWeakRef(iObject.Get()) {}

  /// True once an object was given, whether or not it still exists.
  explicit operator bool() const { return m_pTarget != nullptr; }

  /// The object; null when it is gone, or deleted from its model.
  ZORBaseUnknown_var GetComponent() const;
  template <class T> ZOROmxQIPtr<T> As() const { return GetComponent(); }
  /// The object while it exists, deleted or not, without a reference: for what the host keeps in step with a stored
  /// fact that names it, as a child filed under a father that undo may bring back. Null once it is gone.
  ZORBaseUnknown* Target() const { return m_pTarget ? *m_pTarget : nullptr; }

private:
  std::shared_ptr<ZORBaseUnknown*> m_pTarget;
};
