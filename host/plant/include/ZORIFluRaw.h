#pragma once

#include "ZORCallbackManager.h"
#include "ZORISpecMadeFrom.h"

class ZORIKpxType;

/// The raw material of a pipe, a duct or a tray. A reference has one link or none: any other count reads as a failure.
/// Outputs must be null on entry and carry one reference.
class ZOR_HOST_API ZORIFluRaw : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFluRaw);

  virtual ZORBoolean HasRawMaterial() = 0;
  virtual HRESULT GetRawMaterial(ZORBaseUnknown*& opRawMaterial, ZOROmbLifeCycleRootsBag& ioBag) = 0;
  /// Links a raw material and notifies the reference's listeners. The source may be null.
  virtual HRESULT CreateMadeFrom(ZORBaseUnknown* ipRawMaterial, ZORBaseUnknown* ipSource, ZORBoolean ibExclusive) = 0;
  virtual HRESULT GetMadeFrom(ZORBaseUnknown*& opLink) = 0;
  virtual ZORBoolean HasMadeFrom() = 0;
  virtual HRESULT RemoveMadeFrom() = 0;
  /// Needs a link with a source, which the new link keeps. When that is refused the old raw material stays.
  virtual HRESULT ReplaceRawMaterial(ZORBaseUnknown* ipRawMaterial) = 0;
  virtual HRESULT GetMadeFromSource(ZORBaseUnknown*& opSource) = 0;
  virtual HRESULT GetMadeFromData(ZORBoolean ibMadeObject, ZORBaseUnknown*& opData) = 0;
};

/// Sent through a reference's callback manager after a change of its made-from link.
class ZOR_HOST_API ZORFluRawNotifications : public ZORNotification {
public:
  static constexpr const char* Event = "ZORFluRawNotifications";
  enum Type { Created = 1, Removed = 2 };

  ZORFluRawNotifications(const ZORBaseUnknown* ipParent, Type iType)
      : ZORNotification(Event), m_spParent(ipParent), m_type(iType)
  {}

  const ZORBaseUnknown_var& GetParent() const { return m_spParent; }
  Type GetType() const { return m_type; }

private:
  ZORBaseUnknown_var m_spParent;
  Type m_type;
};

/// A reference that is stock.
class ZOR_HOST_API ZORIRawMaterial : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIRawMaterial);

  /// The magnitude in which the stock is measured, kept as "V_DimensionType".
  virtual HRESULT SetDimension(const ZORIKpxType* ipMagnitude) = 0;
};
