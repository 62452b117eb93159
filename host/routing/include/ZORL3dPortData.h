#pragma once

#include "ZORConnectionStore.h"

/// One side of a connection that is to be made.
class ZOR_HOST_API ZORL3dPortData : public virtual ZORBaseUnknown {
public:
  /// The element is null when the record names none.
  virtual ZORConnectionEnd GetEnd() const = 0;
};

/// A place on a route: the node of that number, from 1, or, with 0, the published port that is attached (a branch
/// port). A route's side of a connection is its node, whichever port stands there.
class ZOR_HOST_API ZORL3dPortDataRoutePoint : public ZORL3dPortData {
public:
  ZORL3dPortDataRoutePoint(const ZORBaseUnknown* ipOccurrence, int iNode) : m_spOccurrence(ipOccurrence), m_node(iNode)
  {}

  void SetPLMPort(const ZORBaseUnknown* ipPublication) { m_spPort = ipPublication; }
  ZORConnectionEnd GetEnd() const override;

private:
  ZORBaseUnknown_var m_spOccurrence;
  int m_node;
  ZORBaseUnknown_var m_spPort;
};

/// A port of a part.
class ZOR_HOST_API ZORL3dPortDataYraPort : public ZORL3dPortData {
public:
  ZORL3dPortDataYraPort(const ZORBaseUnknown* ipOccurrence, const ZORBaseUnknown* ipPort) : m_end{ipOccurrence, ipPort}
  {}

  ZORConnectionEnd GetEnd() const override { return m_end; }

private:
  ZORConnectionEnd m_end;
};

/// A connection that is to be made, from a place on a route.
class ZOR_HOST_API ZORL3dPartPositionData : public virtual ZORBaseUnknown {
public:
  explicit ZORL3dPartPositionData(ZORL3dPortData* ipRouteSide) : m_srRouteSide(ipRouteSide) {}

  void AssignPartPort(ZORL3dPortData* ipOtherSide) { m_srOtherSide = ipOtherSide; }
  /// Makes the connection; E_INVALIDARG while a side is missing.
  HRESULT Connect() const;

private:
  ZOROmxSR<ZORL3dPortData> m_srRouteSide;
  ZOROmxSR<ZORL3dPortData> m_srOtherSide;
};
