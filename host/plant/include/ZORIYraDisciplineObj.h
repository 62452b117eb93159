#pragma once

#include "ZORList.h"

// The kind of an object within one discipline. A derived knowledge type counts as its ancestors; any failure is "no".

class ZOR_HOST_API ZORIYraPipingObj : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraPipingObj);

  virtual ZORBoolean IsPart() = 0;
  virtual ZORBoolean IsInsulation() = 0;
  virtual ZORBoolean IsRigidPipe() = 0;
  virtual ZORBoolean IsFlexiblePipe() = 0;
  virtual ZORBoolean IsSpool() = 0;
};

class ZOR_HOST_API ZORIYraHvacObj : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraHvacObj);

  virtual ZORBoolean IsPart() = 0;
  virtual ZORBoolean IsInsulation() = 0;
  virtual ZORBoolean IsRigidDuct() = 0;
  virtual ZORBoolean IsFlexibleDuct() = 0;
  virtual ZORBoolean IsSpool() = 0;
  virtual ZORBoolean IsOfType(const ZORUnicodeString& iuType) = 0;
};

class ZOR_HOST_API ZORIYraRwyObj : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraRwyObj);

  virtual ZORBoolean IsPart() = 0;
  virtual ZORBoolean IsTray() = 0;
  virtual ZORBoolean IsSpool() = 0;
};
