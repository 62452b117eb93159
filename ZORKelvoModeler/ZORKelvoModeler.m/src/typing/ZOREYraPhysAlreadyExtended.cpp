#include "ZORIYraPart.h"
#include "ZORKelvoModule.h"

/// Marks the piping parts of the older scheme.
class ZOREYraPhysAlreadyExtended : public ZORIYraAlreadyExtended {
  ZOR_DECLARE_CLASS(ZOREYraPhysAlreadyExtended);
};

ZOR_IMPLEMENT_EXTENSION(ZOREYraPhysAlreadyExtended, ZORIYraAlreadyExtended, CodeExtension, "PipPart", "OSM_PipPart",
                        "PCCMemPipPart")
ZOR_ROW_BOA(ZOREYraPhysAlreadyExtended, ZORIYraAlreadyExtended)
