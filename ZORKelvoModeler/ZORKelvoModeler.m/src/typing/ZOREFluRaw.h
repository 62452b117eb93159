#pragma once

#include "ZORIFluRaw.h"

/// The made-from link of a pipe, a duct or a tray, on the reference's application extension.
class ZOREFluRaw : public ZORIFluRaw {
  ZOR_DECLARE_CLASS(ZOREFluRaw);

  ZORBoolean HasRawMaterial() override;
  HRESULT GetRawMaterial(ZORBaseUnknown*& opRawMaterial, ZOROmbLifeCycleRootsBag& ioBag) override;
  HRESULT CreateMadeFrom(ZORBaseUnknown* ipRawMaterial, ZORBaseUnknown* ipSource, ZORBoolean ibExclusive) override;
  HRESULT GetMadeFrom(ZORBaseUnknown*& opLink) override;
  ZORBoolean HasMadeFrom() override;
  HRESULT RemoveMadeFrom() override;
  HRESULT ReplaceRawMaterial(ZORBaseUnknown* ipRawMaterial) override;
  HRESULT GetMadeFromSource(ZORBaseUnknown*& opSource) override;
  HRESULT GetMadeFromData(ZORBoolean ibMadeObject, ZORBaseUnknown*& opData) override;

private:
  ZOROmxSR<ZORISpecMadeFrom> m_GetMadeFromItf() const;
  /// Null unless there is exactly one.
  ZOROmxQIPtr<ZORISpecMadeFromLink> m_GetLink();
};
