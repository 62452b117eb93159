#pragma once

#include "ZORIFluPart.h"

/// The connections of a part's occurrence, through the layout services.
class ZOR_EXPORT ZOREFluPartInstance : public ZORIFluPartInstance {
  ZOR_DECLARE_CLASS(ZOREFluPartInstance);

  HRESULT GetReference(ZORIFluPartReference*& opReference) override;
  /// E_INVALIDARG for a node of a route given as this part's port.
  HRESULT GetConnectedObject(ZORBaseUnknown*& opObject, ZORIFluPortRef*& opConnectedPort,
                             ZORIFluPortRef* ipPort) override;
  HRESULT GetRelatedObject(ZORListPtrZORBaseUnknown*& oplObjects) override;
  HRESULT IsOKToConnect(ZORBoolean& obAllowed, ZORIFluPortRef* ipPort, ZORBaseUnknown* ipOther,
                        ZORIFluPortRef* ipOtherPort) override;
  /// May re-point the other reference at another node of its route before it connects, and leaves it so.
  HRESULT Connect(ZORIFluPortRef* ipPort, ZORBaseUnknown* ipOther, ZORIFluPortRef* ipOtherPort) override;
  HRESULT Disconnect(ZORBaseUnknown* ipOther) override;
  HRESULT GetLogicalLine(ZORIYraLogicalLine*& opLine) override;
  HRESULT GetSpool(ZORIYraSpool*& opSpool) override;

private:
  HRESULT m_ChooseNode(ZORFluGeomPortTypeEnum iOwnType, ZORBaseUnknown* ipOther, ZORIFluPortRef* ipOtherPort,
                       ZORBaseUnknown_var& ospNode);
};
