#pragma once

#include "ZORMsgCatalog.h"

/// The errors that the host raises itself, when a service is called wrongly or cannot do its work. Their catalog is
/// `ZORHostCatalog`.
namespace ZORHostMessages {

extern ZOR_HOST_API const ZORMsgKey<> CopyBadArgument;
extern ZOR_HOST_API const ZORMsgKey<> CopyIntoItself;
extern ZOR_HOST_API const ZORMsgKey<> GeometricOperatorFailed;
extern ZOR_HOST_API const ZORMsgKey<> CurveNotComputed;
extern ZOR_HOST_API const ZORMsgKey<> CurveNotRead;
/// The service's name.
extern ZOR_HOST_API const ZORMsgKey<1> ServiceFailed;
/// What the step threw.
extern ZOR_HOST_API const ZORMsgKey<1> ReplayFailed;

} // namespace ZORHostMessages
