#pragma once

#include "ZORList.h"

// What applications publish on type objects (`ZORTypeObject`).

/// On the type object of a discipline.
class ZOR_HOST_API ZORIYraBaseType : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraBaseType);

  virtual HRESULT GetBaseType(ZORUnicodeString& ouBaseType) = 0;
  virtual HRESULT GetApplication(ZORUnicodeString& ouApplication) = 0;
  virtual HRESULT GetAppType(const ZORBaseUnknown* ipReference, ZORUnicodeString& ouAppType) = 0;
  virtual HRESULT IsARouteObject(ZORBoolean& obRoute) = 0;
};

/// No route; the application type is the reference's "V_PartType", or empty.
class ZOR_HOST_API ZORAYraBaseType : public ZORIYraBaseType {
public:
  HRESULT GetAppType(const ZORBaseUnknown* ipReference, ZORUnicodeString& ouAppType) override;
  HRESULT IsARouteObject(ZORBoolean& obRoute) override;
};

/// On the type object of an application: its types.
class ZOR_HOST_API ZORIYraAppTypes : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraAppTypes);

  virtual HRESULT GetExtensionName(ZORUnicodeString& ouName) = 0;
  virtual HRESULT ListReferencePartTypes(ZORListValZORUnicodeString& olTypes) = 0;
  virtual HRESULT ListPortTypes(ZORListValZORUnicodeString& olTypes) = 0;
  virtual HRESULT ListPortAttrNames(const ZORUnicodeString& iuPortType, ZORListValZORUnicodeString& olNames) = 0;
  virtual HRESULT ListSpoolTypes(ZORListValZORUnicodeString& olTypes) = 0;
  virtual HRESULT GetExtremityPortType(ZORUnicodeString& ouType) = 0;
  virtual HRESULT GetPartAndHolePortType(ZORUnicodeString& ouType) = 0;
  /// False for a reference that belongs to an application already.
  virtual HRESULT IsOKToTypeAppObject(const ZORBaseUnknown* ipReference, ZORBoolean& obAllowed) = 0;
};

/// The catalogue of an application that has no parts, ports or spools.
class ZOR_HOST_API ZORAYraAppTypes : public ZORIYraAppTypes {
public:
  HRESULT ListReferencePartTypes(ZORListValZORUnicodeString& olTypes) override;
  HRESULT ListPortTypes(ZORListValZORUnicodeString& olTypes) override;
  HRESULT ListPortAttrNames(const ZORUnicodeString& iuPortType, ZORListValZORUnicodeString& olNames) override;
  HRESULT ListSpoolTypes(ZORListValZORUnicodeString& olTypes) override;
  HRESULT GetExtremityPortType(ZORUnicodeString& ouType) override;
  HRESULT GetPartAndHolePortType(ZORUnicodeString& ouType) override;
  HRESULT IsOKToTypeAppObject(const ZORBaseUnknown* ipReference, ZORBoolean& obAllowed) override;
};

/// On the type object of an application: the types of the ports that it creates, the usual one first.
class ZOR_HOST_API ZORICsuResourceDefinition : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORICsuResourceDefinition);

  virtual HRESULT ListTypeNames(ZORListValZORUnicodeString& olTypes) = 0;
};

/// On the type object of an application: the names of its attributes.
class ZOR_HOST_API ZORIYraApplication : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraApplication);

  virtual HRESULT GetMaterialAttrName(ZORUnicodeString& ouName) = 0;
  virtual HRESULT GetLinearWeightAttrName(ZORUnicodeString& ouName) = 0;
  virtual HRESULT GetSizeAttrName(ZORUnicodeString& ouName) = 0;
  /// Where an instance keeps a specification that differs from its line's.
  virtual HRESULT GetOutSpecAttr(ZORUnicodeString& ouExtensionType, ZORUnicodeString& ouName) = 0;
  /// The attributes of a logical line that hold its specification, and its insulation specification.
  virtual HRESULT GetLineSpecAttrName(ZORUnicodeString& ouName) = 0;
  virtual HRESULT GetLineInsulationSpecAttrName(ZORUnicodeString& ouName) = 0;
};

/// On the type object of a type that a reference can be given.
class ZOR_HOST_API ZORIYraAppType : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraAppType);

  virtual HRESULT GetDiscipline(ZORUnicodeString& ouDiscipline) = 0;
  virtual HRESULT GetExtensionName(ZORUnicodeString& ouName) = 0;
  virtual HRESULT ListSubTypes(ZORListValZORUnicodeString& olTypes) = 0;
};
