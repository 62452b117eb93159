#pragma once

#include "ZORList.h"

/// Converts between lists of handles and lists of counted pointers. Null entries keep their place.
class ZOR_EXPORT ZORKelvoTool : public ZORBaseUnknown {
public:
  /// Appends each object with a reference for the pointer list's owner.
  void ConvertToListP(const ZORListValZORBaseUnknown_var& ilHandles, ZORListPtrZORBaseUnknown& iolPointers) const;
  /// Takes the references over and empties the pointer list.
  static ZORListValZORBaseUnknown_var ConvertToListVAndClean(ZORListPtrZORBaseUnknown& iolPointers);
};
