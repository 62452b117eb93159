#pragma once

#include "ZORList.h"

#include <vector>

/// Finds application connections by the roles of the products that they designate.
class ZORGroupingStore {
public:
  /// The live connections in which the object is designated by the attribute of that role, in order of creation.
  static std::vector<ZORBaseUnknown_var> ListByRole(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuRole);
};
