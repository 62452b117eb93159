#pragma once

#include "ZORIPrdObject.h"

class ZORIKpxParm;

/// Makes references. The model is a knowledge type, or a knowledge instance whose type and set attributes are taken;
/// the parameters give further attributes by name. A reference of an application's type gets that application's
/// discipline and extension.
class ZOR_HOST_API ZORIPLMPrdFactory : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIPLMPrdFactory);

  virtual HRESULT CreateReference(const ZORBaseUnknown* ipModel, const ZORList<ZOROmxQIPtr<ZORIKpxParm>>& ilAttributes,
                                  ZOROmxSR<ZORIPLMProducts>& osrReference) const = 0;
};

/// The same for a reference with its one representation, whose "V_usage" is "3DPart".
class ZOR_HOST_API ZORIPrd3DPartFactory : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIPrd3DPartFactory);

  virtual HRESULT Create3DPart(const ZORBaseUnknown* ipModel, const ZORList<ZOROmxQIPtr<ZORIKpxParm>>& ilAttributes,
                               const ZORList<ZOROmxQIPtr<ZORIKpxParm>>& ilRepresentationAttributes,
                               ZOROmxSR<ZORIPLMProducts>& osrReference) const = 0;
};

class ZOR_HOST_API ZORPsiPLMFactory {
public:
  static HRESULT CreateFactoryObject(const IID& iIID, void** oppFactory);
};

class ZOR_HOST_API ZORPatternFactory {
public:
  static HRESULT CreatePatternFactory(const IID& iIID, void** oppFactory);
};
