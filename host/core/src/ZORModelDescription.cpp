#include "ZORModelDescription.h"

#include "ZORDictionary.h"
#include "ZORSession.h"
#include "ZORStored.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <typeindex>

namespace {

/// The kinds of stored object, in the order in which the description writes them: the product structure first, then
/// the features of its parts, then what joins and groups them. Each layer registers its kinds under these names.
const std::vector<std::string_view> kindOrder = {
    "Reference",      "Instance", "Port",       "Occurrence", "Representation",         "Representation instance",
    "Catalogue item", "Feature",  "Connection", "Insulation", "Application connection", "Implement link",
    "Extension",
};

int OrderOf(std::string_view iKind)
{
  const auto found = std::ranges::find(kindOrder, iKind);
  return static_cast<int>(found - kindOrder.begin());
}

/// Writes the stored facts of an object in the order of their names, whatever the order in which its data was made.
void DescribeFacts(const std::vector<const ZORStoredFact*>& ilFacts, ZORModelDescription::Writer& ioWriter)
{
  for (const ZORStoredFact* pFact : ilFacts) pFact->Describe(ioWriter);
}

template <class T> bool InOrder(const T& iFirst, const T& iSecond)
{
  return std::tie(iFirst.order, iFirst.name) < std::tie(iSecond.order, iSecond.name);
}

template <class T> void Insert(std::vector<T>& ioList, T iEntry)
{
  ioList.insert(std::upper_bound(ioList.begin(), ioList.end(), iEntry, InOrder<T>), std::move(iEntry));
}

} // namespace

struct ZORModelDescription::Registry {
  std::vector<Kind> kinds;
};

ZORModelDescription::Registry& ZORModelDescription::m_Registry()
{
  static Registry registry;
  return registry;
}

bool ZORModelDescription::m_RegisterKind(Kind iKind)
{
  // A kind missing from the list is written last, and the description test names it.
  iKind.order = OrderOf(iKind.name);
  Insert(m_Registry().kinds, std::move(iKind));
  return true;
}

const std::vector<std::string_view>& ZORModelDescription::KindOrder()
{
  return kindOrder;
}

std::vector<std::string> ZORModelDescription::ListKinds()
{
  std::vector<std::string> names;
  for (const Kind& kind : m_Registry().kinds) names.push_back(kind.name);
  return names;
}

