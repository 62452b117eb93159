/*
 * Copies attributes from one object's application extension to another's, failing with E_FAIL when
 * either has none.
 */
#include "ZORIYraAttribute.h"
#include "ZORIYraObject.h"

HRESULT ZORAYraObject::CopyAppData(ZORIYraObject* ipSource)
{
  if (!ipSource) return E_INVALIDARG;
  const auto srSource = ZORApplExtensionOf<ZORIYraAttribute>(ipSource);
  const auto srOwn = ZORApplExtensionOf<ZORIYraAttribute>(this);
  return srSource && srOwn ? srSource->CopyAttributesTo(srOwn, true) : E_FAIL;
}
