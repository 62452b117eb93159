#pragma once

#include "ZORAEbmBranchAdapters.h"

/// Makes an axis-system feature pass for one of the branch model.
class ZOREPspAxisSystem : public ZORAEbmAxisSystemAdapter {
  ZOR_DECLARE_CLASS(ZOREPspAxisSystem);
};
