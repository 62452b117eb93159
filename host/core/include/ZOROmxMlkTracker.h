#pragma once

#include "ZORBaseUnknown.h"

/// Counts the objects and references of the classes that report to it, to tell which of them leaks.
class ZOR_HOST_API ZOROmxMlkTracker {
public:
  struct Record {
    std::string library;
    long instances = 0;
    long addRefs = 0;
    long releases = 0;
  };

  /// The class's record, which lasts until the process ends.
  static Record& Register(const ZORMetaClass* ipClass, const char* iLibrary);
  /// Null until the class had its first object.
  static const Record* Find(std::string_view iClassName);

  /// As a member, reports the construction and destruction of its owner.
  template <class Class> struct Probe {
    Probe() { ++Get().instances; }
    Probe(const Probe&) : Probe() {}
    Probe& operator=(const Probe&) = default;
    ~Probe() { --Get().instances; }

    static Record& Get()
    {
      static Record& record = Register(Class::MetaObject(), Class::MetaObject()->GetLibrary().c_str());
      return record;
    }
  };
};

/// Follows ZOR_DECLARE_CLASS in a class that reports to the leak tracker.
#define ZOR_TRACK_LEAKS                                                                                                \
private:                                                                                                               \
  ZOROmxMlkTracker::Probe<Declared> m_leakProbe;                                                                       \
                                                                                                                       \
public:                                                                                                                \
  unsigned AddRef() const override                                                                                     \
  {                                                                                                                    \
    ++m_leakProbe.Get().addRefs;                                                                                       \
    return ZORBaseUnknown::AddRef();                                                                                   \
  }                                                                                                                    \
  unsigned Release() const override                                                                                    \
  {                                                                                                                    \
    ++m_leakProbe.Get().releases;                                                                                      \
    return ZORBaseUnknown::Release();                                                                                  \
  }
