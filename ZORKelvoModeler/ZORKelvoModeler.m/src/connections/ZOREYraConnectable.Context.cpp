/*
 * Lists what a product is connected to as three parallel lists, in which one position holds one
 * connection. A Collector carries the state of a single listing, and m_ListWithContext runs its
 * phases on it in order. Later phases look up what earlier ones listed, so the order decides which
 * element of an object is kept. The two public methods differ in strictness and in when the second
 * phase runs. The caller's lists are emptied at the start and filled only after the phases are
 * through.
 */
#include "ZOREYraConnectable.h"

#include "ZORError.h"
#include "ZORIFluRouteOcc.h"
#include "ZORIL3dPort.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORIPLMPort.h"
#include "ZORIPrdObject.h"
#include "ZORIYraDisciplineObj.h"
#include "ZORIYraInsulation.h"
#include "ZORKelvoTool.h"
#include "ZORYraPLMObjServices.h"
#include "ZORYraPartServices.h"
#include "ZORYraPortServices.h"
#include "ZORYraProdLinkServices.h"
#include "ZORYraProdServices.h"

#include <set>

// The contextual listing gathers (own element, other object, other element) triples in three phases: what is reached
// through this product's ports, what imports from it, and what it imports. The strict variant fails as a whole on an
// inconsistent answer; the lenient one passes over what it cannot use.

namespace {

using Objects = ZORListValZORBaseUnknown_var;

/// A working list that finds an object's first position in constant time.
class Column {
public:
  int Size() const { return m_items.Size(); }
  const ZORBaseUnknown_var& operator[](int iPosition) const { return m_items[iPosition]; }
  const Objects& Items() const { return m_items; }

  void Append(const ZORBaseUnknown* ipObject)
  {
    m_items.Append(ipObject);
    // Size() already counts the new item, so it is that item's position, counted from 1: the third
    // object appended is filed under 3.
    m_positions[ZORIdentity(ipObject)].insert(Size());
  }

  void Replace(int iPosition, const ZORBaseUnknown* ipObject)
  {
    auto& old = m_positions[ZORIdentity(m_items[iPosition])];
    // The old position has to be erased before the new one is filed. If both objects are the same,
    // the other order would remove the entry just made and Locate would miss it.
    old.erase(iPosition);
    m_items[iPosition] = ipObject;
    m_positions[ZORIdentity(ipObject)].insert(iPosition);
  }

