#pragma once

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZOREbmConstants.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIKpxParm.h"

#include <string>

// What the tests of the branch's edits share.

namespace REType = ZOREbm::Enumere::RoutingElementTypeEnum;
using Branch = ZOROmxQIPtr<ZORIEbmBranch>;
using RoutingElement = ZOROmxSR<ZORIEbmRoutingElement>;
using Descriptor = ZOROmxSR<PLMIOmbVirtualObjectDescriptor>;

/// The type of a routing element or a control point; empty when it has none.
template <class Emulated> std::string TypeOf(const Emulated* ipEmulated)
{
  ZOROmxSR<ZORIKpxParm> srType;
  if (ipEmulated) ipEmulated->GetType(srType);
  return srType ? srType->AsString().ConvertToChar() : "";
}

template <class Emulated> std::string TypeOf(const ZOROmxSR<Emulated>& isrEmulated)
{
  return TypeOf(isrEmulated.Get());
}
