#pragma once

#include "ZORFmCredentials.h"
#include "ZORList.h"

class PLMIOmbVirtualObjectDescriptor;
class ZORIKpxParm;

/// The one holder of this library's feature-modeler credentials. Every operation opens the feature anew, and is
/// E_INVALIDARG when it cannot, when an output is already set, or when the attribute is of another kind.
class ZORFluCoreFMAccess {
public:
  using Descriptor = ZOROmxSR<PLMIOmbVirtualObjectDescriptor>;

  static const ZORFluCoreFMAccess& GetInstance();

  ZORFluCoreFMAccess(const ZORFluCoreFMAccess&) = delete;
  ZORFluCoreFMAccess& operator=(const ZORFluCoreFMAccess&) = delete;
  virtual ~ZORFluCoreFMAccess() = default;

  /// The facade's result passes through unchanged.
  HRESULT GetKnowledgeParameter(const ZORBaseUnknown* ipFeature, const ZORUnicodeString& iuName,
                                ZOROmxSR<ZORIKpxParm>& osrParameter) const;
  /// S_FALSE when the attribute holds no object.
  HRESULT GetExternalFeature(const ZORBaseUnknown* ipFeature, const ZORUnicodeString& iuName,
                             Descriptor& osrVODFeature) const;
  HRESULT SetExternalFeature(const ZORBaseUnknown* ipFeature, const ZORUnicodeString& iuName,
                             const Descriptor& isrVODFeatureToSet) const;
  /// Appends to the list; stops with S_FALSE at a value that holds no object.
  HRESULT GetExternalFeatureList(const ZORBaseUnknown* ipFeature, const ZORUnicodeString& iuName,
                                 ZOROmxList<PLMIOmbVirtualObjectDescriptor>& iolFeatures) const;
  /// The object takes that position, from 1.
  HRESULT AddExternalFeatureToList(const ZORBaseUnknown* ipFeature, const ZORUnicodeString& iuName, int iPosition,
                                   const Descriptor& isrVODFeatureToSet) const;
  /// S_FALSE for an attribute that keeps its value.
  HRESULT UnsetAttribute(const ZORBaseUnknown* ipFeature, const ZORUnicodeString& iuName) const;

  /// Stops at the first failure; the features before it stay deleted.
  HRESULT DeleteFeature(ZOROmxIter<ZORBaseUnknown> iFeatures) const;
  /// S_FALSE, with the output untouched, when there are none.
  HRESULT GetMecModChildren(const ZORBaseUnknown* ipFeature, const ZORString& iType,
                            ZOROmxIter<ZORBaseUnknown>& oChildren) const;
  /// S_OK for yes, S_FALSE for no.
  HRESULT IsUpToDate(const ZORBaseUnknown* ipFeature) const;
  /// Throws the error of a failed update.
  HRESULT Update(const ZORBaseUnknown* ipFeature) const;

  /// An interface of the container of a representation, or of a feature. E_FAIL unless it is loaded for editing.
  HRESULT GetPartContainerFromRep(const ZORBaseUnknown* ipRepresentation, const IID& iIID, void** oppContainer) const;

private:
  ZORFluCoreFMAccess();

  ZORFmCredentials m_credentials;
};