  /// 1-based; 0 when absent.
  int Locate(const ZORBaseUnknown* ipObject) const
  {
    const auto found = m_positions.find(ZORIdentity(ipObject));
    // The set is sorted, so its first entry is the lowest position: an object at 2 and 5 is found
    // at 2. A set can be empty after Replace has moved its last position away, hence the second
    // test.
    return found == m_positions.end() || found->second.empty() ? 0 : *found->second.begin();
  }

private:
  Objects m_items;
  // Positions in m_items by object identity. It must change together with m_items, which is why
  // the list is handed out as const only.
  std::unordered_map<const ZORBaseUnknown*, std::set<int>> m_positions;
};

bool IsRoute(const ZORBaseUnknown* ipObject)
{
  return ZORAnswers<ZORIFluRouteOcc>(ipObject);
}

bool IsInsulation(const ZORBaseUnknown* ipObject)
{
  return ZORAnswers<ZORIYraInsulation>(ipObject);
}

/// The first discipline that the object answers says whether it is a part.
bool IsPart(const ZORBaseUnknown* ipObject)
{
  if (const ZOROmxQIPtr<ZORIYraPipingObj> qiPiping = ipObject) return qiPiping->IsPart();
  if (const ZOROmxQIPtr<ZORIYraRwyObj> qiRaceway = ipObject) return qiRaceway->IsPart();
  if (const ZOROmxQIPtr<ZORIYraHvacObj> qiHvac = ipObject) return qiHvac->IsPart();
  return false;
}

/// The layout port under a geometric port point; null for anything else.
ZORIL3dPort_var PortPointPort(const ZORBaseUnknown* ipElement)
{
  const ZORIL3gGeomPortPoint_var spPortPoint(ipElement);
  ZOROmxSR<ZORISpecObject> srAxis;
  // The result code can be ignored, since an axis that was not found stays null and so does the
  // answer.
  if (spPortPoint) spPortPoint->GetPortAxis(srAxis);
  return srAxis;
}

/// The layout port that an element leads to: a port's geometry, the element itself, or a port point's port.
ZORIL3dPort_var LayoutPortOf(const ZORBaseUnknown* ipProduct, const ZORBaseUnknown* ipElement)
{
  // A port is judged by its geometry alone: if that is no layout port the answer is null, and the
  // two ways below are not tried.
  if (const ZORIPLMPort_var spPort = ipElement) {
    ZORBaseUnknown_var spGeometry;
    ZORYraPortServices::GetPortGeometry(ipProduct, spPort, spGeometry);
    return spGeometry;
  }
  if (const ZORIL3dPort_var spLayoutPort = ipElement) return spLayoutPort;
  return PortPointPort(ipElement);
}

/// The port whose geometry the element is, or the element.
ZORBaseUnknown_var PortOrElement(const ZORBaseUnknown* ipElement)
{
  ZOROmxSR<ZORIPLMPort> srPort;
  if (ZORAnswers<ZORILinkableObject>(ipElement)) ZORYraPortServices::GetPortByGeometry(ipElement, srPort);
  return srPort ? ZORBaseUnknown_var(srPort) : ZORBaseUnknown_var(ipElement);
}

/// True when a parallel point of another route holds on to the element. A platform error counts as none.
bool HasParallelPointUser(const ZORIStructureAnalyse* ipElement)
{
  Objects lUsers;
  try {
    HXMTkCompatCtx compatibility;
    ipElement->ListUsers(ZORIL3gParallelPoint::ClassName(), lUsers);
  } catch (const ZORError&) {
  }
  return !lUsers.IsEmpty();
}

} // namespace

// The state of one listing: the product asked about, the root in whose context objects are
// expressed, and the connections found so far.
struct ZOREYraConnectable::Collector {
  Collector(bool ibStrict, const ZORIPrdObject* ipProduct, const ZORBaseUnknown* ipRoot)
      : bStrict(ibStrict), spProduct(ipProduct), spRoot(ipRoot)
  {}

  bool bStrict;
  ZORIPrdObject_var spProduct;
  ZORBaseUnknown_var spRoot;
  // Row i of the three columns is one connection, so they must stay equally long; Record does
  // nothing when they are not.
  Column own, others, theirs;

  // Falls back to the object as given when it has no occurrence under the root, so the answer is
  // null only for a null object. The strict tests on this result thus catch missing objects, not
  // failed lookups.
  ZORBaseUnknown_var InContext(const ZORBaseUnknown* ipObject) const
  {
    ZORBaseUnknown_var spOccurrence;
    if (ipObject && SUCCEEDED(ZORYraProdServices::GetInstanceInContext(ipObject, spRoot, spOccurrence)) && spOccurrence)
      return spOccurrence;
    return ipObject;
  }

  bool IsThisProduct(const ZORBaseUnknown* ipObject) const
  {
    return SUCCEEDED(ZORYraProdServices::IsEqual(ipObject, spProduct));
  }

  // Null means that no node was found. The result code is dropped, and the callers decide whether
  // to keep the plain element or to pass over the link.
  static ZORBaseUnknown_var RouteNode(const ZORBaseUnknown* ipRoute, const ZORBaseUnknown* ipObject,
                                      const ZORBaseUnknown* ipFeature, const ZORBaseUnknown* ipSource)
  {
    ZORBaseUnknown_var spNode;
    GetRouteNodeFromImport(ipRoute, ipObject, ZORISpecObject_var(ipFeature), ZORISpecObject_var(ipSource), spNode);
    return spNode;
  }

