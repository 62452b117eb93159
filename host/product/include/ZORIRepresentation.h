#pragma once

#include "ZORList.h"

class ZORIKpxParm;
class ZORIPrdRepInstance;
class ZORIType;

/// How much of a representation is loaded. Its features can be changed in `Edit` only.
namespace ZORLoadMode {
inline constexpr int Index = 1;
inline constexpr int Browse = 2;
inline constexpr int Edit = 3;
} // namespace ZORLoadMode

/// A representation: the shape of a reference, which owns one container of features.
class ZOR_HOST_API ZORIPsiRepresentationReference : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIPsiRepresentationReference);

  virtual HRESULT ListInstances(ZOROmxList<ZORIPrdRepInstance>& olInstances) const = 0;
};

/// The use of a representation by a reference, which is its `ZORIPrdObject` father.
class ZOR_HOST_API ZORIPrdRepInstance : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIPrdRepInstance);

  virtual ZOROmxSR<ZORIPsiRepresentationReference> GetRepresentation() const = 0;
};

class ZOR_HOST_API PLMIRepresentationLoadMode : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(PLMIRepresentationLoadMode);

  virtual HRESULT GetLoadMode(int& oMode) const = 0;
  virtual HRESULT SetLoadMode(int iMode) = 0;
};

class ZOR_HOST_API PLMIRepReferenceApplicativeDataAccess : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(PLMIRepReferenceApplicativeDataAccess);

  /// The container of that name; the features are in "ZORPrtCont".
  virtual HRESULT GetApplicativeContainer(const ZORString& iName, const IID& iIID, void** oppContainer) const = 0;
};

/// The representations of a reference. Instances and occurrences answer for their reference.
class ZOR_HOST_API ZORIPLMRepInstances : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIPLMRepInstances);

  virtual HRESULT ListRepInstances(ZOROmxList<ZORIPrdRepInstance>& olInstances) const = 0;
};

class ZOR_HOST_API PLMIAggregatedRepresentations : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(PLMIAggregatedRepresentations);

  /// Adds an empty representation in edit mode. The parameters give attributes by name; the only format is "ZORPart".
  virtual HRESULT AddRepresentation(ZORIType* ipType, const ZORList<ZOROmxQIPtr<ZORIKpxParm>>& ilAttributes,
                                    const ZORString& iFormat, ZOROmxSR<ZORIPrdRepInstance>& osrInstance) = 0;
};

/// Made by the name "ZORPLMComponentServicesImpl".
class ZOR_HOST_API ZORIPLMComponentServices : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIPLMComponentServices);

  /// The representation that holds a feature; a component gives itself.
  virtual HRESULT GetPLMComponentOf(const ZORBaseUnknown* ipObject, ZORBaseUnknown_var& ospComponent) const = 0;
};
