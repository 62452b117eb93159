/*
 * Supplies the macros that write the row functions. A class row is a creation function with C
 * linkage plus a row function that registers its address for a class and an interface; the other
 * rows only register. All of them end in ZOR_DEFINE_ROW, so each returns the one module. For an
 * interface, the identifier is fixed at compile time and thus ready before any start-up code,
 * while the meta object is built on the first request. The macros belong at global scope, where
 * ZORKelvoModule.cpp declares the functions.
 */
#pragma once

#include "ZORRegistration.h"

// Each macro below defines one row of the registration table, in the source file of the class concerned.
// ZORKelvoModule.cpp lists the rows in order.

ZOROMModule* ZORKelvoModule();

// The row name must equal the one pasted together in ZORKelvoModule.cpp. A row that is listed but
// not defined leaves an unresolved symbol, and one that is defined but not listed never enters the
// table.
#define ZOR_DEFINE_ROW(Row, ...)                                                                                       \
  ZOROMModule* ZORRow##Row()                                                                                           \
  {                                                                                                                    \
    __VA_ARGS__;                                                                                                       \
    return ZORKelvoModule();                                                                                           \
  }

// The creation expression comes last and is variadic because the comma in CreateDirect<Itf, Class>
// is not protected by parentheses: the preprocessor splits the expression there and __VA_ARGS__
// joins it again. C linkage leaves the function name without its scope or parameters, so Create
// must be unique in the library; the callers ensure this by pasting the kind, the interface and
// the class into it.
#define ZOR_DEFINE_CLASS_ROW(Create, Itf, Class, ...)                                                                  \
  extern "C" ZOR_EXPORT IUnknown* Create(ZORBaseUnknown* ipObject, [[maybe_unused]] ZORBaseUnknown* ipOuter)           \
  {                                                                                                                    \
    return __VA_ARGS__;                                                                                                \
  }                                                                                                                    \
  ZOR_DEFINE_ROW(Class##Itf, ZORFillDictionary::Register(Class::MetaObject(), Itf::MetaObject(), &Create))

/// The class derives from the interface.
#define ZOR_ROW_BOA(Class, Itf)                                                                                        \
  ZOR_DEFINE_CLASS_ROW(CreateBOA##Itf##Class, Itf, Class, vqy::internal::CreateDirect<Itf, Class>(ipObject, ipOuter))

/// The class is reached through the forwarding template `TIE<interface>`.
#define ZOR_ROW_TIE(Class, Itf)                                                                                        \
  ZOR_DEFINE_CLASS_ROW(CreateTIE##Itf##Class, Itf, Class,                                                              \
                       Tie_Construct(ipObject, TIE##Itf<Class>::MetaObject(), &vqy::internal::Create<TIE##Itf<Class>>, \
                                     Class::MetaObject(), &Class::CreateItself))

// The interface is registered by its spelling, turned into a string by #Itf, and Condition is
// passed by address. The row is named after the interface alone, so using this twice for one
// interface would define the same function twice.
#define ZOR_ROW_CONDITION(LateType, Itf, Condition)                                                                    \
  ZOR_DEFINE_ROW(When##Itf, ZORFillDictionary::Register(LateType, #Itf, &Condition))

// Registers the creation function of the class under a name instead of an interface. A second name
// for the same class would collide, as the row carries only the class.
#define ZOR_ROW_NAMED(Class, Name)                                                                                     \
  ZOR_DEFINE_ROW(Named##Class, ZORFillDictionary::RegisterFunctionCreation(Name, &vqy::internal::Create<Class>))

/// The identifier, the statics and the row of an interface that the library declares. Its header has
/// `extern ZOR_EXPORT const IID IID_<interface>`.
#define ZOR_IMPLEMENT_INTERFACE(Itf, Guid)                                                                             \
  constinit const IID IID_##Itf = IID::Parse(Guid);                                                                    \
  const ZORMetaClass* Itf::MetaObject()                                                                                \
  {                                                                                                                    \
    static const ZORMetaClass* const pMeta = vqy::internal::fct_InitMetaObjectItf(                                     \
        IID_##Itf, ZORBaseUnknown::MetaObject(), #Itf, ZOR_LIBRARY_NAME, &vqy::internal::CastTo<Itf>);                 \
    return pMeta;                                                                                                      \
  }                                                                                                                    \
  const IID& Itf::ClassId()                                                                                            \
  {                                                                                                                    \
    return MetaObject()->GetClassId();                                                                                 \
  }                                                                                                                    \
  const char* Itf::ClassName()                                                                                         \
  {                                                                                                                    \
    return MetaObject()->IsA();                                                                                        \
  }                                                                                                                    \
  ZOR_DEFINE_ROW(Declare##Itf, ZORFillDictionary::Register(IID_##Itf, Itf::MetaObject()))
