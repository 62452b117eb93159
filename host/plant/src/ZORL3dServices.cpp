/*
 * Provides the layout services that connect and disconnect products, list what is related to them,
 * read a sub-type and create ports. The factory functions give a new service object at each call;
 * the services hold no data, so any two of a kind behave alike. Connections are read from and
 * written to the connection store, and Connect first passes its arguments through IsOKToConnect. A
 * route that ends on another product's curve is not in that store: it is found through the
 * contextual link of the imported curve, which both GetConnectedElement and ListGeometricalBranch
 * follow.
 */
#include "ZORFault.h"
#include "ZORFluPortServices.h"
#include "ZORIGSMShapes.h"
#include "ZORIL3dPort.h"
#include "ZORIL3dRoute.h"
#include "ZORISptSupport.h"
#include "ZORIYraBranchPortsMgr.h"
#include "ZORIYraLogical.h"
#include "ZORIYraPort.h"
#include "ZORIYraPorts.h"
#include "ZORImplementLinks.h"
#include "ZORImport.h"
#include "ZORL3dPortData.h"
#include "ZORL3dServicesFactory.h"
#include "ZORL3gMdlServices.h"
#include "ZORMainSweep.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"
#include "ZORRepresentation.h"
#include "ZORYraPLMServices.h"

// The layout services read and write the one connection store. A route's side of a connection is its node; a part's,
// its port.

namespace {

bool IsRoute(const ZORBaseUnknown* ipProduct)
{
  return ZORAnswers<ZORIL3dRoute>(ipProduct);
}

/// The position of a node of a route, or 0.
int NodeIndex(const ZORBaseUnknown* ipRoute, const ZORBaseUnknown* ipElement)
{
  int index = 0;
  const ZORIL3dRoute_var spRoute(ipRoute);
  // Node positions count from 1, so an index left at 0 can stand for no route, no element or no
  // such node, and callers can use it as a condition.
  if (spRoute && ipElement) spRoute->LocateNode(ipElement, index);
  return index;
}

bool IsBranchPort(const ZORBaseUnknown* ipProduct, const ZORBaseUnknown* ipPort)
{
  // Branch ports are kept by a manager on the product's reference. A product without that manager
  // has none, so the answer is false and not an error.
  const auto qiManager = ZORReferenceOf<ZORIYraBranchPortsMgr>(ipProduct);
  ZORListValZORBaseUnknown_var lPorts, lLayoutPorts;
  ZORListValZORMathPoint lPoints;
  return qiManager && SUCCEEDED(qiManager->GetPorts(lPorts, lLayoutPorts, lPoints)) && lPorts.Locate(ipPort);
}

/// A route's end on the curve of another: the element is a point on an imported curve.
std::optional<ZORContextualLink> CurveBelow(const ZORBaseUnknown* ipElement)
{
  const ZORIGSMPointOnCurve_var spPoint(ipElement);
  ZORISpecObject_var spCurve;
  if (!spPoint || FAILED(spPoint->GetCurve(spCurve))) return std::nullopt;
  // A curve that was not imported has no link, so a point on the route's own geometry gives no
  // value either.
  return ZORLinkOf(spCurve);
}

/// True for a port of the product, or a feature in its shape.
bool Belongs(const ZORBaseUnknown* ipElement, const ZORBaseUnknown* ipProduct)
{
  const ZORBaseUnknown_var spReference = ZORReferenceOf(ipProduct);
  ZORBaseUnknown_var spOwner;
  // Ports are compared by the reference that owns them, so a port belongs to each instance of that
  // reference. A port whose owner cannot be read is refused here and does not go on to the shape
  // test.
  if (const ZORIPLMPort_var spPort = ipElement) return SUCCEEDED(spPort->GetOwner(spOwner)) && spOwner == spReference;
  return ZORLiesInShapeOf(ipElement, ipProduct);
}

ZORBaseUnknown_var RootOf(const ZORBaseUnknown* ipProduct)
{
  const ZORIPrdObject_var spProduct(ipProduct);
  // Null for something that is not a product. IsOKToConnect tests for this, since two null roots
  // would otherwise compare as equal.
  return spProduct ? spProduct->GetRootFather() : nullptr;
}

class ZOREL3dConnection : public ZORIL3dConnection {
  ZOR_DECLARE_CLASS(ZOREL3dConnection);

