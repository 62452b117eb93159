#pragma once

#include "ZORList.h"

/// What a client tells of a modified route end. The launcher takes a reference of its own to each object.
struct ZORYraRouteEndBRInput {
  ZORBaseUnknown* pRoute = nullptr;              ///< the route occurrence
  ZORBaseUnknown* pModifiedRoutePort1 = nullptr; ///< the route's port, or its extremity feature, at the modified end
  ZORBaseUnknown* pModifiedRoutePort2 = nullptr; ///< the other end, when both changed
  ZORBaseUnknown* pConnectedObject1 = nullptr;   ///< the occurrence connected at end 1
  ZORBaseUnknown* pConnectedPort1 = nullptr;
  ZORBaseUnknown* pConnectedObject2 = nullptr;
  ZORBaseUnknown* pConnectedPort2 = nullptr;
  std::int32_t eModifiedNode = 0;    ///< a `ZORIYraManageRouteEndBR::ModifiedNode`
  std::int32_t eActionPerformed = 0; ///< a `ZORIYraManageRouteEndBR::ActionPerformed`
  unsigned char bFindConnected = 0;  ///< non-zero: look the connected objects up from the route's connections
};

/// Runs the rule set "OnRouteEndPortModified" on a piping route whose end changed. Made by its class name
/// "ZOREYraManageRouteEndBR".
class ZOR_HOST_API ZORIYraManageRouteEndBR : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraManageRouteEndBR);

  enum ModifiedNode : std::int32_t { NoValue = 0, Start = 1, End = 2, Both = 3 };
  enum ActionPerformed : std::int32_t { NoAction = 0, EndStyleModified = 1, ConnectionModified = 2 };

  /// Takes the record's contents in place of the last ones; a null record changes nothing.
  virtual void SetInput(ZORYraRouteEndBRInput*& ipInput) = 0;
  /// S_OK when the rule set ran; S_FALSE when nothing ran or the run failed.
  virtual HRESULT ExecuteOnEndModificationBR() = 0;
};

using ZORIYraManageRouteEndBR_var = ZOROmxQIPtr<ZORIYraManageRouteEndBR>;
