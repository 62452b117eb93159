#pragma once

#include "ZORMetaClass.h"

#include <memory>
#include <type_traits>
#include <typeinfo>

class ZORStoredFact;

/// The reference-counted root of every object and interface. Derive from it virtually.
///
/// An object answers every interface that its C++ class derives from, and those that the dictionary registers for
/// its late type. Its extensions share its identity and its lifetime. A new object holds one reference.
/// Objects belong to one thread.
class ZOR_HOST_API ZORBaseUnknown {
public:
  ZORBaseUnknown();
  /// A copy is a new object: identity, references and extensions are not copied.
  ZORBaseUnknown(const ZORBaseUnknown&);
  ZORBaseUnknown& operator=(const ZORBaseUnknown&) { return *this; }
  virtual ~ZORBaseUnknown();

  static const ZORMetaClass* MetaObject();
  static const IID& ClassId() { return MetaObject()->GetClassId(); }

  /// Gives the interface or class of that identifier with one reference, or null and E_NOINTERFACE.
  HRESULT QueryInterface(const IID& iIID, void** oppInterface) const;
  HRESULT QueryInterface(const char* iName, void** oppInterface) const;
  /// Gives back the reference that `QueryInterface` gave, for a caller that knows the interface only by its identifier.
  void ReleaseInterface(const IID& iIID, const void* ipInterface) const;
  /// The query that handles use: the interface with one reference, or null.
  void* Query(const ZORMetaClass* ipWanted) const;

  virtual unsigned AddRef() const;
  virtual unsigned Release() const;

  virtual const ZORMetaClass* GetMetaObject() const;
  /// The name of this object's own class or late type. For an extension's object, ask `GetImpl()`.
  const char* IsA() const { return GetMetaObject()->IsA(); }
  bool IsAKindOf(std::string_view iName) const { return GetMetaObject()->IsAKindOf(iName); }

  /// The object itself, whichever of its interfaces or extensions is asked. Adds no reference.
  ZORBaseUnknown* GetImpl(int = 0) const { return m_pExtended ? m_pExtended : const_cast<ZORBaseUnknown*>(this); }
  /// True for an object that was deleted from its model. Handles on it stay safe; weak references read null.
  virtual bool IsNull() const;
  /// S_OK for the same object, E_FAIL for any other.
  HRESULT IsEqual(const ZORBaseUnknown* ipOther) const;

  /// Stored data that a higher layer keeps on this object: one `T`, made on first use, kept through a reload and for as
  /// long as the object lives, since the undo history may still write the stored facts that it declares. A `T` that is
  /// made from its owner gets this object, for those facts.
  template <class T> T& Data() const
  {
    if (T* pData = FindData<T>()) return *pData;
    if constexpr (std::is_constructible_v<T, const ZORBaseUnknown*>)
      return *static_cast<T*>(m_AddData(s_SlotOf<T>(), std::make_shared<T>(GetImpl())));
    else
      return *static_cast<T*>(m_AddData(s_SlotOf<T>(), std::make_shared<T>()));
  }
  template <class T> T* FindData() const { return static_cast<T*>(m_FindData(s_SlotOf<T>())); }

protected:
  /// Another object that is asked for whatever this one does not answer.
  virtual ZORBaseUnknown* GetDelegate() const { return nullptr; }

private:
  friend class ZORDictionary;
  friend class ZORModelDescription;
  friend class ZORSession;
  friend class ZORStoredFact;
  friend class ZORSysWeakRef;
  friend class ZORTieBase;
  struct Extras;
  struct Profile;

  template <class T> static int s_SlotOf()
  {
    static const int slot = s_SlotOf(typeid(T));
    return slot;
  }
  static int s_SlotOf(const std::type_info& iType);
  void* m_FindData(int iSlot) const;
  void* m_AddData(int iSlot, std::shared_ptr<void> ipData) const;

  Extras& m_Extras() const;
  void* m_Query(const ZORMetaClass* ipWanted, const void* ipCaller) const;
  void* m_Answer(const ZORMetaClass* ipWanted);
  void m_ReleaseLocally() const;
  void m_DropExtensions();

  mutable unsigned m_references = 1;
  ZORBaseUnknown* m_pExtended = nullptr;
  Profile* m_pProfile = nullptr;
  mutable std::unique_ptr<Extras> m_pExtras;
  mutable ZORStoredFact* m_pFacts = nullptr; ///< the newest of the stored facts that it owns
  ZORBaseUnknown* m_pPrevious = nullptr;     ///< all live objects form one list
  ZORBaseUnknown* m_pNext = nullptr;
};

using IUnknown = ZORBaseUnknown;

inline constexpr IID CLSID_ZORBaseUnknown = IID::OfName("ZORBaseUnknown");

/// The address that stands for an object in comparisons and as a hash key; null for null.
inline ZORBaseUnknown* ZORIdentity(const ZORBaseUnknown* ipObject)
{
  return ipObject ? ipObject->GetImpl() : nullptr;
}

/// True when both are the same object, through whichever interfaces, or both null.
inline bool ZORComCmp(const ZORBaseUnknown* ipFirst, const ZORBaseUnknown* ipSecond)
{
  return ZORIdentity(ipFirst) == ZORIdentity(ipSecond);
}

/// Opens the body of a host interface. It also lets handles query for a concrete host class.
#define ZOR_INTERFACE(Name) ZOR_DERIVED_INTERFACE(Name, ZORBaseUnknown)

#define ZOR_DERIVED_INTERFACE(Name, Base)                                                                              \
public:                                                                                                                \
  using Declared = Name;                                                                                               \
  static const ZORMetaClass* MetaObject()                                                                              \
  {                                                                                                                    \
    static const ZORMetaClass* const pMeta = vqy::internal::fct_InitMetaObjectItf(                                     \
        IID::OfName(#Name), Base::MetaObject(), #Name, "ZORHost", &vqy::internal::CastTo<Name>);                       \
    return pMeta;                                                                                                      \
  }                                                                                                                    \
  static const IID& ClassId()                                                                                          \
  {                                                                                                                    \
    return MetaObject()->GetClassId();                                                                                 \
  }                                                                                                                    \
  static const char* ClassName()                                                                                       \
  {                                                                                                                    \
    return #Name;                                                                                                      \
  }

/// Opens the body of an interface that a plug-in declares; its source file has ZOR_IMPLEMENT_INTERFACE.
#define ZOR_DECLARE_INTERFACE(Name)                                                                                    \
public:                                                                                                                \
  using Declared = Name;                                                                                               \
  static const ZORMetaClass* MetaObject();                                                                             \
  static const IID& ClassId();                                                                                         \
  static const char* ClassName()

/// Opens the body of a class with a metaclass; its source file has ZOR_IMPLEMENT_CLASS or ZOR_IMPLEMENT_EXTENSION.
#define ZOR_DECLARE_CLASS(Name)                                                                                        \
public:                                                                                                                \
  using Declared = Name;                                                                                               \
  static const ZORMetaClass* MetaObject();                                                                             \
  static const IID& ClassId()                                                                                          \
  {                                                                                                                    \
    return MetaObject()->GetClassId();                                                                                 \
  }                                                                                                                    \
  [[maybe_unused]] static ZORBaseUnknown* CreateItself();                                                              \
  const ZORMetaClass* GetMetaObject() const override                                                                   \
  {                                                                                                                    \
    return MetaObject();                                                                                               \
  }
