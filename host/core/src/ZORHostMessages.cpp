/*
 * Defines the host's messages, each with its catalogue, key and English text. The template
 * argument equals the number of placeholders in the text, and none is given where there are none;
 * keep the two in step when editing.
 */
#include "ZORHostMessages.h"

#include "ZORError.h"

namespace ZORHostMessages {

const ZORMsgKey<> CopyBadArgument{ZORHostCatalog, "CopyPaste.BadArgument",
                                  "The features cannot be copied: the source, the format or the target is not valid."};
const ZORMsgKey<> CopyIntoItself{ZORHostCatalog, "CopyPaste.IntoItself",
                                 "A feature cannot be copied into itself or into one of its own children."};
const ZORMsgKey<> GeometricOperatorFailed{ZORHostCatalog, "GeometricOperatorFailed",
                                          "The geometric operation could not be computed."};
const ZORMsgKey<> CurveNotComputed{ZORHostCatalog, "SgoRunFailed", "The flexible curve could not be computed."};
const ZORMsgKey<> CurveNotRead{ZORHostCatalog, "SgoResultFailed",
                               "The result of the flexible curve could not be read."};
// ZORFault::Check supplies the service name as the parameter: "Save" gives "The service Save
// failed."
const ZORMsgKey<1> ServiceFailed{ZORHostCatalog, "ServiceFailed", "The service /p1 failed."};
const ZORMsgKey<1> ReplayFailed{ZORHostCatalog, "ReplayFailed", "A step could not be undone or redone: /p1"};

} // namespace ZORHostMessages