  /// The number of positions to walk in parallel answers; E_FAIL in the strict variant when they differ.
  template <class... Lists> HRESULT Walkable(int& oCount, const Objects& iFirst, const Lists&... iOthers) const
  {
    // For lengths 4, 4 and 3 the strict variant fails, while the lenient one walks the first 3
    // positions. An index up to oCount is valid in each list.
    const bool bEqual = ((iFirst.Size() == iOthers.Size()) && ...);
    if (bStrict && !bEqual) return E_FAIL;
    oCount = std::min({iFirst.Size(), iOthers.Size()...});
    return S_OK;
  }

  /// The contextual links of the part of a representation that concern this product.
  struct Links {
    // Position j describes one link: an element of the pointing product imports an element of the
    // pointed product. The count is the shortest length and is set only when ReadLinks gives S_OK.
    Objects pointingProducts, pointingElements, pointedProducts, pointedElements;
    int count = 0;
  };

  /// S_FALSE when there is nothing to walk.
  HRESULT ReadLinks(const ZORBaseUnknown* ipRepresentation, Links& oLinks, HRESULT* opResult = nullptr) const
  {
    ZORBaseUnknown_var spPart;
    HRESULT hr = ZORYraPartServices::GetPartFromRep(ipRepresentation, spPart);
    // Hands the platform's own result to a caller who wants it, because the return value turns a
    // failed lookup into S_FALSE.
    if (opResult) *opResult = hr;
    if (FAILED(hr) || !spPart) return S_FALSE;
    hr = ZORYraProdServices::ListCtxLinkObjects(spPart, spProduct, oLinks.pointingProducts, oLinks.pointingElements,
                                                oLinks.pointedProducts, oLinks.pointedElements);
    if (opResult) *opResult = hr;
    if (FAILED(hr) || oLinks.pointingProducts.IsEmpty()) return S_FALSE;
    return Walkable(oLinks.count, oLinks.pointingProducts, oLinks.pointingElements, oLinks.pointedProducts,
                    oLinks.pointedElements);
  }

  // The only way rows are added, which keeps the three columns equally long.
  void AppendTriple(const ZORBaseUnknown* ipOwn, const ZORBaseUnknown* ipOther, const ZORBaseUnknown* ipTheirs)
  {
    own.Append(ipOwn);
    others.Append(ipOther);
    theirs.Append(ipTheirs);
  }

  HRESULT PhaseA();
  HRESULT PhaseB();
  HRESULT PhaseC(HRESULT& oResult);
  void Record(const ZORBaseUnknown* ipOwn, const ZORBaseUnknown* ipOther, const ZORBaseUnknown* ipTheirs);
  void Resolve(const ZORBaseUnknown* ipOwn, const ZORBaseUnknown* ipOther, const ZORBaseUnknown* ipTheirs, int iAt,
               bool ibStrictKinds);
  void CheckKind(const ZORIL3dPort* ipLayoutPort, const ZORBaseUnknown* ipOwn, const ZORBaseUnknown* ipOther,
                 const ZORBaseUnknown* ipTheirs, bool ibStrictKinds);
  bool ImportsThroughRoute(const Links& iLinks) const;
};

