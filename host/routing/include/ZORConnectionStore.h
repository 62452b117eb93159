#pragma once

#include "ZORList.h"

#include <vector>

/// One side of a connection: a product in its context, and one of its ports or route nodes.
struct ZORConnectionEnd {
  ZORBaseUnknown_var product;
  ZORBaseUnknown_var element;

  bool operator==(const ZORConnectionEnd&) const = default;
};

/// A stored connection.
class ZOR_HOST_API ZORIConnection : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIConnection);

  /// How far that end is turned about the common axis, seen from the other, in radians. E_INVALIDARG for a stranger.
  virtual HRESULT GetClocking(const ZORConnectionEnd& iEnd, double& odAngle) const = 0;
  virtual HRESULT SetClocking(const ZORConnectionEnd& iEnd, double idAngle) = 0;
};

/// A connection as one of its products sees it.
struct ZORConnectionView {
  ZORBaseUnknown_var ownElement;
  ZORConnectionEnd other;
  ZOROmxSR<ZORIConnection> connection;
};

/// The one record of what is connected to what. Both products hold a connection, which ends with either of them or
/// with one of its elements.
/// An instance without connections of its own answers for its first occurrence.
class ZOR_HOST_API ZORConnectionStore {
public:
  /// A place may have several connections. S_FALSE for one that exists; E_INVALIDARG for a missing product or
  /// element, or for the same place twice.
  static HRESULT Connect(const ZORConnectionEnd& iFirst, const ZORConnectionEnd& iSecond);

  /// Ends every connection between two products. S_FALSE when there is none.
  static HRESULT Disconnect(const ZORBaseUnknown* ipProduct, const ZORBaseUnknown* ipOther);
  /// Ends the connections at one place with another product, and no other. S_FALSE when there is none;
  /// E_INVALIDARG for a missing product, element or other product.
  static HRESULT DisconnectAt(const ZORConnectionEnd& iPlace, const ZORBaseUnknown* ipOther);

  /// In order of creation.
  static std::vector<ZORConnectionView> List(const ZORBaseUnknown* ipProduct);
  static std::vector<ZORConnectionView> ListAt(const ZORConnectionEnd& iPlace);
};
