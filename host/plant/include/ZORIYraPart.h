#pragma once

#include "ZORList.h"

class ZORIKpxParm;

class ZOR_HOST_API ZORIYraPart : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraPart);

  /// The applied core material, else "V_MaterialName"; E_FAIL when there is neither.
  virtual HRESULT GetMaterialName(ZORUnicodeString& ouName) = 0;
};

class ZORAYraPart : public ZORIYraPart {};

/// The identifier ("PLM_ExternalID") of a product.
class ZOR_HOST_API ZORIYraID : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraID);

  /// Makes an identifier from the discipline and the object's number, and writes it.
  virtual HRESULT GenAndPutID(const ZORBaseUnknown* ipRuleContext, ZORUnicodeString& ouId) = 0;
  /// Writes the parameters' values, joined by "-", as the identifier.
  virtual HRESULT SetID(const ZORList<ZOROmxQIPtr<ZORIKpxParm>>& ilFields, ZORUnicodeString& ouId) = 0;
  /// The objects that bear identifiers: the instance (null for a reference) and the reference.
  virtual HRESULT GetIDObjects(const ZORBaseUnknown* ipObject, ZORBaseUnknown_var& ospInstance,
                               ZORBaseUnknown_var& ospReference) = 0;
};

class ZOR_HOST_API ZORAYraID : public ZORIYraID {
public:
  HRESULT GenAndPutID(const ZORBaseUnknown* ipRuleContext, ZORUnicodeString& ouId) override;
  HRESULT SetID(const ZORList<ZOROmxQIPtr<ZORIKpxParm>>& ilFields, ZORUnicodeString& ouId) override;
  HRESULT GetIDObjects(const ZORBaseUnknown* ipObject, ZORBaseUnknown_var& ospInstance,
                       ZORBaseUnknown_var& ospReference) override;
};

/// A marker: answering it is all that it says.
class ZOR_HOST_API ZORIYraAlreadyExtended : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraAlreadyExtended);
};

/// A marker on the application extension of a piece of equipment.
class ZOR_HOST_API ZORIYraEquipment : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraEquipment);
};
