#include "ZORKelvoTool.h"

void ZORKelvoTool::ConvertToListP(const ZORListValZORBaseUnknown_var& ilHandles,
                                  ZORListPtrZORBaseUnknown& iolPointers) const
{
  for (const ZORBaseUnknown_var& spObject : ilHandles) ZORAppendRef(iolPointers, spObject);
}

ZORListValZORBaseUnknown_var ZORKelvoTool::ConvertToListVAndClean(ZORListPtrZORBaseUnknown& iolPointers)
{
  ZORListValZORBaseUnknown_var lHandles;
  for (ZORBaseUnknown* pObject : iolPointers) lHandles.Append(ZORAdopt(pObject));
  iolPointers.RemoveAll();
  return lHandles;
}
