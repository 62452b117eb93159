#pragma once

#include "ZORList.h"

/// An application's extension of a reference, an instance or a port. Its late type is "PCCMem" and its knowledge
/// type; what it does not answer itself, its base object does. Asked of the type object of an application, it
/// describes that application's ports.
class ZOR_HOST_API ZORIYraAppObject : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraAppObject);

  virtual HRESULT GetApplication(ZORUnicodeString& ouApplication) const = 0;
  virtual HRESULT GetDiscipline(ZORUnicodeString& ouDiscipline) const = 0;
  /// An interface of the extension or of its base object.
  virtual HRESULT QueryBaseInterface(const IID& iIID, void** oppInterface) const = 0;
};

using ZORIYraAppObject_var = ZOROmxQIPtr<ZORIYraAppObject>;
