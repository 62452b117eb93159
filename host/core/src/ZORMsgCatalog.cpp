/*
 * Stores message texts by catalogue and key, and builds messages by filling in their parameters.
 * Declared keys and families are also listed separately, so that they can be enumerated.
 */
#include "ZORMsgCatalog.h"

namespace {

using Catalog = std::unordered_map<ZORString, std::string>;

std::unordered_map<ZORString, Catalog>& Catalogs()
{
  // Built on first use, so registrations made during static initialisation work in whatever order
  // libraries load.
  static std::unordered_map<ZORString, Catalog> catalogs;
  return catalogs;
}

// Declarations are made while libraries load, before any session: they belong to the process.
std::vector<ZORMsgCatalog::Declared>& Declarations()
{
  static std::vector<ZORMsgCatalog::Declared> declarations;
  return declarations;
}

std::vector<ZORMsgCatalog::Family>& Families()
{
  static std::vector<ZORMsgCatalog::Family> families;
  return families;
}

/// One pass, so that a parameter that looks like a placeholder stays as it is.
std::string Substitute(std::string_view iText, const ZORListValZORUnicodeString& ilParameters)
{
  std::string message;
  while (!iText.empty()) {
    // Placeholders have a single digit: "/p12" is parameter 1 followed by "2". Other text gives a
    // number that should match no position.
    const int number = iText.size() > 2 && iText.starts_with("/p") && iText[2] <= '9' ? iText[2] - '0' : 0;
    const bool bPlaceholder = ilParameters.HasPosition(number);
    message += bPlaceholder ? std::string_view(ilParameters[number].Text()) : iText.substr(0, 1);
    // Drops the three characters of a replaced placeholder, or the one just copied. With the
    // parameter "Save", "/p1 failed" becomes "Save failed"; a "/p2" without a second parameter is
    // copied as it stands.
    iText.remove_prefix(bPlaceholder ? 3 : 1);
  }
  return message;
}

} // namespace

bool ZORMsgCatalog::Register(const char* iCatalog, std::initializer_list<Message> iMessages)
{
  // A later text replaces an earlier one under the same key.
  for (const Message& message : iMessages) Catalogs()[iCatalog][message.key] = message.text;
  return true;
}

ZORUnicodeString ZORMsgCatalog::BuildMessage(const ZORString& iCatalog, const ZORString& iKey,
                                             const ZORListValZORUnicodeString& ilParameters,
                                             const ZORUnicodeString& iuDefault)
{
  const auto catalog = Catalogs().find(iCatalog);
  if (catalog == Catalogs().end()) return iuDefault;
  const auto text = catalog->second.find(iKey);
  // The default is returned as given, without substitution.
  return text == catalog->second.end() ? iuDefault : Substitute(text->second, ilParameters);
}

void ZORMsgCatalog::Declare(const char* iCatalog, const char* iKey, const char* iText, std::size_t iParameters)
{
  Catalogs()[iCatalog][iKey] = iText;
  Declarations().push_back({iCatalog, iKey, iParameters});
}

void ZORMsgCatalog::DeclareFamily(const char* iCatalog, const char* iPrefix, std::initializer_list<Message> iTexts)
{
  // The prefix and the message key are joined: "Op." and "Cut" store "Op.Cut", which
  // ZORMsgFamily::Build finds again from the name "Cut".
  for (const Message& message : iTexts) Catalogs()[iCatalog][std::string(iPrefix) + message.key] = message.text;
  Families().push_back({iCatalog, iPrefix});
}

const std::vector<ZORMsgCatalog::Declared>& ZORMsgCatalog::ListDeclared()
{
  return Declarations();
}

const std::vector<ZORMsgCatalog::Family>& ZORMsgCatalog::ListFamilies()
{
  return Families();
}

ZORMsgFamily::ZORMsgFamily(const char* iCatalog, const char* iPrefix,
                           std::initializer_list<ZORMsgCatalog::Message> iTexts)
    : catalog(iCatalog), prefix(iPrefix)
{
  ZORMsgCatalog::DeclareFamily(iCatalog, iPrefix, iTexts);
}

ZORUnicodeString ZORMsgFamily::Build(const ZORUnicodeString& iuName) const
{
  return ZORMsgCatalog::BuildMessage(catalog, prefix + iuName);
}
