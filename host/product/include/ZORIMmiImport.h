#pragma once

#include "PLMIOmbVirtualObjectDescriptor.h"

/// A feature that shows a feature of another part in its own part's frame, and follows it.
class ZOR_HOST_API ZORIMmiContextualImport : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIMmiContextualImport);

  /// A fresh descriptor of the source; E_FAIL once that or its occurrence is gone.
  virtual HRESULT GetSourceDescriptor(ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrSource) const = 0;
};

class ZOR_HOST_API ZORIMechanicalImportInternal : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIMechanicalImportInternal);

  /// Null once it is deleted.
  virtual ZORBaseUnknown_var GetSourceFeature() const = 0;
  /// One of several users lets go: the import stays for the others, and is brought up to date if it can be.
  virtual HRESULT ReleaseSharedImport() = 0;
};

/// Copies a feature from one part into another.
class ZOR_HOST_API ZORIMmiInterPartCopy : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIMmiInterPartCopy);

  /// The source's target is the feature; the copy goes into the part, seen in the context of the target.
  virtual HRESULT SetSourceAndTarget(ZOROmbObjectInContext* ipSource, ZOROmbObjectInContext* ipTarget,
                                     const ZORBaseUnknown* ipPart) = 0;
  /// With true the copy is an import; otherwise it keeps the shape that the source has now.
  virtual HRESULT SetLinkMode(bool ibKeepLink) = 0;
  /// E_ACCESSDENIED unless the target is loaded for editing. Throws when the source cannot be updated.
  virtual HRESULT Run() = 0;
  virtual HRESULT GetResult(ZORBaseUnknown_var& ospCopy) const = 0;
  /// Forgets the settings and the result.
  virtual HRESULT Clean() = 0;
};

class ZOR_HOST_API ZORIMmiInterPartCopyPro : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIMmiInterPartCopyPro);

  /// With true the copy is moved from the source's frame into the target's.
  virtual HRESULT SetInContext(bool ibInContext) = 0;
  /// Puts the copy into the part's set "External References".
  virtual HRESULT UseExternalReferences() = 0;
};

class ZOR_HOST_API ZORMmiPubServicesAccess {
public:
  static HRESULT CreateMmiInterPartCopy(ZOROmxSR<ZORIMmiInterPartCopy>& osrCopy);
};
