#pragma once

#include "ZORHandle.h"
#include "ZORUnicodeString.h"

#include <concepts>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

/// The whole stored model of the session as text, for tests and for whoever debugs a model.
///
/// What is stored is declared as stored facts (`ZORStored.h`), which write themselves under their names in their
/// owner's entry. Every layer registers the kinds of object that it keeps, which tell the objects of the model from
/// those that are deleted or taken back. Objects are written oldest first, each under a label of its kind and its rank
/// among the objects of that kind that are part of the model ("Feature 3"), so that neither addresses nor hashing
/// show, and an object that an undo took back counts for nothing. An object of no kind that holds a fact shows under
/// its class, so that no fact goes unseen; the facts that belong to no object close the text under "Session".
class ZOR_HOST_API ZORModelDescription {
public:
  class Writer;
  using IsPart = std::function<bool(const ZORBaseUnknown&, const Writer&)>;
  using Describe = std::function<void(const ZORBaseUnknown&, Writer&)>;
  using Label = std::function<std::string(const ZORBaseUnknown&, const Writer&)>;

  /// Writes every stored fact of the current session. Reading the model and reloading it leave the text as it is.
  static std::string Write();

  /// One kind of object that a store keeps; its name must stand in the list of kinds (`ZORModelDescription.cpp`),
  /// which fixes their order. An object shows when it holds a fact; a kind that describes nothing of its own still
  /// names its objects where other objects refer to them. `iIsPart` tells a live object of the kind that belongs to
  /// the model from one that is deleted or taken back, and may ask the writer about objects of the kinds before;
  /// `iDescribe` writes what is no stored fact; `iLabel`, when given, names it in place of its rank. An object is of
  /// the first kind whose type it has. Process-wide, like the dictionary.
  template <class T>
  static bool RegisterKind(std::string iName, std::function<bool(const T&, const Writer&)> iIsPart,
                           std::function<void(const T&, Writer&)> iDescribe = {}, Label iLabel = {})
  {
    return m_RegisterKind(
        {std::move(iName), 0, [](const ZORBaseUnknown& iObject) { return dynamic_cast<const T*>(&iObject) != nullptr; },
         [isPart = std::move(iIsPart)](const ZORBaseUnknown& iObject, const Writer& iWriter) {
           return !isPart || isPart(dynamic_cast<const T&>(iObject), iWriter);
         },
         iDescribe ? Describe([describe = std::move(iDescribe)](const ZORBaseUnknown& iObject, Writer& ioWriter) {
           describe(dynamic_cast<const T&>(iObject), ioWriter);
         })
                   : Describe(),
         std::move(iLabel)});
  }
  /// The names of the kinds, in the order in which they are written.
  static const std::vector<std::string_view>& KindOrder();
  /// The names of the kinds registered so far, in the order in which they are written.
  static std::vector<std::string> ListKinds();

  /// True for the value that a stored fact of that type holds when nothing was written to it, which shows nothing.
  template <class T> static bool IsEmptyValue(const T& iValue)
  {
    if constexpr (requires { iValue.empty(); })
      return iValue.empty();
    else if constexpr (std::equality_comparable<T> && std::default_initializable<T>)
      return iValue == T();
    else if constexpr (std::is_constructible_v<bool, const T&>)
      return !static_cast<bool>(iValue);
    else
      return false;
  }

  /// What the describing functions write with.
  class ZOR_HOST_API Writer {
  public:
    /// Starts a fact of the object being described, indented once more for each level.
    std::ostream& Line(int iLevel = 1);
    /// Starts the line of a stored fact: its name, then its value.
    std::ostream& Fact(std::string_view iName) { return Line() << iName << " "; }
    /// A value of a stored fact as text, through the `ZORDescribe` of its type.
    template <class T> std::string Value(const T& iValue) const;
    /// The label of an object of the model; "none" for null; for another object, what it is and why it is no part.
    std::string Name(const ZORBaseUnknown* ipObject) const;
    /// True for an object of a registered kind that belongs to the model.
    bool IsPart(const ZORBaseUnknown* ipObject) const;
    /// A real that reads back exactly, the same on every run.
    static std::string Real(double idValue);
    /// A text in double quotes.
    static std::string Quoted(std::string_view iText);