/// Objects reached through this product's ports: port to port, or through their import of a port's geometry.
HRESULT ZOREYraConnectable::Collector::PhaseA()
{
  Objects lPorts, lProducts, lThird;
  HRESULT hr = ZORYraProdLinkServices::ListPortsConnectedPortsReps(spProduct, lPorts, lProducts, lThird);
  // A failed listing counts as no connections here, in the strict variant too; strictness concerns
  // the contents of an answer.
  if (FAILED(hr) || lPorts.IsEmpty()) return S_OK;
  int count = 0;
  ZOR_TRY(Walkable(count, lPorts, lProducts, lThird));

  for (int i = 1; i <= count; ++i) {
    const ZORBaseUnknown_var spConnected = bStrict ? InContext(lProducts[i]) : lProducts[i];
    if (bStrict && !spConnected) return E_FAIL;
    // The port to port case: both ends are known, so the row is added at once without a search for
    // duplicates. The same object can thus take several rows.
    if (ZORAnswers<ZORIPLMPort>(lThird[i])) {
      AppendTriple(lPorts[i], spConnected, lThird[i]);
      continue;
    }

    ZORYraPLMObjServices::ChangeToDesign(spConnected);
    Links links;
    // Anything else in the third list is taken as a representation, and the links of its part tell
    // which element meets this product.
    hr = ReadLinks(lThird[i], links);
    ZOR_TRY(hr);
    if (hr == S_FALSE) continue;
    // Worked out before the loop because it depends on all the links together, and only for the
    // lenient variant, which alone uses it.
    const bool bImportedRoute = !bStrict && ImportsThroughRoute(links);

    for (int j = 1; j <= links.count; ++j) {
      const ZORBaseUnknown_var spOwner = InContext(links.pointedProducts[j]);
      const ZORBaseUnknown_var spOther = InContext(links.pointingProducts[j]);
      // The links may also point at other products; only those into this one count.
      if (!IsThisProduct(spOwner)) continue;
      const ZORBaseUnknown_var& spPointing = links.pointingElements[j];
      if (!bStrict) {
        if (!IsRoute(spOther)) {
          Record(lPorts[i], spOther, spPointing);
          continue;
        }
        const ZORBaseUnknown_var spNode = RouteNode(spOther, spProduct, spPointing, nullptr);
        // A route that has shown a node through one link is not listed again by its plain element.
        // If the first of two links gives a node and the second none, only the first is recorded;
        // if neither does, the imported elements themselves are.
        if (!spNode && bImportedRoute) continue;
        Record(lPorts[i], spOther, spNode ? spNode : spPointing);
        continue;
      }
      const ZORBaseUnknown_var spNode = RouteNode(spOther, spProduct, spPointing, links.pointedElements[j]);
      ZORBaseUnknown_var spOwnGeometry;
      if (const ZORIPLMPort_var spPort = lPorts[i])
        ZORYraPortServices::GetPortGeometry(spProduct, spPort, spOwnGeometry);
      // Ties the link to the port at hand: the imported element must be this port's geometry, or a
      // link to another port of the product would be recorded under it. When the geometry cannot
      // be had, the node alone is enough.
      if (spNode && (!spOwnGeometry || spOwnGeometry.Get() == links.pointedElements[j].Get()))
        Record(lPorts[i], spOther, spNode);
    }
  }
  return S_OK;
}

/// True when one of the links into this product comes from a route that has a node on it. An answer whose lists
/// differ in length tells nothing.
bool ZOREYraConnectable::Collector::ImportsThroughRoute(const Links& iLinks) const
{
  const int size = iLinks.pointingProducts.Size();
  if (iLinks.pointingElements.Size() != size || iLinks.pointedProducts.Size() != size ||
      iLinks.pointedElements.Size() != size)
    return false;
  for (int j = 1; j <= iLinks.count; ++j)
    if (IsThisProduct(InContext(iLinks.pointedProducts[j])) &&
        RouteNode(InContext(iLinks.pointingProducts[j]), spProduct, iLinks.pointingElements[j], nullptr))
      return true;
  return false;
}

