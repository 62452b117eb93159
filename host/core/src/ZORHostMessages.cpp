#include "ZORError.h"
#include "ZORMsgCatalog.h"
#include "ZORRegistration.h"

// The texts of the errors that the host raises itself, when a service is called wrongly or cannot do its work.
ZOR_AT_LOAD(ZORMsgCatalog::Register(
    ZORHostCatalog,
    {{"CopyPaste.BadArgument", "The features cannot be copied: the source, the format or the target is not valid."},
     {"CopyPaste.IntoItself", "A feature cannot be copied into itself or into one of its own children."},
     {"GeometricOperatorFailed", "The geometric operation could not be computed."},
     {"SgoRunFailed", "The flexible curve could not be computed."},
     {"SgoResultFailed", "The result of the flexible curve could not be read."},
     {"ServiceFailed", "The service /p1 failed."},
     {"ReplayFailed", "A step could not be undone or redone: /p1"}}));
