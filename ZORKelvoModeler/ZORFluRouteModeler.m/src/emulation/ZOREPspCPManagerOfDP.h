#pragma once

#include "ZORAEbmControlPointAdapters.h"

/// Finds the directional point of a support, port or offset point among those of its routing element.
class ZOREPspCPManagerOfDP : public ZORAEbmCPManagerOfDPAdapter {
  ZOR_DECLARE_CLASS(ZOREPspCPManagerOfDP);

  static int IsACPManagerOfDP(ZORBaseUnknown* ipObject, const IID& iIID);

  HRESULT HasDirectionalPoint(bool& obHasDirectionalPoint) const override;
  /// Of several, the last.
  HRESULT GetDirectionalPoint(ZOROmxSR<ZORIEbmControlPoint>& osrCPDirectionalPoint) const override;

private:
  HRESULT m_ComputeData(bool& obFound, ZOROmxSR<ZORIEbmControlPoint>& osrCPDirectionalPoint) const;
};