/// Objects whose imports show features of this product.
HRESULT ZOREYraConnectable::Collector::PhaseB()
{
  Objects lElements, lPointing, lThird;
  HRESULT hr =
      ZORYraProdLinkServices::ListPointingCtxObjects(spProduct, lElements, lPointing, lThird, ZORIPrdObject::ClassId());
  if (FAILED(hr) || lThird.IsEmpty()) return S_OK;
  int count = 0;
  ZOR_TRY(Walkable(count, lElements, lPointing, lThird));

  ZORYraPLMObjServices::ChangeToDesign(spProduct);
  // A loop of its own, so that all the pointing products are switched to design before the links
  // of the first one are read.
  for (int m = 1; m <= count; ++m) {
    if (bStrict && !lPointing[m]) return E_FAIL;
    if (!ZORAnswers<ZORIPLMPort>(lThird[m])) ZORYraPLMObjServices::ChangeToDesign(lPointing[m]);
  }

  for (int m = 1; m <= count; ++m) {
    if (bStrict && !lThird[m]) return E_FAIL;
    Links links;
    hr = ReadLinks(lThird[m], links);
    ZOR_TRY(hr);
    if (hr == S_FALSE) continue;

    for (int j = 1; j <= links.count; ++j) {
      const ZORBaseUnknown_var spOwner = InContext(links.pointedProducts[j]);
      if (bStrict && !spOwner) return E_FAIL;
      // Comes before the strict tests on the other object, so a gap in a link that concerns
      // another product does not fail the listing.
      if (!IsThisProduct(spOwner)) continue;
      const ZORBaseUnknown_var spOther = InContext(links.pointingProducts[j]);
      if (bStrict && !spOther) return E_FAIL;
      if (!links.pointedElements[j]) {
        if (bStrict) return E_FAIL;
        continue;
      }
      // The first phase lists ports, so the element has to be turned into its port before it is
      // looked up among them.
      ZORBaseUnknown_var spPointed = PortOrElement(links.pointedElements[j]);
      ZORBaseUnknown_var spPointing = links.pointingElements[j];
      if (bStrict) {
        const ZORIStructureAnalyse_var spAnalyse(spPointing);
        if (!spAnalyse) return E_FAIL;
        // Such an element serves a parallel point of another route, so the strict variant does not
        // list it as a connection.
        if (HasParallelPointUser(spAnalyse)) continue;
      }
      // Either side may be a route, so each is tried in turn as the route with the other as its
      // partner; where a node is found, it stands in for the element.
      if (const ZORBaseUnknown_var spNode = RouteNode(spOther, spOwner, spPointing, nullptr)) spPointing = spNode;
      if (const ZORBaseUnknown_var spNode = RouteNode(spOwner, spOther, spPointed, nullptr)) spPointed = spNode;

      // A row is added only for an object that is not listed yet, and only if at least one of the
      // two elements is new. If both are already listed, even in different rows, the link is
      // dropped.
      if (!others.Locate(spOther) && (!own.Locate(spPointed) || !theirs.Locate(spPointing)))
        AppendTriple(spPointed, spOther, spPointing);
    }
  }
  return S_OK;
}

/// Objects whose features this route or insulation imports. Only the first representation's links are read.
HRESULT ZOREYraConnectable::Collector::PhaseC(HRESULT& oResult)
{
  Objects lShapes, lPointed, lThird;
  // The platform's result goes out through oResult while the phase itself returns S_OK, so that a
  // failure here does not throw away the rows of the earlier phases.
  oResult =
      ZORYraProdLinkServices::ListPointedCtxObjects(spProduct, lShapes, lPointed, lThird, ZORIPrdObject::ClassId());
  if (FAILED(oResult) || lShapes.IsEmpty()) return S_OK;
  int count = 0;
  ZOR_TRY(Walkable(count, lShapes, lPointed, lThird));

  ZORYraPLMObjServices::ChangeToDesign(spProduct);
  for (int m = 1; m <= count; ++m)
    if (!ZORAnswers<ZORIPLMPort>(lThird[m])) ZORYraPLMObjServices::ChangeToDesign(lPointed[m]);

  Links links;
  // The first shape stands for the product here; the other lists above only served to switch the
  // pointed products to design.
  const HRESULT hr = ReadLinks(lShapes.First(), links, &oResult);
  ZOR_TRY(hr);
  if (hr == S_FALSE) return S_OK;

  for (int j = 1; j <= links.count; ++j) {
    const ZORBaseUnknown_var& spPointing = links.pointingElements[j];
    if (bStrict) {
      const ZORIStructureAnalyse_var spAnalyse(spPointing);
      if (!links.pointedElements[j] || !spPointing || !spAnalyse) return E_FAIL;
      if (HasParallelPointUser(spAnalyse)) continue;
    }
    const ZORBaseUnknown_var spOwner = InContext(links.pointedProducts[j]);
    if (bStrict && !spOwner) return E_FAIL;
    if (!links.pointedElements[j]) continue;
    const ZORBaseUnknown_var spPointed = PortOrElement(links.pointedElements[j]);
    const ZORBaseUnknown_var spNode = RouteNode(spProduct, spOwner, spPointing, nullptr);
    // The roles are turned round compared with the second phase: this product does the importing,
    // so the pointing element is its own and the pointed one is theirs.
    Record(spNode ? spNode : spPointing, spOwner, spPointed);
  }
  return S_OK;
}

