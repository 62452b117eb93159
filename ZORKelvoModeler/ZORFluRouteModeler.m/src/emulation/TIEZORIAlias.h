/*
 * Lets a class serve as a ZORIAlias by forwarding each call to the tied object.
 */
#pragma once

#include "ZORIAlias.h"
#include "ZORRegistration.h"

template <class Class> class TIEZORIAlias : public ZORTie<ZORIAlias, Class> {
public:
  ZORUnicodeString GetAlias() const override { return this->Target().GetAlias(); }
  void SetAlias(const ZORUnicodeString& iuAlias) override { this->Target().SetAlias(iuAlias); }
};
