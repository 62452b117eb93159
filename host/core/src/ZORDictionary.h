#pragma once

#include "ZORRegistration.h"

#include <deque>
#include <map>
#include <mutex>
#include <unordered_map>

/// How the objects of one class and late type answer one interface.
struct ZORQueryResolution {
  enum Way : char { Unknown, Refused, Native, Extension };

  Way way = Unknown;
  std::ptrdiff_t offset = 0; ///< from the root to a native interface
  ZORCreationFunction create = nullptr;
  const std::vector<ZORConditionFunction>* pConditions = nullptr;
};

/// The resolutions found so far for one class and late type, by interface index.
struct ZORBaseUnknown::Profile {
  const void* pLayout;
  const ZORMetaClass* pLateType;
  std::vector<ZORQueryResolution> resolutions;
};

/// What only some objects need.
struct ZORBaseUnknown::Extras {
  struct Attachment {
    const ZORMetaClass* pClass;
    ZORBaseUnknown* pObject;
  };
  /// An interface already handed out by an attachment.
  struct Face {
    const ZORMetaClass* pInterface;
    ZORCreationFunction create;
    ZORBaseUnknown* pObject;
    void* pFace;
  };

  std::vector<Face> faces;
  std::vector<Attachment> attachments;
  std::vector<std::pair<int, std::shared_ptr<void>>> data;
  std::shared_ptr<ZORBaseUnknown*> pWeakTarget;
  bool bDropping = false; ///< the attachments are being released, and none may be added
};

/// The metaclasses and registrations of the process, and the making of extensions from them.
class ZORDictionary {
public:
  static ZORDictionary& Get();

  std::recursive_mutex& Lock() { return m_lock; }

  ZORMetaClass* Find(std::string_view iName);
  const ZORMetaClass* Find(const IID& iIID);
  ZORMetaClass* Describe(std::string_view iName, const IID& iIID, ENUMTypeOfClass iKind, const ZORMetaClass* ipBase,
                         const char* iLibrary, std::size_t iSize, ZORMetaClass::Cast iCast);

  void AddModule(const ZOROMModule& iModule);
  void AddParent(std::string_view iLateType, std::string_view iParent);
  void AddClass(const ZORMetaClass* ipClass, const ZORMetaClass* ipInterface, ZORCreationFunction iCreate);
  void AddCondition(const ZORMetaClass* ipLateType, const ZORMetaClass* ipInterface, ZORConditionFunction iCondition);
  void AddFactory(const char* iName, ZORCreationHook iFactory);

  /// Runs the tables of the plug-ins loaded since the last call.
  void RunNewModules();

  ZORCreationHook FindFactory(const char* iName);
  ZORBaseUnknown::Profile* ProfileOf(const void* ipLayout, const ZORMetaClass* ipLateType);
  ZORQueryResolution Resolve(ZORBaseUnknown& ioObject, const ZORMetaClass* ipWanted);

  /// The object's attachment of that class, made if need be; null while its extensions are being dropped.
  static ZORBaseUnknown* Attach(ZORBaseUnknown& ioObject, const ZORMetaClass* ipClass, ZORCreationHook iHook);
  static void Forward(ZORTieBase& ioTie, ZORBaseUnknown& ioTarget);

private:
  struct Entry {
    const ZORMetaClass* pInterface;
    const ZORMetaClass* pClass;
    ZORCreationFunction create;
  };
  struct Registrations {
    std::vector<Entry> entries;
    std::unordered_multimap<const ZORMetaClass*, ZORConditionFunction> conditions;
  };
  struct IdHash {
    std::size_t operator()(const IID& iIID) const { return iIID.high ^ iIID.low; }
  };

  void m_ForgetResolutions();
  std::vector<const Registrations*> m_Lineage(const ZORMetaClass* ipLateType) const;

  std::recursive_mutex m_lock;
  std::deque<ZORMetaClass> m_metaclasses;
  std::unordered_map<std::string_view, ZORMetaClass*> m_byName;
  std::unordered_map<IID, const ZORMetaClass*, IdHash> m_byId;
  std::unordered_map<const ZORMetaClass*, Registrations> m_byLateType;
  std::unordered_map<std::string, ZORCreationHook> m_factories;
  std::vector<const ZOROMModule*> m_newModules;
  std::map<std::pair<const void*, const ZORMetaClass*>, ZORBaseUnknown::Profile> m_profiles;
  std::deque<std::vector<ZORConditionFunction>> m_conditionLists;
};

/// True when the armed fault refuses this query.
bool ZORIsQueryRefused(const ZORMetaClass* ipWanted, const void* ipCaller);
extern bool zorQueryFaultArmed;
