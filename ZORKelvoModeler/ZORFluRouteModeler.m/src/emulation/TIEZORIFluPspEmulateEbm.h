/*
 * Lets a class serve the emulation interface without deriving from it: each call goes to the tied
 * object, and its result comes back unchanged.
 */
#pragma once

#include "ZORIFluPspEmulateEbm.h"
#include "ZORRegistration.h"

template <class Class> class TIEZORIFluPspEmulateEbm : public ZORTie<ZORIFluPspEmulateEbm, Class> {
public:
  HRESULT SetData(const IID& iIID, ZOROmxIter<ZORBaseUnknown> iObjects) override
  {
    /* The iterator arrives by value and is not used again here, so it is moved on. */
    return this->Target().SetData(iIID, std::move(iObjects));
  }
  ZOROmxIter<ZORBaseUnknown> GetData(const IID& iIID) const override { return this->Target().GetData(iIID); }
  HRESULT SetType(ZORIKpxParm* ipType) override { return this->Target().SetType(ipType); }
  HRESULT RemoveDirectionalPoint(ZORIEbmControlPoint* ipControlPoint, bool iRecordMemento) override
  {
    return this->Target().RemoveDirectionalPoint(ipControlPoint, iRecordMemento);
  }
};
