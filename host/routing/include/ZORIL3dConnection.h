#pragma once

#include "ZORList.h"

/// What the element on the other side of a connection is.
namespace ZORL3dConnectionKind {
inline constexpr int None = 0;
inline constexpr int RouteNode = 1;
inline constexpr int BranchPortOfPart = 2;  ///< the branch port of a route, on which the asking part sits
inline constexpr int Port = 3;              ///< a port of a part, an equipment or a support
inline constexpr int BranchPortOfRoute = 4; ///< the branch port of a route, at which the asking route ends
inline constexpr int Curve = 5;             ///< the curve of a route, on which the asking route ends
} // namespace ZORL3dConnectionKind

/// From what kind of product a connection is seen.
namespace ZORL3dConnectionState {
inline constexpr int None = 0;
inline constexpr int FromRoute = 1;
inline constexpr int FromPart = 3;
} // namespace ZORL3dConnectionState

/// Connects the ports of parts and the nodes of routes, stored or through imported geometry. Products are
/// occurrences. Also made by the name "ZOREL3dConnection".
class ZOR_HOST_API ZORIL3dConnection : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3dConnection);

  /// S_OK with null outputs for a free element. A route is given by its node, except at a branch port.
  virtual HRESULT GetConnectedElement(const ZORBaseUnknown* ipProduct, const ZORBaseUnknown* ipElement,
                                      ZORBaseUnknown_var& ospConnectedElement, ZORBaseUnknown_var& ospConnectedObject,
                                      int& oState, int& oKind) const = 0;
  /// True for two free elements of different products under one root. E_INVALIDARG for an element that is not its
  /// product's.
  virtual HRESULT IsOKToConnect(const ZORBaseUnknown* ipProduct, const ZORBaseUnknown* ipElement,
                                const ZORBaseUnknown* ipOther, const ZORBaseUnknown* ipOtherElement,
                                ZORBoolean& obAllowed) const = 0;
  /// E_FAIL when that is not allowed. Nothing is moved.
  virtual HRESULT Connect(const ZORBaseUnknown* ipProduct, const ZORBaseUnknown* ipElement,
                          const ZORBaseUnknown* ipOther, const ZORBaseUnknown* ipOtherElement) = 0;
  /// Ends the stored connections between two products; S_FALSE when there is none.
  virtual HRESULT Disconnect(const ZORBaseUnknown* ipProduct, const ZORBaseUnknown* ipOther) = 0;
  /// Ends the stored connections at one element of the product with the other product, and no other. A route's end
  /// node and the port that sits there are one end: given either, those at the other end too, as
  /// `GetConnectedElement` shows them. S_FALSE when there is none.
  virtual HRESULT DisconnectAt(const ZORBaseUnknown* ipProduct, const ZORBaseUnknown* ipElement,
                               const ZORBaseUnknown* ipOther) = 0;
};
