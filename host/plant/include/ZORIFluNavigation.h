#pragma once

#include "ZORList.h"

#include <vector>

class PLMIOmbVirtualObjectDescriptor;
class ZORIPLMNavOccurrence;

// Walking the connections of a design: a product's connectors are the places where others connect, and each
// knows the connectors of other products joined to it. Read from the one connection store.

/// What a connector is.
namespace ZORFluNavConnectorKind {
inline constexpr int Port = 1;       ///< a port of a part or an equipment
inline constexpr int RouteEnd = 2;   ///< the first or last node of a route, or its port there
inline constexpr int BranchPort = 3; ///< a port of a route between its ends
inline constexpr int CurvePoint = 4; ///< a point on a flexible route's curve
} // namespace ZORFluNavConnectorKind

/// What a connector shows: its port (or node) and the geometry behind it, as descriptors in the owner's context.
class ZOR_HOST_API ZORFluNavConnectorRep {
public:
  ZORFluNavConnectorRep() = default;
  ZORFluNavConnectorRep(const ZORBaseUnknown* ipOwner, const ZORBaseUnknown* ipElement,
                        const ZORBaseUnknown* ipGeometry);

  /// Null when there is nothing to designate.
  HRESULT GetPortVOD(ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrDescriptor) const;
  HRESULT GetGeometryVOD(ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrDescriptor) const;

private:
  ZORBaseUnknown_var m_spOwner, m_spElement, m_spGeometry;
};

class ZOR_HOST_API ZORIFluNavConnector : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFluNavConnector);

  /// The connectors of other products joined here, in the order the connections were made.
  virtual HRESULT ListConnectedConnectors(std::vector<ZOROmxSR<ZORIFluNavConnector>>& olConnectors) const = 0;
  /// The occurrence that has this connector.
  virtual HRESULT GetOwner(ZORBaseUnknown_var& ospOwner) const = 0;
  /// One of `ZORFluNavConnectorKind`.
  virtual int GetKind() const = 0;
  /// The flag is unused here: both descriptors are always filled.
  virtual HRESULT GetRepresentation(bool ibFlag, ZORFluNavConnectorRep& oRepresentation) const = 0;
};

using ZORFluNavConnectors = std::vector<ZOROmxSR<ZORIFluNavConnector>>;

/// Only routes answer: their connectors in route order, the first end first, the last end last.
class ZOR_HOST_API ZORIFluNavRoute : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFluNavRoute);

  virtual HRESULT ListConnectors(ZORFluNavConnectors& olConnectors) const = 0;
};

/// A batch of occurrences made ready for navigation, which stay held as long as it lives.
class ZOR_HOST_API ZORIFluNavigation : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFluNavigation);

  virtual HRESULT Navigate(const std::vector<ZOROmxSR<ZORIPLMNavOccurrence>>& ilOccurrences) = 0;
  virtual int GetNumberOfNavigated() const = 0;
};

/// Parts and equipment answer: their ports as connectors, in port order.
class ZOR_HOST_API ZORIFluNavPart : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFluNavPart);

  virtual HRESULT ListConnectors(ZORFluNavConnectors& olConnectors) const = 0;
  /// A new navigation object.
  virtual HRESULT GetNavigation(ZOROmxSR<ZORIFluNavigation>& osrNavigation) const = 0;
};

using ZORIFluNavConnector_var = ZOROmxQIPtr<ZORIFluNavConnector>;
using ZORIFluNavRoute_var = ZOROmxQIPtr<ZORIFluNavRoute>;
using ZORIFluNavPart_var = ZOROmxQIPtr<ZORIFluNavPart>;
