#pragma once

#include "ZORMsgCatalog.h"

/// What the user is told when slices of a flexible route split or merge and their local information is shared out.
namespace ZORSplitMergeNotifications {

extern ZOR_HOST_API const ZORMsgKey<> StraightSlice;
extern ZOR_HOST_API const ZORMsgKey<> AdditionalLengthSplit;
extern ZOR_HOST_API const ZORMsgKey<> LocalLengthSplit;
extern ZOR_HOST_API const ZORMsgKey<> LocalLengthLost;
extern ZOR_HOST_API const ZORMsgKey<> AdditionalLengthMerge;

} // namespace ZORSplitMergeNotifications
