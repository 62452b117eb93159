#pragma once

#include "ZORIYraAppObject.h"

/// Makes a product an object of an application. Instances and occurrences answer for their reference.
/// An application object that is handed out carries one reference.
class ZOR_HOST_API ZORIYraTypeManager : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraTypeManager);

  /// Gives the application's first part type. A refusal of the catalogue is a success with a null output.
  virtual HRESULT SetAppType(const ZORUnicodeString& iuApplication, ZORIYraAppObject*& opAppObject) = 0;
  /// Adds the extension of a route type.
  virtual HRESULT AddAppRouteObject(const ZORUnicodeString& iuType, ZORIYraAppObject*& opAppObject) = 0;
  virtual HRESULT QueryAppObject(const ZORUnicodeString& iuApplication, ZORIYraAppObject*& opAppObject) = 0;
  virtual HRESULT QueryAppObjectFromType(const ZORUnicodeString& iuApplication, const ZORUnicodeString& iuType,
                                         ZORIYraAppObject*& opAppObject) = 0;
  /// Unsets the application's attributes on the reference and its ports, but for the part type.
  virtual HRESULT ResetAppAttributes(const ZORUnicodeString& iuApplication) = 0;
  /// Adds an extension for each sub-type and hands out the first; a spool only gets its discipline.
  virtual HRESULT SetAppTypeWithSubTypes(const ZORUnicodeString& iuApplication, const ZORUnicodeString& iuType,
                                         ZORIYraAppObject*& opAppObject) = 0;
  /// An interface of the extension that a type belongs to; the first name plays no part.
  virtual HRESULT QueryAppTypeObject(const ZORUnicodeString& iuName, const ZORUnicodeString& iuType, const IID& iIID,
                                     void** oppInterface) = 0;
};

class ZOR_HOST_API ZORAYraTypeManager : public ZORIYraTypeManager {
public:
  HRESULT AddAppRouteObject(const ZORUnicodeString& iuType, ZORIYraAppObject*& opAppObject) override;
};