  // Looks for a stored connection first and, for a route only, then for a curve under its end. An
  // end with neither gives S_OK with state and kind None, so callers must read the state and not
  // just the result code.
  HRESULT GetConnectedElement(const ZORBaseUnknown* ipProduct, const ZORBaseUnknown* ipElement,
                              ZORBaseUnknown_var& ospConnectedElement, ZORBaseUnknown_var& ospConnectedObject,
                              int& oState, int& oKind) const override
  {
    ospConnectedElement = ospConnectedObject = nullptr;
    oState = ZORL3dConnectionState::None;
    oKind = ZORL3dConnectionKind::None;
    ZOR_FAULT_POINT("ZORIL3dConnection::GetConnectedElement");
    if (!ipProduct || !ipElement) return E_INVALIDARG;
    const bool bRoute = IsRoute(ipProduct);

    const std::vector<ZORConnectionView> views = ZORFluPortServices::ListConnectionsAtEnd(ipProduct, ipElement);
    if (!views.empty()) {
      // Only the first connection is reported. IsOKToConnect refuses an end that already has one,
      // so Connect does not add a second.
      const ZORConnectionEnd& other = views.front().other;
      ospConnectedElement = other.element;
      ospConnectedObject = other.product;
      // The two branch port kinds differ by the product that asks, not by the one that was found:
      // a part joined to a branch port gets BranchPortOfPart, a route gets BranchPortOfRoute. An
      // element that is not a port counts as RouteNode if the other product has it as a node, and
      // otherwise as Port.
      if (ZORAnswers<ZORIPLMPort>(other.element))
        oKind = !IsBranchPort(other.product, other.element) ? ZORL3dConnectionKind::Port
                : bRoute                                    ? ZORL3dConnectionKind::BranchPortOfRoute
                                                            : ZORL3dConnectionKind::BranchPortOfPart;
      else
        oKind = NodeIndex(other.product, other.element) ? ZORL3dConnectionKind::RouteNode : ZORL3dConnectionKind::Port;
    } else if (const std::optional<ZORContextualLink> link = bRoute ? CurveBelow(ipElement) : std::nullopt) {
      // The source is the original curve and pointedProduct the product that it lies in, so the
      // caller gets the other route's geometry and not the local import.
      ospConnectedElement = link->source;
      ospConnectedObject = link->pointedProduct;
      oKind = ZORL3dConnectionKind::Curve;
    } else {
      return S_OK;
    }
    // The state tells from which side the question was asked; it says nothing about what the other
    // product is.
    oState = bRoute ? ZORL3dConnectionState::FromRoute : ZORL3dConnectionState::FromPart;
    return S_OK;
  }

  HRESULT IsOKToConnect(const ZORBaseUnknown* ipProduct, const ZORBaseUnknown* ipElement, const ZORBaseUnknown* ipOther,
                        const ZORBaseUnknown* ipOtherElement, ZORBoolean& obAllowed) const override
  {
    obAllowed = false;
    if (!ipProduct || !ipElement || !ipOther || !ipOtherElement) return E_INVALIDARG;
    // An element named with the wrong product is an invalid argument. A valid pair that may not be
    // joined gives S_OK with obAllowed false, so callers must read both.
    if (!Belongs(ipElement, ipProduct) || !Belongs(ipOtherElement, ipOther)) return E_INVALIDARG;
    const ZORBaseUnknown_var spRoot = RootOf(ipProduct);
    // The products must differ and stand under the same root, and both ends must be free. One
    // occupied end is enough to refuse the pair.
    obAllowed = !ZORComCmp(ipProduct, ipOther) && spRoot && spRoot == RootOf(ipOther) &&
                ZORFluPortServices::ListConnectionsAtEnd(ipProduct, ipElement).empty() &&
                ZORFluPortServices::ListConnectionsAtEnd(ipOther, ipOtherElement).empty();
    return S_OK;
  }

