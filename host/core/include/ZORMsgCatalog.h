#pragma once

#include "ZORList.h"

#include <string>
#include <vector>

/// Texts for the user, by catalog and key. In a text "/p1", "/p2"... stand for the parameters.
class ZOR_HOST_API ZORMsgCatalog {
public:
  struct Message {
    const char* key;
    const char* text;
  };

  /// Adds texts to a catalog for the rest of the process: `ZOR_AT_LOAD(ZORMsgCatalog::Register(...))`. Code that
  /// raises a message declares it with `ZORMsgKey` or `ZORMsgFamily` instead.
  static bool Register(const char* iCatalog, std::initializer_list<Message> iMessages);

  static ZORUnicodeString BuildMessage(const ZORString& iCatalog, const ZORString& iKey,
                                       const ZORListValZORUnicodeString& ilParameters = {},
                                       const ZORUnicodeString& iuDefault = {});

  /// A message as it was declared: its catalog, its key, and how many parameters its raises give it.
  struct Declared {
    std::string catalog;
    std::string key;
    std::size_t parameters = 0;
  };
  /// The keys that the caller completes with a name: its catalog and the start of its keys.
  struct Family {
    std::string catalog;
    std::string prefix;
  };

  /// The messages and families declared by every library loaded so far, in the order of their declarations.
  static const std::vector<Declared>& ListDeclared();
  static const std::vector<Family>& ListFamilies();

  /// Adds the text and lists the message; what a declaration does when it is defined.
  static void Declare(const char* iCatalog, const char* iKey, const char* iText, std::size_t iParameters);
  static void DeclareFamily(const char* iCatalog, const char* iPrefix, std::initializer_list<Message> iTexts);
};

/// The parameters of a message that takes `N` of them: exactly that many, as texts.
template <std::size_t N> class ZORMsgParameters {
public:
  ZORMsgParameters() requires(N == 0) {}
  template <class... Parameter>
  requires(N > 0 && sizeof...(Parameter) == N) ZORMsgParameters(const Parameter&... iParameters)
      : m_list{ZORUnicodeString(iParameters)...}
  {}

  const ZORListValZORUnicodeString& List() const { return m_list; }

private:
  ZORListValZORUnicodeString m_list;
};

/// A message of a catalog that takes `N` parameters, declared once with its text by a variable of static storage:
///
///   const ZORMsgKey<1> routeNotUpdated{"Catalog", "RouteNotUpdated", "The route /p1 could not be updated."};
///
/// Defining the variable adds the text to its catalog and lists the message, so that every message in use can be
/// checked at run time. Code raises the message through the variable, which fixes how many parameters it is given.
template <std::size_t N = 0> class ZORMsgKey {
public:
  ZORMsgKey(const char* iCatalog, const char* iKey, const char* iText) : catalog(iCatalog), key(iKey)
  {
    ZORMsgCatalog::Declare(iCatalog, iKey, iText, N);
  }
  ZORMsgKey(const ZORMsgKey&) = delete;
  ZORMsgKey& operator=(const ZORMsgKey&) = delete;

  /// The text with its parameters put in.
  ZORUnicodeString Build(const ZORMsgParameters<N>& iParameters = {}) const
  {
    return ZORMsgCatalog::BuildMessage(catalog, key, iParameters.List());
  }

  const char* const catalog;
  const char* const key;
};

/// Keys made of a fixed start and a name that the caller gives, declared once with the texts of the names known.
class ZOR_HOST_API ZORMsgFamily {
public:
  ZORMsgFamily(const char* iCatalog, const char* iPrefix, std::initializer_list<ZORMsgCatalog::Message> iTexts);
  ZORMsgFamily(const ZORMsgFamily&) = delete;
  ZORMsgFamily& operator=(const ZORMsgFamily&) = delete;

  /// The text of this name; empty when the catalog has none.
  ZORUnicodeString Build(const ZORUnicodeString& iuName) const;

  const char* const catalog;
  const char* const prefix;
};
