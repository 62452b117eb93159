#pragma once

#include "ZORIYraAttribute.h"
#include "ZORIYraPort.h"

// What the port classes ask of applications and of their extensions.

/// The name of an application's extensions; empty when it has no catalogue.
ZORUnicodeString ZORExtensionNameOf(const ZORUnicodeString& iuApplication);

/// The attributes of a port's extension for an application; null when it has none.
ZOROmxQIPtr<ZORIYraExtAttribute> ZORFindPortAttributes(ZORIYraPort& ioPort, const ZORUnicodeString& iuApplication);
/// The same after giving the port that extension.
ZOROmxQIPtr<ZORIYraExtAttribute> ZORAddPortAttributes(ZORIYraPort& ioPort, const ZORUnicodeString& iuApplication);

ZORListValZORUnicodeString ZORAttributeNamesOf(ZORIYraExtAttribute& ioAttributes);
/// Null when the attribute cannot be read.
ZOROmxSR<ZORIKpxParm> ZORAttributeOf(ZORIYraExtAttribute& ioAttributes, const ZORUnicodeString& iuName);