  HRESULT Connect(const ZORBaseUnknown* ipProduct, const ZORBaseUnknown* ipElement, const ZORBaseUnknown* ipOther,
                  const ZORBaseUnknown* ipOtherElement) override
  {
    ZORBoolean bAllowed = false;
    ZOR_TRY(IsOKToConnect(ipProduct, ipElement, ipOther, ipOtherElement, bAllowed));
    // Invalid arguments have already returned with their own code, so E_FAIL here means a
    // well-formed pair that may not be joined. Nothing has been written in either case.
    if (!bAllowed) return E_FAIL;
    return ZORConnectionStore::Connect({ipProduct, ipElement}, {ipOther, ipOtherElement});
  }

  // Takes no element, so it cannot single out one of several connections between the two products;
  // DisconnectAt does that for one end.
  HRESULT Disconnect(const ZORBaseUnknown* ipProduct, const ZORBaseUnknown* ipOther) override
  {
    return ZORConnectionStore::Disconnect(ipProduct, ipOther);
  }

  HRESULT DisconnectAt(const ZORBaseUnknown* ipProduct, const ZORBaseUnknown* ipElement,
                       const ZORBaseUnknown* ipOther) override
  {
    return ZORFluPortServices::DisconnectAtEnd(ipProduct, ipElement, ipOther);
  }
};

ZOR_IMPLEMENT_CLASS(ZOREL3dConnection, ZORIL3dConnection)
ZOR_REGISTER_NAME("ZOREL3dConnection", ZOREL3dConnection);

class ZOREL3dProductServ : public ZORIL3dProductServ {
  ZOR_DECLARE_CLASS(ZOREL3dProductServ);

  HRESULT ListRelatedObjects(const ZORBaseUnknown* ipProduct, ZORListPtrZORBaseUnknown*& oplObjects) const override
  {
    if (!ipProduct) return E_INVALIDARG;
    // Gathers three sources: connections, links that start from the product and links that lead to
    // it. The set keeps an object that is both connected and linked from being listed twice.
    ZOROmxBaseSet related;
    for (const ZORConnectionView& view : ZORConnectionStore::List(ipProduct)) related.Add(view.other.product);
    for (const ZORContextualLink& link : ZORListLinksFrom(ipProduct)) related.Add(link.pointedProduct);
    for (const ZORContextualLink& link : ZORListLinksTo(ipProduct)) related.Add(link.pointingProduct);
    // The caller receives a newly allocated list, which is empty if nothing is related. On
    // E_INVALIDARG the pointer is left as it was.
    oplObjects = new ZORListPtrZORBaseUnknown;
    for (const ZORBaseUnknown* pObject : related) ZORAppendRef(*oplObjects, pObject);
    return S_OK;
  }

  HRESULT GetLogicalLine(const ZORBaseUnknown* ipProduct, ZORBaseUnknown_var& ospLine) const override;

  // Defined further down, after SectionOf, which it needs; ListGeometricalBranch likewise follows
  // BranchEnd and CurveOf.
  HRESULT ListLinkedSupports(const ZORBaseUnknown* ipRoute, ZORListValZORBaseUnknown_var& olSupports,
                             ZORRawCollint* oplNodes, ZORRawCollint* oplSections) const override;

  HRESULT ListGeometricalBranch(const ZORBaseUnknown* ipRoute, ZORListPtrZORBaseUnknown*& oplBranches,
                                ZORRawColldouble& olPositions) const override;
};

ZOR_IMPLEMENT_CLASS(ZOREL3dProductServ, ZORIL3dProductServ)

class ZOREL3dAttributeServ : public ZORIL3dAttributeServ {
  ZOR_DECLARE_CLASS(ZOREL3dAttributeServ);

