#pragma once

#include "ZORList.h"

/// Texts for the user, by catalog and key. In a text "/p1", "/p2"... stand for the parameters.
class ZOR_HOST_API ZORMsgCatalog {
public:
  struct Message {
    const char* key;
    const char* text;
  };

  /// Adds texts to a catalog for the rest of the process: `ZOR_AT_LOAD(ZORMsgCatalog::Register(...))`.
  static bool Register(const char* iCatalog, std::initializer_list<Message> iMessages);

  static ZORUnicodeString BuildMessage(const ZORString& iCatalog, const ZORString& iKey,
                                       const ZORListValZORUnicodeString& ilParameters = {},
                                       const ZORUnicodeString& iuDefault = {});
};
