#pragma once

#include "ZORList.h"

// The equivalent model of a product: a light stand-in for its shape, which the reference keeps once one is declared.

/// Asked of a product.
class ZOR_HOST_API MCIIDeclaredEquivalentFactory : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(MCIIDeclaredEquivalentFactory);

  /// S_OK when the reference has a declared equivalent model, else S_FALSE.
  virtual HRESULT IsDeclared() const = 0;
  /// Declares one; S_FALSE when there is one already. Option 0 is the only one.
  virtual HRESULT Declare(int iOption) = 0;
};

/// Where the equivalent model's proxy is read, or opened for a change.
namespace ZOREquivalentAccess {
inline constexpr int Read = 0;
inline constexpr int Update = 2;
} // namespace ZOREquivalentAccess

/// Asked of a product.
class ZOR_HOST_API ZORIEquivalentProxyBSM : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEquivalentProxyBSM);

  /// The proxy of the reference's equivalent model. With iCreate 1, an update declares the model when there is none.
  /// A read of a product without one is S_FALSE with null; E_INVALIDARG for another access or option than 0.
  virtual HRESULT GetProxy(int iAccess, int iCreate, int iOption, ZORBaseUnknown_var& ospProxy) = 0;
};
