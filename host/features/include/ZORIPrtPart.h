#pragma once

#include "ZORISpecObject.h"

/// A feature that others are put in.
class ZOR_HOST_API ZORIBasicTool : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIBasicTool);
};

using ZORIBasicTool_var = ZOROmxQIPtr<ZORIBasicTool>;

class ZOR_HOST_API ZORIGSMTool : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIGSMTool);
};

class ZOR_HOST_API ZORIMmiGeometricalSet : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIMmiGeometricalSet);
};

/// The root feature of a container.
class ZOR_HOST_API ZORIPrtPart : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIPrtPart);

  /// The set that receives new features. One is made when the part has none in work.
  virtual ZORIBasicTool_var GetCurrentTool() = 0;
  /// The three planes of the part's own frame: xy, yz, zx.
  virtual ZORListValZORISpecObject_var GetReferencePlanes() = 0;
};

using ZORIPrtPart_var = ZOROmxQIPtr<ZORIPrtPart>;

class ZOR_HOST_API ZORIPrtManagement : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIPrtManagement);

  /// Puts a feature in work: it, or the set that holds it, becomes the current tool.
  virtual void SetCurrentFeature(const ZORISpecObject* ipFeature) = 0;
};

class ZOR_HOST_API ZORIPrtContainer : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIPrtContainer);

  virtual ZORISpecObject_var GetPart() const = 0;
};

using ZORIPrtContainer_var = ZOROmxQIPtr<ZORIPrtContainer>;

class ZOR_HOST_API ZORIMechanicalFeature : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIMechanicalFeature);

  virtual ZORISpecObject_var GetPart() const = 0;
};

/// Copies features with their children, parameters and relations below a feature of another container, and appends
/// one copy for each. An input that is not copied with them is replaced by a fixed copy of its result.
/// Throws `ZORError` when an argument is not what it should be. The only format is "ZORPrtCont".
ZOR_HOST_API void CopyPaste(const ZORBaseUnknown* ipSourceContainer, const ZORString& iFormat,
                            const ZORListValZORISpecObject_var& ilFeatures, const ZORBaseUnknown* ipTargetContainer,
                            const ZORBaseUnknown* ipTarget, ZORListValZORISpecObject_var& iolCopies);