/// Lists a triple unless the object is listed already; a second element of a listed object may take the first's
/// place or join it, as their layout ports say.
void ZOREYraConnectable::Collector::Record(const ZORBaseUnknown* ipOwn, const ZORBaseUnknown* ipOther,
                                           const ZORBaseUnknown* ipTheirs)
{
  if (!ipOwn || !ipOther || !ipTheirs || !spProduct) return;
  if (own.Size() != others.Size() || own.Size() != theirs.Size()) return;
  int i = own.Locate(ipOwn);
  if (i > 0) {
    if (!others[i]) return;
    // An insulation shares the element of what it insulates.
    if (IsInsulation(others[i]) || IsInsulation(ipOther)) i = 0;
  }
  const int j = others.Locate(ipOther);
  // A new object is always added, even when its own element already stands in another row.
  if (!j) return AppendTriple(ipOwn, ipOther, ipTheirs);
  if (!i) return Resolve(ipOwn, ipOther, ipTheirs, j, false);
  // Say the element is in row 1 with object A. The same pair again gives i = j = 1 and is dropped.
  // An element listed in row 3 that now meets A gives i = 3 and j = 1, and goes on under the
  // narrower rule, unless their element is the one in row 1.
  if (i == j || ZORComCmp(ipTheirs, theirs[j])) return;
  Resolve(ipOwn, ipOther, ipTheirs, j, true);
}

// Chooses between three outcomes for an object already listed in row iAt: the new elements replace
// that row, get a row of their own, or are left out. Nothing happens when the new own element
// leads to no layout port.
void ZOREYraConnectable::Collector::Resolve(const ZORBaseUnknown* ipOwn, const ZORBaseUnknown* ipOther,
                                            const ZORBaseUnknown* ipTheirs, int iAt, bool ibStrictKinds)
{
  if (!LayoutPortOf(spProduct, ipOwn)) return;
  const ZORBaseUnknown_var spListed = own[iAt];
  // Leaves the others column alone, since row iAt already holds this object.
  const auto replace = [&] {
    own.Replace(iAt, ipOwn);
    theirs.Replace(iAt, ipTheirs);
  };

  if (const ZORIPLMPort_var spListedPort = spListed) {
    ZORBaseUnknown_var spGeometry;
    const HRESULT hr = ZORYraPortServices::GetPortGeometry(spProduct, spListedPort, spGeometry);
    // A listed port whose geometry cannot be had gives nothing to compare, so its row stays.
    if (FAILED(hr) || !spGeometry) return;
    const ZORIL3dPort_var spLayoutPort(spGeometry);
    // A listed element that leads to no layout port gives way to the new one, which is known to
    // have one.
    if (!spLayoutPort) return replace();
    return CheckKind(spLayoutPort, ipOwn, ipOther, ipTheirs, ibStrictKinds);
  }
  // Two routes can meet at more than one place, so each new element of the other route gets a row,
  // and no port kind is asked for.
  if (IsRoute(spProduct) && IsRoute(ipOther)) {
    if (!theirs.Locate(ipTheirs)) AppendTriple(ipOwn, ipOther, ipTheirs);
    return;
  }
  const ZORIL3dPort_var spLayoutPort(spListed);
  if (!spLayoutPort) return replace();
  // A port point that stands on a layout port takes the place; one that stands on something else is left out.
  if (const ZORIL3gGeomPortPoint_var spPortPoint = ipOwn) {
    ZOROmxSR<ZORISpecObject> srAxis;
    spPortPoint->GetPortAxis(srAxis);
    if (srAxis) return ZORAnswers<ZORIL3dPort>(srAxis) ? replace() : void();
  }
  CheckKind(spLayoutPort, ipOwn, ipOther, ipTheirs, ibStrictKinds);
}

