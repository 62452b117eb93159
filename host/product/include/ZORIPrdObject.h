#pragma once

#include "ZORList.h"

class ZORMathTransformation;

/// Any member of the product structure: a reference, an instance, an occurrence, a port, a representation instance.
class ZOR_HOST_API ZORIPrdObject : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIPrdObject);

  virtual bool IsReference() const = 0;
  /// The reference of an instance or an occurrence; anything else gives itself.
  virtual ZORBaseUnknown_var GetReferenceObject() const = 0;
  /// The father of an occurrence, the aggregating reference of an instance, the owner of a port or a representation
  /// instance; null for a reference or a root.
  virtual ZORBaseUnknown_var GetFather() const = 0;
  /// The end of the chain of fathers, which may be the object itself.
  ZORBaseUnknown_var GetRootFather() const;
};

/// Changes the structure below a reference. Instances and occurrences answer for their reference.
class ZOR_HOST_API ZORIPLMProducts : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIPLMProducts);

  /// Instantiates a reference here; E_INVALIDARG for anything else, or for one that would then contain itself.
  virtual HRESULT AddProduct(const ZORBaseUnknown* ipReference, ZOROmxSR<ZORIPrdObject>& osrInstance) = 0;
  /// Deletes an aggregated instance, given as such or by an occurrence, and all its occurrences.
  virtual HRESULT RemoveProduct(const ZORBaseUnknown* ipInstance) = 0;
};

using ZORIPrdObject_var = ZOROmxQIPtr<ZORIPrdObject>;
using ZORIPLMProducts_var = ZOROmxQIPtr<ZORIPLMProducts>;

/// The placement of an instance or an occurrence in its father, in millimetres.
class ZOR_HOST_API ZORIMovable : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIMovable);

  virtual ZORMathTransformation GetPosition() const = 0;
  virtual HRESULT SetPosition(const ZORMathTransformation& iPosition) = 0;
};

/// The placement of an occurrence in its root (`ibAbsolute`) or in its father.
class ZOR_HOST_API ZORIFluMovable : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFluMovable);

  virtual HRESULT GetPosition(ZORMathTransformation& oPosition, bool ibAbsolute) const = 0;
  virtual HRESULT SetPosition(const ZORMathTransformation& iPosition, bool ibAbsolute) = 0;
};
