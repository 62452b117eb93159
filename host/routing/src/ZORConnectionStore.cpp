#include "ZORConnectionStore.h"

#include "ZORFault.h"
#include "ZORIPLMNavigation.h"
#include "ZORMath.h"
#include "ZORModelDescription.h"
#include "ZORRegistration.h"
#include "ZORSession.h"
#include "ZORStored.h"

#include <algorithm>
#include <array>

namespace {

/// One side of a connection as it is stored: a product and its element, which read null once they are gone.
struct ConnectionSide {
  ZORSysWeakRef product;
  ZORSysWeakRef element;
};

std::string ZORDescribe(const ConnectionSide& iSide, const ZORModelDescription::Writer& iWriter)
{
  return iWriter.Value(iSide.product) + " at " + iWriter.Value(iSide.element);
}

/// How many connections the session has made, which orders them.
struct ConnectionsMade {
  std::uint64_t count = 0;
};

class Connection : public ZORIConnection {
public:
  Connection(const ZORConnectionEnd& iFirst, const ZORConnectionEnd& iSecond)
      : m_sides{{this, "from", {iFirst.product, iFirst.element}}, {this, "to", {iSecond.product, iSecond.element}}},
        m_elementKeys{ZORIdentity(iFirst.element), ZORIdentity(iSecond.element)},
        m_serial(++ZORSession::Store<ConnectionsMade>().count)
  {}

  /// Side 0 or 1. What is gone, or no longer connected, reads null.
  ZORConnectionEnd GetEnd(int iSide) const
  {
    if (m_bEnded) return {};
    return {m_sides[iSide]->product.GetComponent(), m_sides[iSide]->element.GetComponent()};
  }

  bool IsEnded() const { return m_bEnded; }
  std::uint64_t Serial() const { return m_serial; }

  /// Making and ending a connection are stored changes, undone and redone with the command that made them; both
  /// products hold it from when it begins to when it ends.
  void Begin()
  {
    m_bEnded.Set(false, [this] { m_Hold(); });
  }
  void End()
  {
    m_bEnded.Set(true, [this] { m_Hold(); });
  }

  HRESULT GetClocking(const ZORConnectionEnd& iEnd, double& odAngle) const override
  {
    if (iEnd != GetEnd(0) && iEnd != GetEnd(1)) return E_INVALIDARG;
    odAngle = iEnd == GetEnd(0) ? *m_clocking : -m_clocking;
    return S_OK;
  }

  /// A stored change too, undone and redone with its command.
  HRESULT SetClocking(const ZORConnectionEnd& iEnd, double idAngle) override
  {
    if ((iEnd != GetEnd(0) && iEnd != GetEnd(1)) || !ZORIsStorable(idAngle)) return E_INVALIDARG;
    m_clocking.Set(iEnd == GetEnd(0) ? idAngle : -idAngle);
    return S_OK;
  }

private:
  void m_Hold();

  ZORStored<ConnectionSide> m_sides[2];
  ZORStored<double> m_clocking{this, "clocking"}; ///< of side 0
  ZORStored<bool> m_bEnded{this, "ended", true};  ///< until it begins
  /// The elements' identities, by which their products index the connection; compared, never followed.
  const ZORBaseUnknown* m_elementKeys[2];
  std::uint64_t m_serial; ///< in order of making
};

/// A connection is part of the model from when it begins to when it ends, while both its products are.
bool IsConnectionInModel(const Connection& iConnection, const ZORModelDescription::Writer& iWriter)
{
  if (iConnection.IsEnded()) return false;
  const ZORConnectionEnd first = iConnection.GetEnd(0), second = iConnection.GetEnd(1);
  return iWriter.IsPart(first.product) && iWriter.IsPart(second.product);
}

} // namespace

ZOR_AT_LOAD(ZORModelDescription::RegisterKind<Connection>("Connection", &IsConnectionInModel));

