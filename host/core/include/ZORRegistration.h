#pragma once

#include "ZORHandle.h"

#include <initializer_list>

using ZORCreationHook = ZORBaseUnknown* (*)();
/// Gives the interface of an object with one reference.
using ZORCreationFunction = IUnknown* (*)(ZORBaseUnknown* ipObject, ZORBaseUnknown* ipOuter);
/// Non-zero when the object is to answer the interface.
using ZORConditionFunction = int (*)(ZORBaseUnknown* ipObject, const IID& iIID);

/// Fills the dictionary, which is process-wide like the code that it describes.
///
/// A query takes the class registered on the nearest type of the object's lineage, provided that every condition
/// registered for the interface along that lineage holds.
class ZOR_HOST_API ZORFillDictionary {
public:
  /// Binds an interface to a class, for all the late types that the class extends.
  static bool Register(const ZORMetaClass* ipClass, const ZORMetaClass* ipInterface, ZORCreationFunction iCreate,
                       ZORConditionFunction iCondition = nullptr);
  /// Declares an interface.
  static bool Register(const IID& iIID, const ZORMetaClass* ipInterface);
  /// Lets objects of a late type answer an interface only when they pass the condition.
  static bool Register(const char* iLateType, const char* iInterface, ZORConditionFunction iCondition);
  static bool RegisterFunctionCreation(const char* iName, ZORCreationHook iFactory);
  /// Makes a late type inherit the extensions of others, nearest first. Declaring a parent again changes nothing.
  static bool RegisterLateType(std::string_view iLateType, std::initializer_list<std::string_view> iParents);
};

class ZOROMModule;
using ZORRegistrationFunction = ZOROMModule* (*)();

/// A plug-in's table: its registration functions, from the first to one past the last.
struct ZOROMModuleInfo {
  const ZORRegistrationFunction* pFirst;
  const ZORRegistrationFunction* pEnd;
};

/// A plug-in's presence in the object modeler, which runs the plug-in's table before the next look-up.
class ZOR_HOST_API ZOROMModule {
public:
  explicit ZOROMModule(const ZOROMModuleInfo& iInfo);
  const ZOROMModuleInfo& GetInfo() const { return m_info; }

private:
  ZOROMModuleInfo m_info;
};

/// Loads a plug-in for the rest of the process. On failure the session's last error says why.
ZOR_HOST_API HRESULT ZORLoadLibrary(const char* iPath);

/// The object's extension of that class, made at the first call, as the interface asked. It is bound to the object
/// before its constructor runs.
ZOR_HOST_API IUnknown* ToCreateBOA(ZORBaseUnknown* ipObject, ZORBaseUnknown* ipOuter, const ZORMetaClass* ipClass,
                                   const IID& iIID, ZORCreationHook iHook);
/// The same for a forwarding object, together with the extension that it forwards to.
ZOR_HOST_API IUnknown* Tie_Construct(ZORBaseUnknown* ipObject, const ZORMetaClass* ipTie, ZORCreationHook iTieHook,
                                     const ZORMetaClass* ipClass, ZORCreationHook iClassHook);

/// What every forwarding object holds, whatever its interface: the extension that it forwards to.
class ZOR_HOST_API ZORTieBase : public virtual ZORBaseUnknown {
public:
  ~ZORTieBase() override;

protected:
  ZORBaseUnknown* m_pTarget = nullptr;

private:
  friend class ZORDictionary;
};

/// The base of forwarding objects. For an interface `ZORIThing`, derive `template <class Class> class TIEZORIThing`
/// from it and forward each operation to `Target()`.
template <class Itf, class Class> class ZORTie : public Itf, public ZORTieBase {
public:
  static const ZORMetaClass* MetaObject()
  {
    static const ZORMetaClass* const pMeta = vqy::internal::Tie_InitMetaObject(Itf::MetaObject(), Class::MetaObject());
    return pMeta;
  }
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }

protected:
  Class& Target() const { return dynamic_cast<Class&>(*m_pTarget); }
};

