#pragma once

#include "ZORResult.h"

class ZORMetaClass;

/// Produces the failures that no model can. One fault is armed at a time; it fires once. Counts start at 1.
class ZOR_HOST_API ZORFault {
public:
  static void RefuseQuery(const ZORMetaClass* ipInterface, int iNth = 1);
  template <class Itf> static void RefuseQuery(int iNth = 1) { RefuseQuery(Itf::MetaObject(), iNth); }
  /// Refuses the nth query, of the interface or of any when none is given, made by the library that holds this code
  /// or data.
  static void RefuseQueryOfLibrary(const void* ipAddressInLibrary, int iNth, const ZORMetaClass* ipInterface = nullptr);
  template <class Itf> static void RefuseQueryOfLibrary(const void* ipAddressInLibrary, int iNth)
  {
    RefuseQueryOfLibrary(ipAddressInLibrary, iNth, Itf::MetaObject());
  }
  /// The service is named as in its ZOR_FAULT_POINT.
  static void FailCall(const char* iService, int iNth = 1, HRESULT iResult = E_FAIL);
  /// Throws a `ZORError` from the service.
  static void ThrowAtCall(const char* iService, int iNth = 1);
  /// Throws a `ZORError` from the nth call of any service: a sweep of n reaches every service that an operation calls.
  static void ThrowAtAnyCall(int iNth = 1);

  static bool HasFired();
  static void Disarm();

  /// What a service calls first: a failure when it is to fail now.
  static HRESULT Check(const char* iService);
};

/// Opens a host service that can be made to fail or throw, under the name "Class::Operation".
#define ZOR_FAULT_POINT(Service) ZOR_TRY(ZORFault::Check(Service))
