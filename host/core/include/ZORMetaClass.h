#pragma once

#include "ZORResult.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class ZORBaseUnknown;

/// The 128-bit identifier of an interface or a class.
struct IID {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  friend constexpr bool operator==(const IID&, const IID&) = default;

  /// Reads the usual form, "{7DD3C54F-CF24-4C50-A575-EA4608B8BC3D}".
  static constexpr IID Parse(std::string_view iText)
  {
    IID id;
    for (const char c : iText) {
      if (c == '{' || c == '}' || c == '-') continue;
      const unsigned digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
      id = {id.high << 4 | id.low >> 60, id.low << 4 | digit};
    }
    return id;
  }

  /// The identifier of a type that was given none: two hashes of its name.
  static constexpr IID OfName(std::string_view iName)
  {
    IID id{0xCBF29CE484222325, 0x9E3779B97F4A7C15};
    for (const unsigned char c : iName)
      id = {(id.high ^ c) * 0x100000001B3, (id.low + c) * 0xFF51AFD7ED558CCD ^ id.low >> 29};
    return id;
  }
};

enum ENUMTypeOfClass {
  LateType = 0,       ///< a name that objects carry and classes extend
  Implementation = 1, ///< objects stand alone; made by name or with new
  DataExtension = 2,  ///< extends objects and keeps state of its own
  CodeExtension = 4,  ///< extends objects
  Interface = 5,
  Forwarding = 6, ///< stands for one interface of a class that does not derive from it
};

/// What the object modeler knows of a class, an interface or a late type. Metaclasses live until the process ends.
class ZOR_HOST_API ZORMetaClass {
public:
  /// Gives the object as the described C++ type, or null when it is none.
  using Cast = void* (*)(ZORBaseUnknown*);

  ZORMetaClass(std::string_view iName, const IID& iId, std::size_t iIndex);

  const char* IsA() const { return m_name.c_str(); }
  /// True for the metaclass's own name and for those of all its ancestors.
  bool IsAKindOf(std::string_view iName) const;
  const IID& GetClassId() const { return m_id; }
  ENUMTypeOfClass GetKind() const { return m_kind; }
  const std::string& GetLibrary() const { return m_library; }
  std::size_t GetInstanceSize() const { return m_instanceSize; }
  const std::vector<const ZORMetaClass*>& GetParents() const { return m_parents; }
  const std::vector<const ZORMetaClass*>& GetExtendedTypes() const { return m_extendedTypes; }

  /// Adds a late type whose objects this class extends.
  void SetExtensionOf(const ZORMetaClass* ipLateType);

private:
  friend class ZORDictionary;
  friend class ZORBaseUnknown;

  std::string m_name;
  IID m_id;
  std::size_t m_index; ///< dense, so that look-ups by interface are array accesses
  ENUMTypeOfClass m_kind = LateType;
  std::string m_library;
  std::size_t m_instanceSize = 0;
  Cast m_cast = nullptr;
  std::vector<const ZORMetaClass*> m_parents;
  std::vector<const ZORMetaClass*> m_extendedTypes;
};

/// What the declaration macros are built on. Each function finds or makes the one metaclass of a name.
namespace vqy::internal {

/// Holds the object modeler's lock, which a thread may take again.
struct ZOR_HOST_API om_guard {
  om_guard();
  ~om_guard();
  om_guard(const om_guard&) = delete;
  om_guard& operator=(const om_guard&) = delete;
};

template <class T> void* CastTo(ZORBaseUnknown* ipObject)
{
  return dynamic_cast<T*>(ipObject);
}

ZOR_HOST_API ZORMetaClass* fct_FindMetaObject(std::string_view iName);
ZOR_HOST_API ZORMetaClass* fct_RetrieveMetaObject(const char* iName, ENUMTypeOfClass iKind, const ZORMetaClass* ipBase,
                                                  const char* iLateType, const char* iLibrary, std::size_t iSize,
                                                  ZORMetaClass::Cast iCast);
ZOR_HOST_API ZORMetaClass* fct_InitMetaObjectItf(const IID& iId, const ZORMetaClass* ipBase, const char* iName,
                                                 const char* iLibrary, ZORMetaClass::Cast iCast);
ZOR_HOST_API ZORMetaClass* Tie_InitMetaObject(const ZORMetaClass* ipInterface, const ZORMetaClass* ipClass);

} // namespace vqy::internal