  HRESULT GetSubType(const ZORBaseUnknown* ipProduct, ZORUnicodeString& ouSubType) const override
  {
    const auto qiReference = ZORReference::Of(ipProduct);
    // The value is looked up first, so that a missing attribute gives E_FAIL and is not mistaken
    // for an empty sub-type.
    if (!qiReference || !qiReference->FindValue("V_SubPartType")) return E_FAIL;
    ouSubType = qiReference->GetText("V_SubPartType");
    return S_OK;
  }
};

ZOR_IMPLEMENT_CLASS(ZOREL3dAttributeServ, ZORIL3dAttributeServ)

class ZOREL3dPortServ : public ZORIL3dPortServ {
  ZOR_DECLARE_CLASS(ZOREL3dPortServ);

  HRESULT CreatePort(const ZORBaseUnknown* ipProduct, const ZORUnicodeString& iuApplication,
                     const ZORMathPoint& iPosition, const ZORMathVector& iDirection, const ZORMathVector& iUp,
                     int iKind, const ZORUnicodeString& iuName, ZORBaseUnknown_var& ospPort,
                     const ZORMathPoint* ipAdditionalPoint) override
  {
    ospPort.Reset();
    const bool bTwoPoint = iKind == ZORL3dPortKind::TwoPointPort || iKind == ZORL3dPortKind::TwoPointHole;
    // The additional point must be given for the two-point kinds and for no other. A TwoPointHole
    // without it compares true with false and is refused, and so is a one-point kind that comes
    // with it.
    if (!ipProduct || iuName.IsEmpty() || bTwoPoint != (ipAdditionalPoint != nullptr)) return E_INVALIDARG;
    if (!ZORMathAxis::IsSpannedBy(iPosition, iDirection, iUp) ||
        (ipAdditionalPoint && !ZORIsStorable(*ipAdditionalPoint)))
      return E_INVALIDARG;
    const ZOROmxQIPtr<ZORIYraPorts> qiPorts(ipProduct);
    const ZORRepresentation::List shapes = ZORRepresentation::ListOf(ipProduct);
    // The last check before anything is created: up to here a refused call leaves no feature
    // behind in the shape.
    if (!qiPorts || shapes.empty()) return E_FAIL;

    ZORFeatureContainer& container = shapes.front()->GetContainer();
    // With direction (1,0,0) and up (0,0,1), the second axis is up ^ direction = (0,1,0), and the
    // third, first ^ second, is (0,0,1), the up again. Swapping the operands would turn the port
    // upside down.
    const auto srAxis = container.Create<ZORAxisSystem>(&container.Part());
    // A port's up direction is the third of its axis system, as when the port is seated on features: the second
    // stands across the direction and the up.
    srAxis->SetAxis(ZORMathAxis(iPosition, iDirection, iUp ^ iDirection));
    srAxis->SetName(iuName);
    // Null for the one-point kinds, which ZORL3dDefinePort then receives as no offset.
    const ZOROmxSR<ZORFeature> srOffset =
        ipAdditionalPoint ? ZORCreateDatum(container, &container.Part(), *ipAdditionalPoint) : nullptr;
    // The kind and the offset are defined on the axis system before CreatePort hands that same
    // axis system to the product's ports.
    ZOR_TRY(ZORL3dDefinePort(srAxis, iKind, srOffset));

    ZOROmxSR<ZORIYraPort> srPort;
    ZOR_TRY(qiPorts->CreatePort(iuApplication, iuName, srAxis, srPort));
    ospPort = srPort;
    return ospPort ? S_OK : E_FAIL;
  }
};

ZOR_IMPLEMENT_CLASS(ZOREL3dPortServ, ZORIL3dPortServ)

template <class Service, class Itf> HRESULT Give(ZOROmxSR<Itf>& osrService, const char* iName)
{
  ZOR_FAULT_POINT(iName);
  osrService = ZORNew<Service>();
  return S_OK;
}

} // namespace