/// Lists another element of a listed object beside the first when the first's layout port lets a route through.
void ZOREYraConnectable::Collector::CheckKind(const ZORIL3dPort* ipLayoutPort, const ZORBaseUnknown* ipOwn,
                                              const ZORBaseUnknown* ipOther, const ZORBaseUnknown* ipTheirs,
                                              bool ibStrictKinds)
{
  int kind = ZORL3dPortKind::None;
  // An element of theirs that stands in any row is not listed a second time, whatever the kind of
  // the port.
  if (theirs.Locate(ipTheirs) || FAILED(ipLayoutPort->GetPortType(kind))) return;
  // The narrower rule lets only a Hole through; the wider one also takes Port, TwoPointHole and
  // TwoPointPort.
  const bool bAccepted = ibStrictKinds
                             ? kind == ZORL3dPortKind::Hole
                             : kind == ZORL3dPortKind::Port || kind == ZORL3dPortKind::Hole ||
                                   kind == ZORL3dPortKind::TwoPointHole || kind == ZORL3dPortKind::TwoPointPort;
  if (bAccepted) AppendTriple(ipOwn, ipOther, ipTheirs);
}

// Runs the phases and copies the columns out. A phase that fails ends the call with the three
// lists empty.
HRESULT ZOREYraConnectable::m_ListWithContext(bool ibStrict, bool ibPointing, ZORListPtrZORBaseUnknown& olOwnElements,
                                              ZORListPtrZORBaseUnknown& olObjects,
                                              ZORListPtrZORBaseUnknown& olTheirElements)
{
  olOwnElements.RemoveAll();
  olObjects.RemoveAll();
  olTheirElements.RemoveAll();
  const ZORIPrdObject_var spProduct(this);
  if (!spProduct) return E_FAIL;
  const ZORBaseUnknown_var spRoot = spProduct->GetRootFather();
  if (!spRoot) return E_FAIL;

  Collector collector(ibStrict, spProduct, spRoot);
  ZOR_TRY(collector.PhaseA());
  if (ibPointing) ZOR_TRY(collector.PhaseB());
  HRESULT hr = S_OK;
  // Only a route or an insulation is asked for what it imports. The phase may leave a failure code
  // in hr, which is returned together with the rows found so far, so filled lists and a failed
  // result can occur together.
  if (IsRoute(spProduct) || IsInsulation(spProduct)) ZOR_TRY(collector.PhaseC(hr));

  if (collector.own.Size() > 0) {
    const ZORKelvoTool tool;
    tool.ConvertToListP(collector.own.Items(), olOwnElements);
    tool.ConvertToListP(collector.others.Items(), olObjects);
    tool.ConvertToListP(collector.theirs.Items(), olTheirElements);
  }
  return hr;
}

HRESULT ZOREYraConnectable::ListConnectedObjectsWithContext(ZORListPtrZORBaseUnknown& olOwnElements,
                                                            ZORListPtrZORBaseUnknown& olObjects,
                                                            ZORListPtrZORBaseUnknown& olTheirElements,
                                                            ZORBoolean ibPointing)
{
  // The second phase runs only on request and never for a part: with ibPointing at 1, a route gets
  // it and a piping part does not.
  const bool bPointing = ibPointing == 1 && !IsPart(this);
  return m_ListWithContext(true, bPointing, olOwnElements, olObjects, olTheirElements);
}

HRESULT ZOREYraConnectable::ListCtxConnectedObjects(ZORListPtrZORBaseUnknown& olOwnElements,
                                                    ZORListPtrZORBaseUnknown& olObjects,
                                                    ZORListPtrZORBaseUnknown& olTheirElements, ZORBoolean ibParts)
{
  // Here the second phase is the rule and is left out only for a part when ibParts is 1. With
  // ibParts at 0 a part gets it too.
  const bool bPointing = !(ibParts == 1 && IsPart(this));
  return m_ListWithContext(false, bPointing, olOwnElements, olObjects, olTheirElements);
}
