#pragma once

#include "ZORBasicFeatures.h"

/// A geometrical set that holds the geometry of a branch of a legacy route.
class ZOR_HOST_API ZORIL3gGeomBranch : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3gGeomBranch);
};

/// The set of a branch's geometry.
class ZOR_HOST_API ZORGeomBranchSet : public ZORGeometricalSet, public ZORIL3gGeomBranch {
public:
  ZORGeomBranchSet() : ZORGeometricalSet("GSMTool") {}
};
