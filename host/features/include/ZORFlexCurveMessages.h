#pragma once

#include "ZORMsgCatalog.h"

/// What the user reads of a flexible curve's attributes.
namespace ZORFlexCurveMessages {

/// The label of an attribute, by the attribute's name.
extern ZOR_HOST_API const ZORMsgFamily AttributeLabels;
/// How the build algorithm reads while a route follows a curve of its own.
extern ZOR_HOST_API const ZORMsgKey<> CustomCurveAlgorithm;

} // namespace ZORFlexCurveMessages
