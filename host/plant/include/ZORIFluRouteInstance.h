#pragma once

#include "ZORIFluPortRef.h"

class ZORIFluSupportInstance;
class ZORIPLMNavOccurrence;
class ZORIYraLogicalLine;
class ZORIYraSpool;

/// The connections of a route. Pointer outputs must be null on entry and carry a reference for the caller, who also
/// deletes the lists that it is handed. Every occurrence answers it, so it is no test of its kind.
class ZOR_HOST_API ZORIFluRouteInstance : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFluRouteInstance);

  virtual HRESULT GetReference(ZORBaseUnknown*& opReference) = 0;
  /// What is connected at an end port, a branch port or a node; S_OK and nulls when it is free.
  virtual HRESULT GetConnectedObject(ZORIFluPortRef*& opConnectedPort, ZORBaseUnknown*& opObject,
                                     ZORIFluPortRef* ipPort) = 0;
  virtual HRESULT GetRelatedObject(ZORListPtrZORBaseUnknown*& oplObjects) = 0;
  /// The routes that end on this one's curve, with the length along it to each, in millimetres.
  virtual HRESULT ListGeometricalBranch(ZORListPtrZORBaseUnknown*& oplBranches, ZORRawColldouble& olPositions) = 0;
  /// S_FALSE when there is none.
  virtual HRESULT GetLogicalLine(ZORIYraLogicalLine*& opLine) = 0;
  /// Into an empty list, with the numbers of the route's nodes and of the supports' sections. S_FALSE for none.
  virtual HRESULT GetLinkedSupports(ZOROmxList<ZORIFluSupportInstance>& olSupports, ZORRawCollint* oplNodes = nullptr,
                                    ZORRawCollint* oplSections = nullptr) = 0;
  /// S_FALSE when there is none.
  virtual HRESULT GetSpool(ZORIYraSpool*& opSpool) = 0;
  virtual HRESULT IsOKToConnect(ZORBoolean& obAllowed, ZORIFluPortRef* const& ipPort, ZORBaseUnknown* const& ipOther,
                                ZORIFluPortRef* const& ipOtherPort) = 0;
  virtual HRESULT Connect(ZORIFluPortRef* const& ipPort, ZORBaseUnknown* const& ipOther,
                          ZORIFluPortRef* const& ipOtherPort) = 0;
  /// Checks its arguments and changes nothing: disconnect from the part's side.
  virtual HRESULT Disconnect(ZORIPLMNavOccurrence* const& ipOther, ZORIFluPortRef* const& ipPort) = 0;
  /// The branch ports of other routes at which this one starts and ends; null where there is none.
  virtual HRESULT GetBranchPortConnectedToEnds(ZORIFluPortRef*& opStart, ZORIFluPortRef*& opEnd) = 0;
};

using ZORIFluRouteInstance_var = ZOROmxQIPtr<ZORIFluRouteInstance>;
