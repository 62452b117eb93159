#pragma once

#include "ZORList.h"

/// What a configuration of the spreadsheet editor covers. Each list is new and the caller's to delete; a pointer that
/// is not null on entry is E_INVALIDARG.
class ZOR_HOST_API ZORISSEApplication : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORISSEApplication);

  virtual HRESULT ListLateTypes(ZORListValZORString*& oplLateTypes) = 0;
  virtual HRESULT ListApplications(ZORListValZORString*& oplApplications) = 0;
};

class ZOR_HOST_API ZORESSEApplicationAdapter : public ZORISSEApplication {};
