#include "HostTest.h"
#include "ZORBuilderFeatures.h"
#include "ZORFeature.h"
#include "ZORIFlexCurveParameter.h"
#include "ZORMsgCatalog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

/// A source of the plug-in with its comments and preprocessor lines blanked, so that only code is read. The offsets
/// and line numbers stay those of the file.
struct Source {
  std::filesystem::path path;
  std::string text;

  std::string Where(std::size_t iOffset) const
  {
    return path.filename().string() + ":" + std::to_string(1 + std::count(text.begin(), text.begin() + iOffset, '\n'));
  }
};

/// Skips a quoted literal that opens at `iAt`; gives the offset after it.
std::size_t SkipQuoted(std::string_view iText, std::size_t iAt)
{
  const char quote = iText[iAt];
  std::size_t at = iAt + 1;
  while (at < iText.size() && iText[at] != quote) at += iText[at] == '\\' ? 2 : 1;
  return std::min(at + 1, iText.size());
}

std::string Blank(std::string iText)
{
  bool bLineStart = true;
  for (std::size_t at = 0; at < iText.size();) {
    const char c = iText[at];
    std::size_t end = at + 1;
    if (c == '"' || c == '\'') {
      at = SkipQuoted(iText, at);
      bLineStart = false;
      continue;
    }
    if (iText.compare(at, 2, "//") == 0 || (bLineStart && c == '#'))
      end = std::min(iText.find('\n', at), iText.size());
    else if (iText.compare(at, 2, "/*") == 0)
      end = std::min(iText.find("*/", at) + 2, iText.size());
    else {
      if (c == '\n')
        bLineStart = true;
      else if (c != ' ')
        bLineStart = false;
      ++at;
      continue;
    }
    for (; at < end; ++at)
      if (iText[at] != '\n') iText[at] = ' ';
  }
  return iText;
}

std::vector<Source> ReadSources(const std::filesystem::path& iRoot)
{
  std::vector<Source> sources;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(iRoot)) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    std::ostringstream text;
    text << std::ifstream(entry.path()).rdbuf();
    sources.push_back({entry.path(), Blank(text.str())});
  }
  return sources;
}

std::string Trim(std::string_view iText)
{
  const auto first = iText.find_first_not_of(" \t\n");
  if (first == std::string_view::npos) return {};
  return std::string(iText.substr(first, iText.find_last_not_of(" \t\n") + 1 - first));
}

/// The arguments of the call or list whose bracket opens at `iOpen`, split at the commas of its own level.
std::vector<std::string> Arguments(std::string_view iText, std::size_t iOpen)
{
  std::vector<std::string> arguments;
  std::size_t start = iOpen + 1;
  int depth = 0;
  for (std::size_t at = iOpen + 1; at < iText.size();) {
    const char c = iText[at];
    if (c == '"' || c == '\'') {
      at = SkipQuoted(iText, at);
      continue;
    }
    if (c == '(' || c == '{' || c == '[') ++depth;
    if (depth == 0 && (c == ',' || c == ')' || c == '}')) {
      arguments.push_back(Trim(iText.substr(start, at - start)));
      if (c != ',') break;
      start = at + 1;
    }
    if (c == ')' || c == '}' || c == ']') --depth;
    ++at;
  }
  if (arguments.size() == 1 && arguments.front().empty()) arguments.clear();
  return arguments;
}

/// The text of an argument that is one literal and nothing else.
std::optional<std::string> Literal(const std::string& iArgument)
{
  if (iArgument.size() < 2 || iArgument.front() != '"' || SkipQuoted(iArgument, 0) != iArgument.size()) return {};
  return iArgument.substr(1, iArgument.size() - 2);
}

std::vector<std::string> Literals(const std::string& iText)
{
  std::vector<std::string> literals;
  for (std::size_t at = iText.find('"'); at != std::string::npos; at = iText.find('"', at)) {
    const std::size_t end = SkipQuoted(iText, at);
    literals.push_back(iText.substr(at + 1, end - at - 2));
    at = end;
  }
  return literals;
}

/// A key of a catalog, with the number of parameters that its message is built with, and where it is named.
struct Message {
  std::string catalog;
  std::string key;
  std::size_t parameters = 0;
  std::string where;
};

/// A key made of a fixed start and a name that the caller gives.
struct Prefixed {
  std::string catalog;
  std::string prefix;
  std::string where;
};