namespace {

/// A product's hold on a connection.
struct Link {
  ZOROmxSR<Connection> connection;
  int side;
};

/// Kept on a product: the connections that it holds, in order of making, and the same by its element. Derived from the
/// connections' stored state, and kept in step with it at each of its writes and replays.
struct Links {
  std::vector<Link> all;
  std::unordered_map<const ZORBaseUnknown*, std::vector<Link>> byElement;
};

/// Puts the connection's side in a list ordered as the connections were made, or takes it out.
void Keep(std::vector<Link>& ioLinks, Connection& iConnection, int iSide, bool ibHeld)
{
  const auto place =
      std::ranges::lower_bound(ioLinks, std::pair(iConnection.Serial(), iSide), {},
                               [](const Link& iLink) { return std::pair(iLink.connection->Serial(), iLink.side); });
  const bool bThere = place != ioLinks.end() && place->connection.Get() == &iConnection && place->side == iSide;
  if (ibHeld && !bThere) ioLinks.insert(place, {ZOROmxSR(&iConnection), iSide});
  if (!ibHeld && bThere) ioLinks.erase(place);
}

void Connection::m_Hold()
{
  for (int side = 0; side < 2; ++side) {
    const ZORBaseUnknown_var spProduct = m_sides[side]->product.GetComponent();
    if (!spProduct) continue;
    Links& links = spProduct->Data<Links>();
    Keep(links.all, *this, side, !m_bEnded);
    const auto byElement = links.byElement.try_emplace(m_elementKeys[side]).first;
    Keep(byElement->second, *this, side, !m_bEnded);
    if (byElement->second.empty()) links.byElement.erase(byElement);
  }
}

bool IsComplete(const ZORConnectionEnd& iEnd)
{
  return iEnd.product && iEnd.element;
}

const Links* FindLinks(const ZORBaseUnknown* ipProduct)
{
  if (!ipProduct) return nullptr;
  if (const Links* pOwn = ipProduct->FindData<Links>()) return pOwn;
  ZOROmxList<ZORIPLMNavOccurrence> lOccurrences;
  if (const ZORIPLMNavInstance_var spInstance = ipProduct) spInstance->ListOccurrences(nullptr, lOccurrences);
  return lOccurrences.IsEmpty() ? nullptr : lOccurrences.First()->FindData<Links>();
}

std::vector<ZORConnectionView> LiveViews(const std::vector<Link>& iLinks)
{
  std::vector<ZORConnectionView> views;
  for (const auto& [connection, side] : iLinks) {
    const ZORConnectionEnd own = connection->GetEnd(side), other = connection->GetEnd(1 - side);
    if (IsComplete(own) && IsComplete(other)) views.push_back({own.element, other, connection});
  }
  return views;
}

/// Ends those of the connections whose other side is that product. S_FALSE when there is none.
HRESULT EndThoseWith(const std::vector<ZORConnectionView>& iViews, const ZORBaseUnknown* ipOther)
{
  HRESULT hr = S_FALSE;
  for (const ZORConnectionView& view : iViews) {
    if (!ZORComCmp(view.other.product, ipOther)) continue;
    static_cast<Connection*>(view.connection.Get())->End();
    hr = S_OK;
  }
  return hr;
}

} // namespace

HRESULT ZORConnectionStore::Connect(const ZORConnectionEnd& iFirst, const ZORConnectionEnd& iSecond)
{
  ZOR_FAULT_POINT("ZORConnectionStore::Connect");
  if (!IsComplete(iFirst) || !IsComplete(iSecond) || iFirst == iSecond) return E_INVALIDARG;
  if (std::ranges::any_of(ListAt(iFirst), [&](const ZORConnectionView& iView) { return iView.other == iSecond; }))
    return S_FALSE;

  const auto srConnection = ZORNew<Connection>(iFirst, iSecond);
  srConnection->Begin();
  return S_OK;
}

HRESULT ZORConnectionStore::Disconnect(const ZORBaseUnknown* ipProduct, const ZORBaseUnknown* ipOther)
{
  if (!ipProduct || !ipOther) return E_INVALIDARG;
  return EndThoseWith(List(ipProduct), ipOther);
}

HRESULT ZORConnectionStore::DisconnectAt(const ZORConnectionEnd& iPlace, const ZORBaseUnknown* ipOther)
{
  if (!IsComplete(iPlace) || !ipOther) return E_INVALIDARG;
  return EndThoseWith(ListAt(iPlace), ipOther);
}

std::vector<ZORConnectionView> ZORConnectionStore::List(const ZORBaseUnknown* ipProduct)
{
  const Links* pLinks = FindLinks(ipProduct);
  return pLinks ? LiveViews(pLinks->all) : std::vector<ZORConnectionView>();
}

std::vector<ZORConnectionView> ZORConnectionStore::ListAt(const ZORConnectionEnd& iPlace)
{
  const Links* pLinks = FindLinks(iPlace.product);
  if (!pLinks) return {};
  const auto found = pLinks->byElement.find(ZORIdentity(iPlace.element));
  return found == pLinks->byElement.end() ? std::vector<ZORConnectionView>() : LiveViews(found->second);
}