namespace vqy::internal {

ZOR_HOST_API const ZORMetaClass* BuildMetaObject(const char* iName, ENUMTypeOfClass iKind, const ZORMetaClass* ipBase,
                                                 std::initializer_list<const char*> iLateTypes, const char* iLibrary,
                                                 std::size_t iSize, ZORMetaClass::Cast iCast);

template <class T> ZORBaseUnknown* Create()
{
  return new T;
}

template <class Itf, class Class> IUnknown* CreateDirect(ZORBaseUnknown* ipObject, ZORBaseUnknown* ipOuter)
{
  static_assert(std::derived_from<Class, Itf>, "a class that does not derive from its interface needs a TIE");
  return ToCreateBOA(ipObject, ipOuter, Class::MetaObject(), Itf::ClassId(), &Class::CreateItself);
}

} // namespace vqy::internal

// Metaclasses. The build names each library in ZOR_LIBRARY_NAME.

#define ZOR_IMPLEMENT_METACLASS(Class, Base, Kind, ...)                                                                \
  const ZORMetaClass* Class::MetaObject()                                                                              \
  {                                                                                                                    \
    static const ZORMetaClass* const pMeta =                                                                           \
        vqy::internal::BuildMetaObject(#Class, Kind, Base::MetaObject(), {__VA_ARGS__}, ZOR_LIBRARY_NAME,              \
                                       sizeof(Class), &vqy::internal::CastTo<Class>);                                  \
    return pMeta;                                                                                                      \
  }

/// A class whose objects are made by name or with new: its creation hook gives null.
#define ZOR_IMPLEMENT_CLASS(Class, Base)                                                                               \
  ZORBaseUnknown* Class::CreateItself()                                                                                \
  {                                                                                                                    \
    return nullptr;                                                                                                    \
  }                                                                                                                    \
  ZOR_IMPLEMENT_METACLASS(Class, Base, Implementation, "ZORNull")

/// A class that extends the objects of the listed late types.
#define ZOR_IMPLEMENT_EXTENSION(Class, Base, Kind, ...)                                                                \
  ZORBaseUnknown* Class::CreateItself()                                                                                \
  {                                                                                                                    \
    return new Class;                                                                                                  \
  }                                                                                                                    \
  ZOR_IMPLEMENT_METACLASS(Class, Base, Kind, __VA_ARGS__)

// Registration at load, for libraries without a table of their own: the host and its clients.

#define ZOR_JOIN_EXPANDED(First, Second) First##Second
#define ZOR_JOIN(First, Second) ZOR_JOIN_EXPANDED(First, Second)
#define ZOR_AT_LOAD(...) [[maybe_unused]] static const bool ZOR_JOIN(zorRegistered, __COUNTER__) = (__VA_ARGS__)

#define ZOR_REGISTER_INTERFACE(Itf, Class)                                                                             \
  ZOR_AT_LOAD(                                                                                                         \
      ZORFillDictionary::Register(Class::MetaObject(), Itf::MetaObject(), &vqy::internal::CreateDirect<Itf, Class>))

/// The usual case in one line: a class that answers one interface on the listed late types.
#define ZOR_REGISTER_EXTENSION(Class, Itf, ...)                                                                        \
  ZOR_IMPLEMENT_EXTENSION(Class, Itf, CodeExtension, __VA_ARGS__)                                                      \
  ZOR_REGISTER_INTERFACE(Itf, Class)

#define ZOR_REGISTER_CONDITION(LateType, Itf, Condition)                                                               \
  ZOR_AT_LOAD(ZORFillDictionary::Register(LateType, Itf::ClassName(), Condition))

#define ZOR_REGISTER_NAME(Name, Class)                                                                                 \
  ZOR_AT_LOAD(ZORFillDictionary::RegisterFunctionCreation(Name, &vqy::internal::Create<Class>))

#define ZOR_REGISTER_LATE_TYPE(LateType, ...) ZOR_AT_LOAD(ZORFillDictionary::RegisterLateType(LateType, {__VA_ARGS__}))
