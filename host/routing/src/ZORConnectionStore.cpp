#include "ZORConnectionStore.h"

#include "ZORFault.h"
#include "ZORIPLMNavigation.h"
#include "ZORMath.h"
#include "ZORModelDescription.h"
#include "ZORRegistration.h"
#include "ZORUndo.h"

#include <algorithm>
#include <array>

namespace {

class Connection : public ZORIConnection {
public:
  Connection(const ZORConnectionEnd& iFirst, const ZORConnectionEnd& iSecond)
      : m_sides{{{iFirst.product, iFirst.element}, {iSecond.product, iSecond.element}}}
  {}

  /// Side 0 or 1. What is gone, or no longer connected, reads null.
  ZORConnectionEnd GetEnd(int iSide) const
  {
    if (m_bEnded) return {};
    return {m_sides[iSide].product.GetComponent(), m_sides[iSide].element.GetComponent()};
  }

  bool IsEnded() const { return m_bEnded; }
  double GetClocking() const { return m_clocking; }

  /// Making and ending a connection are stored changes, undone and redone with the command that made them.
  void Begin() { ZORUndoJournal::Assign(this, m_bEnded, false); }
  void End() { ZORUndoJournal::Assign(this, m_bEnded, true); }

  HRESULT GetClocking(const ZORConnectionEnd& iEnd, double& odAngle) const override
  {
    if (iEnd != GetEnd(0) && iEnd != GetEnd(1)) return E_INVALIDARG;
    odAngle = iEnd == GetEnd(0) ? m_clocking : -m_clocking;
    return S_OK;
  }

  /// A stored change too, undone and redone with its command.
  HRESULT SetClocking(const ZORConnectionEnd& iEnd, double idAngle) override
  {
    if ((iEnd != GetEnd(0) && iEnd != GetEnd(1)) || !ZORIsStorable(idAngle)) return E_INVALIDARG;
    ZORUndoJournal::Assign(this, m_clocking, iEnd == GetEnd(0) ? idAngle : -idAngle);
    return S_OK;
  }

private:
  struct Side {
    ZORSysWeakRef product;
    ZORSysWeakRef element;
  };

  std::array<Side, 2> m_sides;
  double m_clocking = 0.0; ///< of side 0
  bool m_bEnded = true;    ///< until it begins
};

/// A connection is part of the model from when it begins to when it ends, while both its products are.
bool IsConnectionInModel(const Connection& iConnection, const ZORModelDescription::Writer& iWriter)
{
  if (iConnection.IsEnded()) return false;
  const ZORConnectionEnd first = iConnection.GetEnd(0), second = iConnection.GetEnd(1);
  return iWriter.IsPart(first.product) && iWriter.IsPart(second.product);
}

void DescribeConnection(const Connection& iConnection, ZORModelDescription::Writer& ioWriter)
{
  for (int side = 0; side < 2; ++side) {
    const ZORConnectionEnd end = iConnection.GetEnd(side);
    ioWriter.Line() << (side ? "to " : "from ") << ioWriter.Name(end.product) << " at " << ioWriter.Name(end.element);
  }
  ioWriter.Line() << "clocking " << ZORModelDescription::Writer::Real(iConnection.GetClocking());
}

} // namespace

ZOR_AT_LOAD(ZORModelDescription::RegisterKind<Connection>("Connection", &IsConnectionInModel, &DescribeConnection));

namespace {

/// A product's hold on a connection.
struct Link {
  ZOROmxSR<Connection> connection;
  int side;
};

/// Kept on a product.
struct Links {
  std::vector<Link> all;
  std::unordered_map<const ZORBaseUnknown*, std::vector<Link>> byElement;
};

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

void Hold(const ZORConnectionEnd& iEnd, const Link& iLink)
{
  Links& links = iEnd.product->Data<Links>();
  links.all.push_back(iLink);
  links.byElement[ZORIdentity(iEnd.element)].push_back(iLink);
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
  Hold(iFirst, {srConnection, 0});
  Hold(iSecond, {srConnection, 1});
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
