#pragma once

#include "ZOREbmFwd.h"

extern ZOR_EXPORT const IID IID_ZORIFluPspEmulateEbm;

/// The links from an emulated control point, routing element or segment extremity to what it stands for.
class ZOR_EXPORT ZORIFluPspEmulateEbm : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIFluPspEmulateEbm);

  /// Links the objects, weakly, under a key. A key that the implementer does not use gives E_INVALIDARG.
  virtual HRESULT SetData(const IID& iIID, ZOROmxIter<ZORBaseUnknown> iObjects) = 0;
  /// The objects linked under the key, if any.
  virtual ZOROmxIter<ZORBaseUnknown> GetData(const IID& iIID) const = 0;
  /// Sets the parameter that tells the object's type.
  virtual HRESULT SetType(ZORIKpxParm* ipType) = 0;
  /// Takes a directional point out of a routing element. Without a memento, the spline and its features are left alone.
  virtual HRESULT RemoveDirectionalPoint(ZORIEbmControlPoint* ipControlPoint, bool iRecordMemento) = 0;
};
