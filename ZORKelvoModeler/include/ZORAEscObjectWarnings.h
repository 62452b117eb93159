#pragma once

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORIPLMNavigation.h"
#include "ZORPathElement.h"

/// The objects that an application's warnings are about: the routes of that application below a selection. An
/// application derives its object-warnings extension from it; the application is the type name of the object that
/// the extension extends.
class ZOR_EXPORT ZORAEscObjectWarnings : public virtual ZORBaseUnknown {
public:
  ZORAEscObjectWarnings();
  ~ZORAEscObjectWarnings() override;

  /// Appends a descriptor for each route of the application at any depth below the selected paths. E_FAIL without
  /// the occurrence services.
  virtual HRESULT GetObjectsList(ZOROmxList<ZORPathElement>& ilPaths,
                                 ZOROmxList<PLMIOmbVirtualObjectDescriptor>& olDescriptors);

private:
  virtual HRESULT ComputeListLeafOcc(ZOROmxSR<ZORIPLMNavOccurrence> ispOccurrence,
                                     ZOROmxList<ZORIPLMNavOccurrence>& iolLeaves);
  virtual HRESULT GetChildrenOccurrences(ZORListPtrZORIPLMNavOccurrence& ilChildren,
                                         ZOROmxList<ZORIPLMNavOccurrence>& iolLeaves);
};