HRESULT ZORL3dServicesFactory::GetL3dConnection(ZOROmxSR<ZORIL3dConnection>& osrService)
{
  return Give<ZOREL3dConnection>(osrService, "ZORL3dServicesFactory::GetL3dConnection");
}

HRESULT ZORL3dServicesFactory::GetL3dPortServ(ZOROmxSR<ZORIL3dPortServ>& osrService)
{
  return Give<ZOREL3dPortServ>(osrService, "ZORL3dServicesFactory::GetL3dPortServ");
}

HRESULT ZORL3dServicesFactory::GetL3dProductServ(ZOROmxSR<ZORIL3dProductServ>& osrService)
{
  return Give<ZOREL3dProductServ>(osrService, "ZORL3dServicesFactory::GetL3dProductServ");
}

HRESULT ZORL3dServicesFactory::GetL3dAttributeServ(ZOROmxSR<ZORIL3dAttributeServ>& osrService)
{
  return Give<ZOREL3dAttributeServ>(osrService, "ZORL3dServicesFactory::GetL3dAttributeServ");
}

namespace {

/// The section of a support whose geometry that is, or 0.
int SectionOf(const ZORBaseUnknown* ipSupport, const ZORBaseUnknown* ipGeometry)
{
  const ZOROmxQIPtr<ZORISptSupportDefinitionOcc> qiSupport(ipSupport);
  ZOROmxSR<ZORISptSupportDefinition> srDefinition;
  if (!qiSupport || FAILED(qiSupport->GetDefinition(srDefinition))) return 0;
  // Sections count from 1, which leaves 0 free for no match. A section whose geometry cannot be
  // read is passed over, and the search goes on.
  for (int section = 1; section <= srDefinition->GetNumberOfSections(); ++section) {
    ZOROmxSR<ZORBaseUnknown> srGeometry;
    if (SUCCEEDED(srDefinition->GetGeometry(section, srGeometry)) && srGeometry == ipGeometry) return section;
  }
  return 0;
}

/// The first node of the route that holds the import, or its last.
ZORBaseUnknown_var BranchEnd(const ZORContextualLink& iLink, bool ibFirst)
{
  const ZORIL3dRoute_var spRoute(iLink.pointingProduct);
  int count = 0;
  ZORISpecObject_var spNode;
  // Nodes count from 1, so a route with 4 nodes gives node 1 or node 4. A product that is not a
  // route, or a route without nodes, gives null.
  if (spRoute && SUCCEEDED(spRoute->GetNumberOfNodes(count)) && count > 0)
    spRoute->GetNode(ibFirst ? 1 : count, spNode);
  return spNode;
}

/// The curve of a route's shape.
ZORBaseUnknown_var CurveOf(const ZORIL3dRoute* ipRoute)
{
  ZORBaseUnknown_var spGeomRoute;
  if (FAILED(ipRoute->GetGeomRoute(spGeomRoute))) return nullptr;
  // A route shape that is not a main sweep has no curve to offer, so the result is null, just as
  // when there is no shape.
  const ZORMainSweep* pSweep = ZORFeature::As<ZORMainSweep>(spGeomRoute);
  return pSweep ? pSweep->GetCurve() : nullptr;
}

} // namespace

