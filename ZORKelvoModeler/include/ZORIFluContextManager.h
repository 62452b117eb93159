#pragma once

#include "ZORList.h"

class PLMIOmbVirtualObjectDescriptor;

extern ZOR_EXPORT const IID IID_ZORIFluContextManager;

/// Imports objects of other parts into a route's part. Outputs must be null on entry.
class ZOR_EXPORT ZORIFluContextManager : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIFluContextManager);

  /// Imports the source's object, hidden, into the target's part. An object of that same part is handed back as it is.
  virtual HRESULT MechanicalImport(PLMIOmbVirtualObjectDescriptor* ipVODTargetObj,
                                   PLMIOmbVirtualObjectDescriptor* ipVODSourceObj,
                                   ZOROmxSR<ZORBaseUnknown>& osrUnkImportedFeature) = 0;
  /// A fresh descriptor of an import's source; E_INVALIDARG for any other feature.
  virtual HRESULT GetVODMechanicalImport(ZORBaseUnknown* ipExternalReference,
                                         ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrVODSourceObj) = 0;
  virtual ZORBoolean IsMechanicalImport(ZORBaseUnknown* ipFeature) = 0;
  /// Deletes each import that has fewer than two users and hands a shared one to the platform; an object that is
  /// not a feature is skipped. Stops at the first failure, the features before it handled.
  virtual HRESULT RemoveMechanicalImports(ZOROmxIter<ZORBaseUnknown> iFeatures) = 0;

  /// A descriptor of the same path, which must not be empty, with that target or with none.
  static HRESULT CloneVODWithDifferentTarget(PLMIOmbVirtualObjectDescriptor* ipVODSource, ZORBaseUnknown* ipTarget,
                                             ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrVODDuplicated);
};
