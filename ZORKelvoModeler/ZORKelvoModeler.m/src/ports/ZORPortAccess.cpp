/*
 * Wraps calls on applications, port extensions and attributes so that the answer is the return
 * value. The HRESULT is dropped, and a failed call shows as a result left empty or null.
 */
#include "ZORPortAccess.h"

#include "ZORIKpxParm.h"
#include "ZORIYraAppObject.h"
#include "ZORIYraCatalogue.h"
#include "ZORObject.h"

ZORUnicodeString ZORExtensionNameOf(const ZORUnicodeString& iuApplication)
{
  ZORUnicodeString uName;
  if (const ZOROmxQIPtr<ZORIYraAppTypes> qiTypes = ZORTypeObject(iuApplication)) qiTypes->GetExtensionName(uName);
  return uName;
}

ZOROmxQIPtr<ZORIYraExtAttribute> ZORFindPortAttributes(ZORIYraPort& ioPort, const ZORUnicodeString& iuApplication)
{
  ZOROmxSR<ZORIYraAppObject> srAppObject;
  ioPort.GetAppObject(iuApplication, srAppObject);
  // The conversion on return asks the extension for its attribute interface, so an extension
  // without that interface also gives null.
  return srAppObject;
}

ZOROmxQIPtr<ZORIYraExtAttribute> ZORAddPortAttributes(ZORIYraPort& ioPort, const ZORUnicodeString& iuApplication)
{
  ZOROmxSR<ZORIYraAppObject> srAppObject;
  ioPort.AddApplExtension(iuApplication, srAppObject);
  return srAppObject;
}

ZORListValZORUnicodeString ZORAttributeNamesOf(ZORIYraExtAttribute& ioAttributes)
{
  ZORListValZORUnicodeString lNames;
  ioAttributes.ListAttrNames(lNames);
  return lNames;
}

ZOROmxSR<ZORIKpxParm> ZORAttributeOf(ZORIYraExtAttribute& ioAttributes, const ZORUnicodeString& iuName)
{
  ZOROmxSR<ZORIKpxParm> srValue;
  ioAttributes.GetAttrValue(iuName, srValue);
  return srValue;
}
