/*
 * Lets an object answer for its path element through the interface, by forwarding the call.
 */
#pragma once

#include "ZORIPathAccess.h"
#include "ZORRegistration.h"

template <class Class> class TIEZORIPathAccess : public ZORTie<ZORIPathAccess, Class> {
public:
  ZOROmxSR<ZORPathElement> ExtractPathElement() const override { return this->Target().ExtractPathElement(); }
};
