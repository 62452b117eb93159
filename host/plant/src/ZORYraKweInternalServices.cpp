/*
 * Copies a list of values into a list of texts, counting from 1; a null item stops it with E_FAIL
 * and leaves the texts copied so far.
 */
#include "ZORYraKweInternalServices.h"

HRESULT ZORYraKweInternalServices::ZORIListToZORListOfZORUnicodeString(const ZORIList* ipList,
                                                                       ZORListValZORUnicodeString& olTexts)
{
  olTexts.RemoveAll();
  if (!ipList) return E_INVALIDARG;
  for (int i = 1; i <= ipList->Size(); ++i) {
    const ZORIValue_var spItem = ipList->GetItem(i);
    if (!spItem) return E_FAIL;
    olTexts.Append(spItem->AsString());
  }
  return S_OK;
}
