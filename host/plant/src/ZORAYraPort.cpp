/*
 * Reads a port's flow direction as text; an empty text, not the read's own result, signals
 * failure.
 */
#include "ZORIYraPort.h"

#include "ZORKpxObjectServices.h"

HRESULT ZORAYraPort::GetFlowDirection(ZORUnicodeString& ouDirection)
{
  ouDirection.Clear();
  ZORKpxObjectAttrReadServices::GetValueAsString(ZORIKpxObject_var(this), ZORPortDirection::Attribute, ouDirection);
  return ouDirection.IsEmpty() ? E_FAIL : S_OK;
}