HRESULT ZOREL3dProductServ::ListLinkedSupports(const ZORBaseUnknown* ipRoute, ZORListValZORBaseUnknown_var& olSupports,
                                               ZORRawCollint* oplNodes, ZORRawCollint* oplSections) const
{
  olSupports.RemoveAll();
  const ZORIL3dRoute_var spRoute(ipRoute);
  ZORListValZORISpecObject_var lNodes;
  if (!spRoute || FAILED(spRoute->ListNodes(lNodes))) return E_FAIL;
  for (int i = 1; i <= lNodes.Size(); ++i) {
    ZORBaseUnknown_var spAxis;
    ZORL3gMdlServices::GetNodeAxisSystem(lNodes[i], spAxis);
    // A node rests on a support when its axis system is an import of one of the support's section
    // geometries. A node with its own axis system, or with one imported from elsewhere, gets
    // section 0 and is skipped.
    const std::optional<ZORContextualLink> link = ZORLinkOf(spAxis);
    const int section = link ? SectionOf(link->pointedProduct, link->source) : 0;
    if (!section) continue;
    // The lists run in step, one entry for each supported node. If nodes 2 and 5 rest on sections
    // 1 and 3 of support A, the supports are A, A, the nodes 2, 5 and the sections 1, 3. Only
    // olSupports is emptied above, so the other two must come in empty to match it.
    olSupports.Append(link->pointedProduct);
    if (oplNodes) oplNodes->Append(i);
    if (oplSections) oplSections->Append(section);
  }
  // S_FALSE still passes SUCCEEDED, so a caller that needs at least one support must check the
  // list.
  return olSupports.IsEmpty() ? S_FALSE : S_OK;
}

HRESULT ZOREL3dProductServ::ListGeometricalBranch(const ZORBaseUnknown* ipRoute, ZORListPtrZORBaseUnknown*& oplBranches,
                                                  ZORRawColldouble& olPositions) const
{
  olPositions.RemoveAll();
  const ZORIL3dRoute_var spRoute(ipRoute);
  const ZORBaseUnknown_var spCurve = spRoute ? CurveOf(spRoute) : nullptr;
  // Returns before the list is allocated, so on E_FAIL oplBranches keeps the value it came in
  // with.
  if (!spCurve) return E_FAIL;

  oplBranches = new ZORListPtrZORBaseUnknown;
  for (const ZORContextualLink& link : ZORListLinksTo(ipRoute)) {
    // Other products may import other geometry of this route as well; only imports of its curve
    // can carry a branch.
    if (link.source != spCurve) continue;
    // A branch can start or finish on this route, so both of its ends are tried.
    for (const ZORBaseUnknown_var& spNode : {BranchEnd(link, true), BranchEnd(link, false)}) {
      const ZORIGSMPointOnCurve_var spPoint(spNode);
      ZORISpecObject_var spOn;
      // The end must lie on this very import. An end on another curve, such as that of a second
      // main route, belongs to another link and is skipped.
      if (!spPoint || FAILED(spPoint->GetCurve(spOn)) || spOn != link.import) continue;
      ZORIKpxParm_var spLength;
      spPoint->GetLength(spLength);
      ZORAppendRef(*oplBranches, link.pointingProduct);
      // The length is read in metres and given in millimetres, so 1.25 becomes 1250.0; a point
      // without a length parameter counts as 0.0. Each position has the same place in its list as
      // its branch has in the other.
      olPositions.Append(spLength ? spLength->AsReal() * ZORMillimetresPerMetre : 0.0);
    }
  }
  return S_OK;
}

HRESULT ZOREL3dProductServ::GetLogicalLine(const ZORBaseUnknown* ipProduct, ZORBaseUnknown_var& ospLine) const
{
  ospLine.Reset();
  if (!ipProduct) return E_INVALIDARG;
  // The line that the product implements directly, through its first implement link.
  ZORBaseUnknown* pLogical = nullptr;
  // The lookup fills two pointers. The second is not used for the answer but is adopted as well,
  // so that its reference is released on return.
  ZORBaseUnknown* pSecond = nullptr;
  ZOR_TRY(ZORYraTechServices::GetLogical(ipProduct, pLogical, pSecond, nullptr, ZORLogicalLookUp::LinesToo));
  const ZOROmxSR<ZORBaseUnknown> srLogical = ZORAdopt(pLogical), srSecond = ZORAdopt(pSecond);
  // The lookup can also give a logical object that is not a line. That leaves ospLine null and
  // ends in S_FALSE, which is a success code, so callers must test the line.
  if (ZORAnswers<ZORIYraLogicalLine>(srLogical)) ospLine = srLogical;
  return ospLine ? S_OK : S_FALSE;
}
