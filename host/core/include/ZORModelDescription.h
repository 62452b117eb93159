#pragma once

#include "ZORBaseUnknown.h"

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// The whole stored model of the session as text, for tests and for whoever debugs a model.
///
/// Every layer describes its own stores: it registers the kinds of object that it keeps, the facts that it attaches to
/// objects of other layers, and the stores of its own that belong to no object. Objects are written oldest first, each
/// under a label of its kind and its rank among the objects of that kind that are part of the model ("Feature 3"), so
/// that neither addresses nor hashing show, and an object that an undo took back counts for nothing.
class ZOR_HOST_API ZORModelDescription {
public:
  class Writer;
  using IsPart = std::function<bool(const ZORBaseUnknown&, const Writer&)>;
  using Describe = std::function<void(const ZORBaseUnknown&, Writer&)>;
  using Label = std::function<std::string(const ZORBaseUnknown&, const Writer&)>;
  using Section = std::function<void(Writer&)>;

  /// Writes every stored fact of the current session. Reading the model and reloading it leave the text as it is.
  static std::string Write();

  /// One kind of object that a store keeps. A kind that describes nothing names its objects, which show where other
  /// layers keep facts on them. `iIsPart` tells a live object of the kind that belongs to the model from one that is
  /// deleted or taken back, and may ask the writer about objects of the kinds before; `iLabel`, when given, names it in
  /// place of its rank. Kinds are written in their order, then by name; an object is of the first kind whose type it
  /// has. Process-wide, like the dictionary.
  template <class T>
  static bool RegisterKind(std::string iName, int iOrder, std::function<bool(const T&, const Writer&)> iIsPart,
                           std::function<void(const T&, Writer&)> iDescribe, Label iLabel = {})
  {
    return m_RegisterKind(
        {std::move(iName), iOrder,
         [](const ZORBaseUnknown& iObject) { return dynamic_cast<const T*>(&iObject) != nullptr; },
         [isPart = std::move(iIsPart)](const ZORBaseUnknown& iObject, const Writer& iWriter) {
           return !isPart || isPart(dynamic_cast<const T&>(iObject), iWriter);
         },
         iDescribe ? Describe([describe = std::move(iDescribe)](const ZORBaseUnknown& iObject, Writer& ioWriter) {
           describe(dynamic_cast<const T&>(iObject), ioWriter);
         })
                   : Describe(),
         std::move(iLabel)});
  }
  /// Facts that a layer keeps on objects of any kind, written under each object of the model, after its own.
  static bool RegisterFacts(std::string iName, int iOrder, Describe iDescribe);
  /// A store that belongs to no object, written after the objects.
  static bool RegisterSection(std::string iName, int iOrder, Section iSection);

  /// What the describing functions write with.
  class ZOR_HOST_API Writer {
  public:
    /// Starts a fact of the object being described, indented once more for each level.
    std::ostream& Line(int iLevel = 1);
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
  static bool m_RegisterKind(Kind iKind);
};