/// Reads the plug-in's sources for every place where a message is built from a catalog or an error is given a key,
/// and follows a key that arrives as a function's parameter to the calls of that function. What it cannot read is
/// listed, so that a new way of passing a key fails the test instead of escaping it.
class KeyScan {
public:
  explicit KeyScan(std::vector<Source> iSources) : m_sources(std::move(iSources))
  {
    static const std::regex constant(R"re(\b(\w+)\s*=\s*"([^"]*)")re");
    for (const Source& source : m_sources)
      for (std::sregex_iterator it(source.text.begin(), source.text.end(), constant), end; it != end; ++it)
        m_constants.emplace((*it)[1], (*it)[2]);
    for (const Source& source : m_sources) m_ScanSinks(source);
  }

  std::vector<Message> messages;
  std::vector<Prefixed> prefixed;
  std::vector<std::string> unread;

private:
  /// A place in a source where a key is handed over, with what goes with it.
  struct Hand {
    const Source* source;
    std::size_t at;
    std::string catalog;
    std::string key;        ///< the key's argument as written
    std::string parameters; ///< the parameter list's argument as written, empty for none
  };

  void m_ScanSinks(const Source& iSource)
  {
    static const std::regex build(R"(ZORMsgCatalog::BuildMessage\s*\()");
    static const std::regex error(R"(\b(?:ZORYraServInternalError|ZORError)\s*(\w*)\s*[({])");
    const std::string& text = iSource.text;
    for (std::sregex_iterator it(text.begin(), text.end(), build), end; it != end; ++it) {
      const std::size_t open = it->position() + it->length() - 1;
      const auto arguments = Arguments(text, open);
      if (arguments.size() < 2) {
        unread.push_back(iSource.Where(open) + ": a message without its catalog and key");
        continue;
      }
      m_Follow({&iSource, open, arguments[0], arguments[1], arguments.size() > 2 ? arguments[2] : ""});
    }
    for (std::sregex_iterator it(text.begin(), text.end(), error), end; it != end; ++it) {
      const std::size_t open = it->position() + it->length() - 1;
      const auto arguments = Arguments(text, open);
      if (arguments.empty()) continue; // a copy or a default error names no key
      m_Follow({&iSource, open, arguments.size() > 1 ? arguments[1] : "\"\"", arguments[0],
                m_ParametersGivenTo(text, open, (*it)[1])});
    }
  }

  /// The parameters that an error variable is given before the end of the block that makes it.
  static std::string m_ParametersGivenTo(const std::string& iText, std::size_t iAt, const std::string& iVariable)
  {
    if (iVariable.empty()) return {};
    const std::size_t blockEnd = std::min(iText.find("\n}", iAt), iText.size());
    const std::string call = iVariable + ".SetNLSParameters(";
    const std::size_t found = iText.find(call, iAt);
    if (found >= blockEnd) return {};
    const auto arguments = Arguments(iText, found + call.size() - 1);
    return arguments.empty() ? std::string("{}") : arguments.back();
  }

  std::optional<std::string> m_Resolve(const std::string& iArgument) const
  {
    if (auto literal = Literal(iArgument)) return literal;
    const std::string name = iArgument.substr(iArgument.rfind(':') == std::string::npos ? 0 : iArgument.rfind(':') + 1);
    const auto constant = m_constants.find(name);
    return constant != m_constants.end() ? std::optional(constant->second) : std::nullopt;
  }

  void m_Follow(const Hand& iHand)
  {
    const std::string where = iHand.source->Where(iHand.at);
    const auto catalog = m_Resolve(iHand.catalog);
    if (!catalog) return unread.push_back(where + ": catalog " + iHand.catalog);

    static const std::regex concatenated(R"re(^"([^"]*)"\s*\+.*)re");
    std::smatch match;
    if (std::regex_match(iHand.key, match, concatenated)) return prefixed.push_back({*catalog, match[1], where});
    if (const auto literal = Literal(iHand.key)) return m_Add(*catalog, *literal, iHand.parameters, where);
    static const std::regex member(R"(^[\w.\->]*[.>](\w+)$)");
    if (std::regex_match(iHand.key, match, member)) {
      const auto keys = m_KeysOfField(match[1]);
      if (keys.empty()) unread.push_back(where + ": key " + iHand.key);
      for (const std::string& key : keys) m_Add(*catalog, key, iHand.parameters, where);
      return;
    }
    if (m_FollowParameter(iHand, *catalog)) return;
    if (const auto key = m_Resolve(iHand.key)) return m_Add(*catalog, *key, iHand.parameters, where);
    unread.push_back(where + ": key " + iHand.key);
  }

  void m_Add(const std::string& iCatalog, const std::string& iKey, const std::string& iParameters,
             const std::string& iWhere)
  {
    if (iParameters.empty() || iParameters.front() == '{')
      return messages.push_back({iCatalog, iKey, iParameters.empty() ? 0 : Arguments(iParameters, 0).size(), iWhere});
    unread.push_back(iWhere + ": parameters " + iParameters + " of " + iKey);
  }

  /// The keys that a field of text carries: the literals of the source beside the header that declares it, and
  /// those that any source assigns to a field of that name.
  std::vector<std::string> m_KeysOfField(const std::string& iField) const
  {
    const std::regex declaration(R"(\bconst\s+char\s*\*\s*)" + iField + R"(\b)");
    static const std::regex keyShape(R"([A-Za-z_][\w.]*)");
    std::vector<std::string> keys;
    for (const Source& header : m_sources) {
      if (header.path.extension() != ".h" || !std::regex_search(header.text, declaration)) continue;
      for (const Source& source : m_sources)
        if (source.path == std::filesystem::path(header.path).replace_extension(".cpp"))
          for (const std::string& literal : Literals(source.text))
            if (std::regex_match(literal, keyShape)) keys.push_back(literal);
    }
    for (auto [it, end] = m_constants.equal_range(iField); it != end; ++it) keys.push_back(it->second);
    return keys;
  }

  /// A key that is a parameter of the function around it: the keys are those of the function's calls. A member
  /// function is called from its class's sources, a free one from its own.
  bool m_FollowParameter(const Hand& iHand, const std::string& iCatalog)
  {
    static const std::regex identifier(R"(\w+)");
    if (!std::regex_match(iHand.key, identifier)) return false;
    const std::regex header(R"(([\w:]+)\s*\(([^()]*\b)" + iHand.key + R"(\b[^()]*)\)\s*(?:const\s*)?\{)");
    const std::string before = iHand.source->text.substr(0, iHand.at);
    std::smatch function;
    for (std::sregex_iterator it(before.begin(), before.end(), header), end; it != end; ++it) function = *it;
    if (function.empty()) return false;

    const std::string qualified = function[1];
    const auto parameters = Arguments(function[0].str(), function[0].str().find('('));
    const auto indexOf = [&](const std::string& iName) -> std::optional<std::size_t> {
      const std::regex declared(R"(.*[\w*&>]\s*\b)" + iName + R"(\b\s*(=.*)?)");
      for (std::size_t k = 0; k < parameters.size(); ++k)
        if (!iName.empty() && std::regex_match(parameters[k], declared)) return k;
      return {};
    };
    const auto keyIndex = indexOf(iHand.key);
    if (!keyIndex) return false;
    const auto parametersIndex = indexOf(iHand.parameters);

    const std::size_t colon = qualified.rfind("::");
    const std::string name = colon == std::string::npos ? qualified : qualified.substr(colon + 2);
    const std::string owner = colon == std::string::npos ? "" : qualified.substr(0, colon);
    const std::regex call(R"(\b)" + name + R"(\s*\()");
    static const std::regex declaration(R"(([\w:<>]+[\s*&]+)+\w+(\s*=.*)?)");
    bool bCalled = false;
    for (const Source& source : m_sources) {
      const std::string stem = source.path.stem().string();
      const bool bOwn = owner.empty() ? &source == iHand.source : stem == owner || stem.starts_with(owner + ".");
      if (!bOwn) continue;
      for (std::sregex_iterator it(source.text.begin(), source.text.end(), call), end; it != end; ++it) {
        const std::size_t open = it->position() + it->length() - 1;
        const auto arguments = Arguments(source.text, open);
        if (arguments.size() <= *keyIndex || std::regex_match(arguments[*keyIndex], declaration)) continue;
        const std::string given =
            parametersIndex && arguments.size() > *parametersIndex ? arguments[*parametersIndex] : "";
        m_Follow(
            {&source, open, "\"" + iCatalog + "\"", arguments[*keyIndex], parametersIndex ? given : iHand.parameters});
        bCalled = true;
      }
    }
    return bCalled;
  }

  std::vector<Source> m_sources;
  std::multimap<std::string, std::string> m_constants;
};

class MessageCatalogs : public HostTest {
protected:
  /// The names that complete a key made of a start and a name, by catalog and start.
  std::vector<std::string> NamesAfter(const Prefixed& iPrefixed)
  {
    if (iPrefixed.catalog == "ZORL3dGeomAttributes" && iPrefixed.prefix == "Attribute.") return CurveAttributes();
    ADD_FAILURE() << iPrefixed.where << ": no names are known to follow \"" << iPrefixed.prefix << "\"";
    return {};
  }

  /// The attributes that the attribute access reads as values on a new flexible curve: those with a parameter.
  std::vector<std::string> CurveAttributes()
  {
    const ZORBaseUnknown_var container = builder::Container();
    const ZORISpecObject_var curve = builder::FlexCurve(container, {{0, 0, 0}, {1000, 0, 0}});
    std::vector<std::string> names;
    for (const ZORUnicodeString& name : ZORFeature::Of(curve)->ListAttrNames())
      if (builder::HasParameter(curve, name)) names.push_back(name.Text());
    return names;
  }

  /// The text with numbered marks for the parameters: each must stand in it once, and no placeholder may be left.
  static void ExpectText(const std::string& iCatalog, const std::string& iKey, std::size_t iParameters,
                         const std::string& iWhere)
  {
    ZORListValZORUnicodeString lParameters;
    for (std::size_t k = 1; k <= iParameters; ++k) lParameters.Append("<" + std::to_string(k) + ">");
    const std::string text = ZORMsgCatalog::BuildMessage(iCatalog, iKey, lParameters, iKey).Text();
    EXPECT_NE(text, iKey) << iWhere << ": no text for " << iKey << " in " << iCatalog;
    if (text == iKey) return;
    for (std::size_t k = 1; k <= iParameters; ++k) {
      const std::string mark = "<" + std::to_string(k) + ">";
      EXPECT_NE(text.find(mark), std::string::npos) << iKey << " leaves out parameter " << k << ": " << text;
      EXPECT_EQ(text.find(mark), text.rfind(mark)) << iKey << ": " << text;
    }
    EXPECT_EQ(text.find("/p"), std::string::npos) << iKey << " names a parameter that it is not given: " << text;
  }
};

TEST_F(MessageCatalogs, EveryKeyThatThePlugInNamesHasATextWithItsParameters)
{
  const KeyScan scan(ReadSources(ZOR_PRODUCT_SOURCES));
  EXPECT_TRUE(scan.unread.empty()) << testing::PrintToString(scan.unread);

  // The scan reaches a key through each way that the plug-in hands one over.
  std::map<std::tuple<std::string, std::string, std::size_t>, std::string> found;
  for (const Message& message : scan.messages)
    found.emplace(std::tuple(message.catalog, message.key, message.parameters), message.where);
  for (const auto& expected :
       {std::tuple<std::string, std::string, std::size_t>{"ZORKelvoModeler", "Internal_Transfer_InvalidDisc", 0},
        {"ZORKelvoModeler", "FluRouteIntegUpdateError", 1},
        {"ZORYraFlexAttrAccess", "PspCrvBuildAlgorithm.CustomCurve", 0},
        {"ZORYraSplitMergeNotifications", "Remove.AddtionalLengthMerge", 0},
        {"ZOREFluLogicalPhysicalMap", "LPBadOrientation.Detailed.Status", 4}})
    EXPECT_TRUE(found.contains(expected)) << std::get<1>(expected);
  ASSERT_FALSE(scan.prefixed.empty());

  for (const auto& [message, where] : found)
    ExpectText(std::get<0>(message), std::get<1>(message), std::get<2>(message), where);
  for (const Prefixed& prefixed : scan.prefixed) {
    const std::vector<std::string> names = NamesAfter(prefixed);
    EXPECT_TRUE(std::ranges::find(names, ZORFlexCurveNames::Accuracy) != names.end()) << prefixed.prefix;
    for (const std::string& name : names) ExpectText(prefixed.catalog, prefixed.prefix + name, 0, prefixed.where);
  }
}

TEST_F(MessageCatalogs, EveryErrorThatTheHostRaisesHasAText)
{
  const std::vector<Source> sources = ReadSources(ZOR_HOST_SOURCES);
  const KeyScan scan(sources);
  // Only the catalog itself and the errors' own constructors hand on a key that they were given.
  for (const std::string& where : scan.unread)
    EXPECT_TRUE(where.starts_with("ZORMsgCatalog.") || where.starts_with("ZORError.") ||
                where.starts_with("ZORMfErrUpdate.h:"))
        << where;
  EXPECT_TRUE(scan.prefixed.empty());

  std::set<std::string> keys;
  for (const Message& message : scan.messages) {
    ExpectText(message.catalog, message.key, message.parameters, message.where);
    keys.insert(message.key);
  }
  for (const char* key :
       {"CopyPaste.IntoItself", "GeometricOperatorFailed", "SgoRunFailed", "ServiceFailed", "ReplayFailed"})
    EXPECT_TRUE(keys.contains(key)) << key;

  // A feature that cannot be updated raises its key in the update's catalog.
  static const std::regex failed(R"re(\bFail\s*\(\s*"([^"]*)"\s*\))re");
  std::size_t count = 0;
  for (const Source& source : sources)
    for (std::sregex_iterator it(source.text.begin(), source.text.end(), failed), end; it != end; ++it, ++count)
      ExpectText("ZORMfUpdate", (*it)[1], 0, source.Where(it->position()));
  EXPECT_GT(count, 5u);
}

} // namespace