std::string ZORModelDescription::Write()
{
  // Describing is no use of the model: an armed fault waits for the queries after it.
  struct Unarmed {
    bool bArmed = std::exchange(zorQueryFaultArmed, false);
    ~Unarmed() { zorQueryFaultArmed = bArmed; }
  } unarmed;
  const Registry& registry = m_Registry();
  const std::vector<ZORBaseUnknown_var> objects = ZORSession::Current().m_ListObjects();

  // Sorts the objects into their kinds, oldest first, testing each class once.
  std::vector<std::vector<const ZORBaseUnknown*>> members(registry.kinds.size());
  std::unordered_map<std::type_index, std::size_t> kindOfClass;
  for (const ZORBaseUnknown* pObject : objects) {
    auto [place, bNew] = kindOfClass.try_emplace(typeid(*pObject), registry.kinds.size());
    if (bNew)
      for (std::size_t kind = 0; kind < registry.kinds.size(); ++kind)
        if (registry.kinds[kind].isOfKind(*pObject)) {
          place->second = kind;
          break;
        }
    if (place->second < registry.kinds.size()) members[place->second].push_back(pObject);
  }

  Writer writer;
  std::vector<std::vector<const ZORBaseUnknown*>> parts(registry.kinds.size());
  for (std::size_t kind = 0; kind < registry.kinds.size(); ++kind)
    for (const ZORBaseUnknown* pObject : members[kind]) {
      const bool bPart = registry.kinds[kind].isPart(*pObject, writer);
      if (bPart) parts[kind].push_back(pObject);
      (bPart ? writer.m_labels : writer.m_strangers)[pObject] = registry.kinds[kind].name;
    }

  // Ranks first, then the labels that are made of other labels, which are also the order of their kind.
  for (std::size_t kind = 0; kind < registry.kinds.size(); ++kind) {
    if (registry.kinds[kind].label) continue;
    std::size_t rank = 0;
    for (const ZORBaseUnknown* pObject : parts[kind]) writer.m_labels[pObject] += " " + std::to_string(++rank);
  }
  for (std::size_t kind = 0; kind < registry.kinds.size(); ++kind) {
    const Label& label = registry.kinds[kind].label;
    if (!label) continue;
    for (const ZORBaseUnknown* pObject : parts[kind]) writer.m_labels[pObject] = label(*pObject, writer);
    std::ranges::sort(parts[kind], {}, [&](const ZORBaseUnknown* ipObject) { return writer.m_labels[ipObject]; });
  }

  // An object of no kind that holds a fact shows under its class and its rank among the objects of that class that do.
  std::vector<const ZORBaseUnknown*> unkinded;
  std::unordered_map<std::string, std::size_t> unkindedRanks;
  for (std::size_t at = 0; at < objects.size(); ++at)
    if (kindOfClass[typeid(*objects[at])] == registry.kinds.size() && objects[at]->m_pFacts &&
        m_HoldsAFact(*objects[at], writer)) {
      unkinded.push_back(objects[at]);
      writer.m_labels[objects[at]] =
          std::string(objects[at]->IsA()) + " " + std::to_string(++unkindedRanks[objects[at]->IsA()]);
    }

  // An object of a kind that describes nothing of its own shows only when it holds a fact.
  const auto describe = [&](const ZORBaseUnknown& iObject, const Describe& iOwn) {
    std::ostringstream text;
    std::swap(text, writer.m_out);
    if (iOwn) iOwn(iObject, writer);
    DescribeFacts(m_FactsOf(iObject), writer);
    std::swap(text, writer.m_out);
    if (iOwn || text.tellp() > 0) writer.m_out << writer.m_labels[&iObject] << text.str() << "\n";
  };
  for (std::size_t kind = 0; kind < registry.kinds.size(); ++kind)
    for (const ZORBaseUnknown* pObject : parts[kind]) describe(*pObject, registry.kinds[kind].describe);
  for (const ZORBaseUnknown* pObject : unkinded) describe(*pObject, {});

  // The facts of no object: the session's own stores.
  std::ostringstream session;
  std::swap(session, writer.m_out);
  DescribeFacts(m_FactsOf(*ZORSession::Current().m_pStores), writer);
  std::swap(session, writer.m_out);
  if (session.tellp() > 0) writer.m_out << "Session" << session.str() << "\n";
  return writer.m_out.str();
}

std::vector<const ZORStoredFact*> ZORModelDescription::m_FactsOf(const ZORBaseUnknown& iObject)
{
  std::vector<const ZORStoredFact*> facts;
  for (const ZORStoredFact* pFact = iObject.m_pFacts; pFact; pFact = pFact->m_pNext) facts.push_back(pFact);
  std::ranges::reverse(facts);
  std::ranges::stable_sort(facts, {}, [](const ZORStoredFact* ipFact) { return std::string_view(ipFact->Name()); });
  return facts;
}

bool ZORModelDescription::m_HoldsAFact(const ZORBaseUnknown& iObject, Writer& ioWriter)
{
  std::ostringstream text;
  std::swap(text, ioWriter.m_out);
  DescribeFacts(m_FactsOf(iObject), ioWriter);
  std::swap(text, ioWriter.m_out);
  return text.tellp() > 0;
}

std::ostream& ZORModelDescription::Writer::Line(int iLevel)
{
  return m_out << "\n" << std::string(2 * static_cast<std::size_t>(std::max(iLevel, 0)), ' ');
}

std::string ZORModelDescription::Writer::Name(const ZORBaseUnknown* ipObject) const
{
  const ZORBaseUnknown* pObject = ZORIdentity(ipObject);
  if (!pObject) return "none";
  if (const auto found = m_labels.find(pObject); found != m_labels.end()) return found->second;
  if (const auto found = m_strangers.find(pObject); found != m_strangers.end())
    return "a " + found->second + " outside the model";
  return std::string("a ") + pObject->IsA();
}

bool ZORModelDescription::Writer::IsPart(const ZORBaseUnknown* ipObject) const
{
  return m_labels.contains(ZORIdentity(ipObject));
}

std::string ZORModelDescription::Writer::Real(double idValue)
{
  char text[32];
  const auto [end, error] = std::to_chars(std::begin(text), std::end(text), idValue);
  return error == std::errc() ? std::string(text, end) : "?";
}

std::string ZORModelDescription::Writer::Quoted(std::string_view iText)
{
  std::string quoted = "\"";
  for (const char c : iText) {
    if (c == '"' || c == '\\' || c == '\n') quoted += '\\';
    quoted += c == '\n' ? 'n' : c;
  }
  return quoted + "\"";
}