  private:
    friend class ZORModelDescription;
    std::ostringstream m_out;
    std::unordered_map<const ZORBaseUnknown*, std::string> m_labels;
    std::unordered_map<const ZORBaseUnknown*, std::string> m_strangers; ///< of a kind, but no part of the model
  };

private:
  struct Kind {
    std::string name;
    int order;
    std::function<bool(const ZORBaseUnknown&)> isOfKind;
    IsPart isPart;
    Describe describe;
    Label label;
  };
  struct Registry;
  static Registry& m_Registry();
  static std::vector<const ZORStoredFact*> m_FactsOf(const ZORBaseUnknown& iObject);
  static bool m_HoldsAFact(const ZORBaseUnknown& iObject, Writer& ioWriter);
  static bool m_RegisterKind(Kind iKind);
};

// How the values of stored facts read. A type of a higher layer declares its own `ZORDescribe(const T&)`, or
// `ZORDescribe(const T&, const ZORModelDescription::Writer&)` when it names objects, beside the type.

inline std::string ZORDescribe(bool ibValue)
{
  return ibValue ? "true" : "false";
}
template <std::integral T>
requires(!std::same_as<T, bool>) std::string ZORDescribe(T iValue)
{
  return std::to_string(iValue);
}
template <class T>
requires std::is_enum_v<T> std::string ZORDescribe(T iValue)
{
  return std::to_string(static_cast<std::underlying_type_t<T>>(iValue));
}
inline std::string ZORDescribe(double idValue)
{
  return ZORModelDescription::Writer::Real(idValue);
}
inline std::string ZORDescribe(const std::string& iText)
{
  return ZORModelDescription::Writer::Quoted(iText);
}
inline std::string ZORDescribe(const ZORUnicodeString& iuText)
{
  return ZORModelDescription::Writer::Quoted(iuText.Text());
}
inline std::string ZORDescribe(const ZORBaseUnknown* ipObject, const ZORModelDescription::Writer& iWriter)
{
  return iWriter.Name(ipObject);
}
/// A handle reads as the object it holds, through the most specific `ZORDescribe` of a pointer to it.
template <class T> std::string ZORDescribe(const ZOROmxSR<T>& iObject, const ZORModelDescription::Writer& iWriter)
{
  return ZORDescribe(static_cast<const T*>(iObject.Get()), iWriter);
}
inline std::string ZORDescribe(const ZORSysWeakRef& iObject, const ZORModelDescription::Writer& iWriter)
{
  return iObject ? iWriter.Name(iObject.GetComponent()) : "none";
}
template <class T> std::string ZORDescribe(const std::optional<T>& iValue, const ZORModelDescription::Writer& iWriter);
template <class T> std::string ZORDescribe(const std::vector<T>& ilValues, const ZORModelDescription::Writer& iWriter);
template <class T, class U>
std::string ZORDescribe(const std::pair<T, U>& iValue, const ZORModelDescription::Writer& iWriter);

template <class T> std::string ZORModelDescription::Writer::Value(const T& iValue) const
{
  if constexpr (requires { ZORDescribe(iValue, *this); })
    return ZORDescribe(iValue, *this);
  else
    return ZORDescribe(iValue);
}

template <class T> std::string ZORDescribe(const std::optional<T>& iValue, const ZORModelDescription::Writer& iWriter)
{
  return iValue ? iWriter.Value(*iValue) : "none";
}
template <class T> std::string ZORDescribe(const std::vector<T>& ilValues, const ZORModelDescription::Writer& iWriter)
{
  std::string text = "[";
  for (const T& value : ilValues) text += (text.size() > 1 ? ", " : "") + iWriter.Value(value);
  return text + "]";
}
template <class T, class U>
std::string ZORDescribe(const std::pair<T, U>& iValue, const ZORModelDescription::Writer& iWriter)
{
  return "(" + iWriter.Value(iValue.first) + ", " + iWriter.Value(iValue.second) + ")";
}
