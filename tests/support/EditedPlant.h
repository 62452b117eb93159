#pragma once

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "PipeToSplit.h"
#include "ZORBasicFeatures.h"
#include "ZORBuilder.h"
#include "ZORBuilderBranchModel.h"
#include "ZORBuilderConnections.h"
#include "ZORBuilderFactory.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderLinks.h"
#include "ZORBuilderLogical.h"
#include "ZORBuilderObstacles.h"
#include "ZORBuilderRoutes.h"
#include "ZOREbmProxy.h"
#include "ZORFeature.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmBranchSet.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmControlPointKinds.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIFluFlexibleRouteOcc.h"
#include "ZORIFluFlexibleRouteReference.h"
#include "ZORIFluPart.h"
#include "ZORIFluPortRef.h"
#include "ZORIFluRigidRouteReference.h"
#include "ZORIFluRouteInstance.h"
#include "ZORIFluRouteOcc.h"
#include "ZORIGSMSpline.h"
#include "ZORIL3dInsulatedRoute.h"
#include "ZORIL3dPort.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORIPLMNavigation.h"
#include "ZORIPLMPort.h"
#include "ZORIPrtPart.h"
#include "ZORIRepresentation.h"
#include "ZORISpecMadeFrom.h"
#include "ZORISptSupport.h"
#include "ZORIYraGroups.h"
#include "ZORIYraLogical.h"
#include "ZORIYraObject.h"
#include "ZORIYraPhysFactory.h"
#include "ZORIYraPhysReference.h"
#include "ZORIYraPhysical.h"
#include "ZORIYraRoute.h"
#include "ZORIYraTypeManager.h"
#include "ZORImplementLinks.h"
#include "ZORImport.h"
#include "ZORInsulations.h"
#include "ZORItemLibrary.h"
#include "ZORKnowledgeType.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORLogicalPhysicalMap.h"
#include "ZORMaterials.h"
#include "ZORObject.h"
#include "ZORProductModel.h"
#include "ZORSwitches.h"
#include "ZORVisualization.h"
#include "ZORYraCnxServices.h"
#include "ZORYraPLMServices.h"

#include <functional>
#include <initializer_list>
#include <ostream>
#include <random>
#include <span>

// A plant with an object of each kind that the edits of a design reach, and the edits of the undo table over it. The
// table's test makes each edit with its usual arguments; a random test draws them.
namespace plant {

using namespace builder;

/// The interface of an object of the plant. Throws when the object does not answer, as under a refused query, so that
/// the edit fails as a whole.
template <class T> ZOROmxQIPtr<T> As(const ZORBaseUnknown* ipObject)
{
  ZOROmxQIPtr<T> qiAnswer(ipObject);
  if (!qiAnswer) Fail("an object of the plant that answers the interface");
  return qiAnswer;
}

/// An object that the host finds for one of the plant's; throws when there is none, as `As` does.
template <class T> T Found(T iObject, const char* iWhat)
{
  if (!iObject) Fail(iWhat);
  return iObject;
}

/// What an edit works on and with. The undo table's edits take their usual choice; a random run draws each one, now
/// and then out of range or null where the edit passes it on to the plug-in.
class Choice {
public:
  /// The usual choice.
  Choice() = default;
  explicit Choice(std::mt19937& ioRandom) : m_pRandom(&ioRandom) {}

  bool IsDrawn() const { return m_pRandom != nullptr; }

  /// From 0 to iBound - 1 in a random run; 0 otherwise.
  int Draw(int iBound)
  {
    return m_pRandom && iBound > 1 ? std::uniform_int_distribution<int>(0, iBound - 1)(*m_pRandom) : 0;
  }

  /// True once in iOdds draws of a random run, never otherwise.
  bool Now(int iOdds) { return m_pRandom && Draw(iOdds) == 0; }

  /// The candidate at the usual place, from 0, or any.
  template <class T> T One(int iUsual, std::initializer_list<T> iCandidates)
  {
    return iCandidates.begin()[m_pRandom ? Draw(static_cast<int>(iCandidates.size())) : iUsual];
  }

  /// A position among iCount, from 1: the usual one, or any; 0 when there is none.
  int Position(int iUsual, int iCount) { return !m_pRandom ? iUsual : iCount > 0 ? 1 + Draw(iCount) : 0; }

  /// The same, one beyond either end now and then: for what the plug-in is handed as a number.
  int AnyPosition(int iUsual, int iCount) { return Now(8) ? One(0, {0, iCount + 1}) : Position(iUsual, iCount); }

  /// The item at the usual position, or any; null for an empty list.
  template <class T> ZOROmxSR<T> Item(const ZORList<ZOROmxSR<T>>& ilList, int iUsual)
  {
    if (!m_pRandom) return ilList[iUsual];
    return ilList.IsEmpty() ? nullptr : ilList[Position(iUsual, ilList.Size())];
  }

  /// The usual place, or one within iSpread of it along each axis, to the millimetre.
  ZORMathPoint Near(const ZORMathPoint& iUsual, double idSpread)
  {
    if (!m_pRandom) return iUsual;
    const auto shift = [&] { return double(Draw(2 * int(idSpread) + 1)) - idSpread; };
    return {iUsual.GetX() + shift(), iUsual.GetY() + shift(), iUsual.GetZ() + shift()};
  }

  /// The usual value, or one from iLow to iHigh in hundredths of the range.
  double Between(double idUsual, double idLow, double idHigh)
  {
    return m_pRandom ? idLow + (idHigh - idLow) * Draw(101) / 100.0 : idUsual;
  }

private:
  std::mt19937* m_pRandom = nullptr;
};

/// The schematic and the assembly of a plant: line L and item I; the root.
struct Places {
  Occurrence schematic = LogicalRoot();
  Occurrence line = Product(schematic, "Piping_Logical_Line", "L");
  Occurrence item = Product(schematic, "Piping_Logical_Part", "I");
  Occurrence root = Root();
};

/// A plant of every kind of object:
/// - the pipe to split (P in spool S, linked to item I of line L, its far end on pipe N), with a branch port 500 mm
///   along its first segment that bypass B, raised as P is, leaves from; N's far end on port q of valve V, which has a
///   port p too; flange W with a port f, in spool T;
/// - hose H of the branch model through three points, with a support on its first slice and an insulation from its
///   start to the support's entry, made under the branch model's switch, which is set before it;
/// - legacy hose G through x = 0, 500 and 1000 beside tank K, whose nozzle faces it from x = 1500; a second curve in
///   its part, whose routing elements belong to no route;
/// - hose Q laid parallel to three points of its own part, 50 beside each, chained in that order;
/// - P and N weighed: 120 mm with a wall of 10 mm, in steel, L filled to 0.8 with oil;
/// - for the mapping, B's far end on the port "In" of drain D, and their schematic: pipe item B-1 into item D-1, in L,
///   each implemented by its own.
struct Plant : Places, PipeToSplit {
  Plant() : PipeToSplit(root, line, item)
  {
    Check(As<ZORIYraSpool>(otherSpool)->AddMember(flange, nullptr), "a member of the other spool");
    Connect(valve, q, N, PortOf(N, "ExtremityPort2"));
    MakeTheBypass();
    Check(AddSupport(branch, Elements()[1], hose, support) ? S_OK : E_FAIL, "a support on the hose");
    const ZOROmxList<ZORIEbmControlPoint> lPoints = ControlPointsOf(branch);
    insulation = ZORInsulations::Create(hose, lPoints[1], lPoints[2]);
    Check(insulation ? As<ZORIL3dInsulatedRoute>(hose)->UpdateInsulations() : E_FAIL, "an insulation");
    Check(legacyBranch->InitializeLegacy(), "the legacy branch");
    Check(foreignBranch->InitializeLegacy(), "the foreign branch");
    ChainTheParallelHose();
    Weigh();
    DrawTheSchematic();
  }

  ZOROmxList<ZORIEbmRoutingElement> Elements() const
  {
    ZOROmxList<ZORIEbmRoutingElement> lElements;
    Check(As<ZORIFluFlexibleRouteOcc>(hose)->GetRoutingElements(lElements), "the hose's elements");
    return lElements;
  }

  HRESULT Split(int iNode, int iDistance) const
  {
    ZORIYraRoute* pNew = nullptr;
    const HRESULT hr = As<ZORIYraRoute>(P)->SplitRoute(nullptr, iNode, iDistance, pNew);
    ZORAdopt(pNew);
    return hr;
  }

  /// The part of the valve's shape, whose current tool holds its ports' axes.
  ZORFeature& ValvePart() const { return ZORFeatureContainer::Of(ContainerOf(valve))->Part(); }
  void NewSetInValvePart() const
  {
    ZORFeature& part = ValvePart();
    part.Container()->Create<ZORGeometricalSet>(&part);
  }

  static ZOROmxSR<ZOREbmProxyREMathPoint> MathPoint(const ZORMathPoint& iPoint)
  {
    return ZOREbmNewProxy<ZOREbmProxyREMathPoint>(iPoint);
  }

  ZOROmxSR<ZORIEbmBranchSet> BranchSet() const
  {
    ZOROmxSR<ZORIEbmBranchSet> srSet;
    Check(branch->GetBranchSet(srSet), "the hose's branch set");
    return srSet;
  }

  /// A new box as an obstacle.
  ZOROmxList<PLMIOmbVirtualObjectDescriptor> Boxes() const
  {
    ZOROmxList<PLMIOmbVirtualObjectDescriptor> lBoxes;
    lBoxes.Append(PLMIOmbVirtualObjectDescriptor::MakeDescriptor(Box(root, "Box", {0, 0, 0}, {10, 10, 10})));
    return lBoxes;
  }

  /// The directional point that a control point of the hose manages, the start usually, made when there is none.
  ZOROmxSR<ZORIEbmControlPoint> DirectionalPoint(Choice& ioChoice) const
  {
    const ZOROmxQIPtr<ZORIEbmCPManagerOfDP> qiManager(ioChoice.Item(ControlPointsOf(branch), 1));
    if (!qiManager) Fail("a control point that manages a directional point");
    ZOROmxSR<ZORIEbmControlPoint> srPoint;
    if (SUCCEEDED(qiManager->GetDirectionalPoint(srPoint)) && srPoint) return srPoint;
    const ZOROmxSR<ZORIEbmRoutingElement> srElement = ioChoice.Item(Elements(), 1);
    if (!srElement) Fail("a routing element");
    Check(srElement->AddDirectionalPoint(qiManager, LengthParameter(ioChoice.Between(0.1, 0.01, 0.3))),
          "a directional point");
    Check(qiManager->GetDirectionalPoint(srPoint), "the directional point");
    return srPoint;
  }

  /// Puts the insulation's second end, or either, at a control point of the hose, from 1, at an offset, metres.
  HRESULT ReconnectAnEnd(Choice& ioChoice, int iPoint, double idOffset) const
  {
    ZORL3dInsulationEnd first, second;
    ZOR_TRY(insulation->GetExtremities(first, second));
    const ZOROmxList<ZORIEbmControlPoint> lPoints = ControlPointsOf(branch);
    const ZORBaseUnknown_var spEnd = ioChoice.One(1, {first.spExtremity, second.spExtremity});
    return insulation->ReconnectExtremity(spEnd, ioChoice.Item(lPoints, iPoint), hose, &idOffset);
  }

  /// The manager of the catalogue items; throws when the host gives none, as under a failed service.
  static ZOROmxSR<ZORIEscItmManager> CatalogueManager() { return Found(GetZORIEscItmManager(), "the item manager"); }

  /// The catalogue item of a logical item, I usually, made when there is none.
  ZOROmxSR<ZORIEscItmItem> CatalogueItem(Choice& ioChoice) const
  {
    const Occurrence spItem = ioChoice.One(0, {item, pipeItem, drainItem});
    const ZOROmxSR<ZORIEscItmManager> srManager = CatalogueManager();
    ZOROmxSR<ZORIEscItmItem> srItem;
    Check(srManager->GetItem(PLMIOmbVirtualObjectDescriptor::MakeDescriptor(spItem), srItem), "the item's entry");
    if (!srItem)
      Check(srManager->CreateItem(PLMIOmbVirtualObjectDescriptor::MakeDescriptor(spItem), srItem), "an item");
    return Found(srItem, "a catalogue item");
  }

  /// The facet of a part, valve V usually, in a catalogue item, attached to one when there is none.
  ZOROmxSR<ZORIEscItm3DFacet> Facet(Choice& ioChoice) const
  {
    const Occurrence spPart = ioChoice.One(0, {valve, flange, tank});
    ZOROmxSR<ZORIEscItm3DFacet> srFacet;
    if (SUCCEEDED(CatalogueManager()->Get3DFacet(PLMIOmbVirtualObjectDescriptor::MakeDescriptor(spPart), srFacet)))
      return srFacet;
    Check(CatalogueItem(ioChoice)->Attach3DFacet(PLMIOmbVirtualObjectDescriptor::MakeDescriptor(spPart), srFacet),
          "a facet");
    return srFacet;
  }

  Occurrence Part(const ZORUnicodeString& iuName) const { return Product(root, "Piping_Part", iuName); }

  // The switches go before the hoses: the hose's reference binds to the branch model only under its own.
  bool bSwitches = (ZOREscVariablesManager::SetActive("3DFluidic", "LA_3DF_NewFlexModel", true),
                    ZOREscVariablesManager::SetActive("3DFluidic", "LA_3DF_NavPerformance_NA", true), true);
  Occurrence pipeItem = Product(schematic, "Piping_Logical_Pipe", "B-1");
  Occurrence drainItem = Product(schematic, "Piping_Logical_Part", "D-1");
  Occurrence otherSpool = Product(root, "Piping_Spool", "T");
  Occurrence bypass = RigidRoute(root, "Piping_Rigid_Pipe", "B", {{500, 0, 0}, {500, -600, 0}}, 0.0, raised);
  Occurrence valve = Product(root, "Piping_Part", "V");
  ZORBaseUnknown_var p = LayoutPort(valve, "Piping_Part_Port", "p", ZORMathAxis({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
  ZORBaseUnknown_var q = LayoutPort(valve, "Piping_Part_Port", "q", ZORMathAxis({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
  Occurrence flange = Product(root, "Piping_Part", "W");
  ZORBaseUnknown_var f = LayoutPort(flange, "Piping_Part_Port", "f", ZORMathAxis({0, 0, 0}, {-1, 0, 0}, {0, 1, 0}));
  Occurrence drain = Product(root, "Piping_Part", "D", ZORMathTransformation(ZORMathVector(500, -600, 500)));
  ZORBaseUnknown_var in = LayoutPort(drain, "Piping_Part_Port", "In", ZORMathAxis({0, 0, 0}, {0, 1, 0}, {1, 0, 0}));
  ZORIPLMNavReference_var hoseReference = Reference("Piping_Flexible_Pipe", "H");
  ZOROmxSR<ZORIEbmBranch> branch = FlexibleBranch(hoseReference, {{0, 0, 2000}, {500, 0, 2000}, {1000, 0, 2000}});
  Occurrence hose = Place(root, hoseReference);
  Occurrence support = Support(root, "Clamp", 40, ZORMathTransformation(ZORMathVector(240, 0, 2000)));
  ZOROmxSR<ZORIL3dInsulationRoute> insulation;
  Occurrence legacy = Product(root, "Piping_Flexible_Pipe", "G");
  Occurrence tank = Product(root, "Piping_Part", "K", ZORMathTransformation({1500, 0, 0}));
  ZORBaseUnknown_var nozzle =
      LayoutPort(tank, "Piping_Part_Port", "Nozzle",
                 ZORMathAxis({0, 0, 0}, ZORMathVector(-1, 0, 0), ZORMathVector(0, 1, 0)), ZORL3dPortKind::Port, true);
  ZORBaseUnknown_var legacyContainer = ContainerOf(legacy);
  ZORISpecObject_var legacyCurve = FlexCurve(legacyContainer, {{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}});
  ZORISpecObject_var foreignCurve = FlexCurve(legacyContainer, {{0, 100, 0}, {1000, 100, 0}});
  ZOROmxQIPtr<ZORIEbmBranch> legacyBranch{legacyCurve}, foreignBranch{foreignCurve};
  Occurrence parallel = Product(root, "Piping_Flexible_Pipe", "Q");
  ZORBaseUnknown_var parallelContainer = ContainerOf(parallel);
  ZORISpecObject_var parallelCurve = FlexCurve(parallelContainer, {});
  ZORISpecObject_var references[3], chain[3];
  Occurrence plain = Assembly(root, "Plain");
  ZOROmxSR<ZORIYraLogicalPhysicalMap> map;

private:
  void MakeTheBypass()
  {
    ZORIFluPortRef* pBranchPort = nullptr;
    Check(ZORApplExtensionOf<ZORIFluRigidRouteReference>(P)->CreateBranchPort(
              pBranchPort, 1, LengthParameter(0.5), {0, -1, 0}, LengthParameter(0.2), nullptr, "BranchPort1"),
          "the branch port");
    ZORAdopt(pBranchPort); // the pipe holds it
    Connect(P, PortOf(P, "BranchPort1"), bypass, PortOf(bypass, "ExtremityPort1"));
  }

  void ChainTheParallelHose()
  {
    const ZORIGSMSpline_var spSpline(parallelCurve);
    for (int k = 0; k < 3; ++k) {
      references[k] = Point(parallelContainer, {1000.0 * k, 0, -2000});
      chain[k] = ParallelPoint(references[k], {0, 50, 0});
      Check(spSpline->Add(chain[k]), "a parallel point");
    }
    for (int k = 1; k < 3; ++k) {
      Check(As<ZORIL3gParallelPoint>(chain[k])->SetPreviousPoint(chain[k - 1]), "the chain");
      Check(As<ZORIL3gParallelPoint>(chain[k - 1])->SetNextReferencePoint(references[k]), "the chain");
    }
  }

  void Weigh()
  {
    for (const ZORBaseUnknown* pPipe : {P.Get(), N.Get()}) {
      SetAttribute(pPipe, "V_OutsideDiameter", 0.12);
      SetAttribute(pPipe, "V_WallThickness", 0.01);
      ApplyMaterial(pPipe, "Steel", 7850.0);
      RoundSection(pPipe, 120, 10);
    }
    SetAttribute(P, "V_Length", 1.6);
    SetAttribute(N, "V_Length", 0.3);
    Fluid(ZORApplication::Piping, "Oil", 850.0);
    SetAttribute(line, "V_Fluid", "Oil");
    SetAttribute(line, "V_FillingRatio", 0.8);
  }

  void DrawTheSchematic()
  {
    Check(ZORInstantiateComponent("ZORPiping_LP", map), "the mapping engine");
    for (const auto& [pItem, pPort] : {std::pair{pipeItem.Get(), "1"}, {pipeItem.Get(), "2"}, {drainItem.Get(), "In"}})
      SetAttribute(LogicalPort(pItem, pPort, "InOut"), "PLM_ExternalID", ZORUnicodeString(pPort));
    Connect(pipeItem, PortOf(pipeItem, "2"), drainItem, PortOf(drainItem, "In"));
    AddToLine(line, pipeItem);
    AddToLine(line, drainItem);
    SetAttribute(pipeItem, "V_NominalSize", "2in");
    SetAttribute(bypass, "V_NominalSize", "2in");
    SetAttribute(in, "V_FunctionalName", "In");
    Connect(bypass, PortOf(bypass, "ExtremityPort2"), drain, in);
    Implement(bypass, pipeItem);
    Implement(drain, drainItem);
  }
};

/// One edit of the plant, and what is done before it.
struct Edit {
  const char* name;
  std::function<HRESULT(Plant&, Choice&)> edit;
  std::function<void(Plant&, Choice&)> prepare = [](Plant&, Choice&) {};
};

/// Test messages name an edit.
inline void PrintTo(const Edit& iEdit, std::ostream* opStream)
{
  *opStream << iEdit.name;
}

inline HRESULT Made(const std::function<void()>& iMake)
{
  iMake();
  return S_OK;
}

/// The edits whose undo and redo give the model before and after them, each once in the undo table.
inline std::span<const Edit> UndoTable()
{
  static const Edit edits[] = {
      {"RouteConnect",
       [](Plant& iPlant, Choice& ioChoice) {
         const Occurrence spRoute = ioChoice.One(0, {iPlant.P, iPlant.N, iPlant.bypass});
         const Occurrence spPart = ioChoice.One(0, {iPlant.valve, iPlant.flange});
         const ZORBaseUnknown_var spPort =
             spPart == iPlant.valve ? ioChoice.One(0, {iPlant.p, iPlant.q}) : ZORBaseUnknown_var(iPlant.f);
         return As<ZORIFluRouteInstance>(spRoute)->Connect(
             ZORIFluPortRef_var(
                 PortOf(spRoute, ioChoice.One<ZORUnicodeString>(0, {"ExtremityPort1", "ExtremityPort2"}))),
             spPart, ZORIFluPortRef_var(spPort));
       }},
      {"PartConnect",
       [](Plant& iPlant, Choice& ioChoice) {
         return As<ZORIFluPartInstance>(iPlant.valve)
             ->Connect(ZORIFluPortRef_var(ioChoice.One(0, {iPlant.p, iPlant.q})),
                       ioChoice.One(0, {iPlant.flange, iPlant.tank}),
                       ZORIFluPortRef_var(ioChoice.One(0, {iPlant.f, iPlant.nozzle})));
       }},
      {"RouteDisconnect",
       [](Plant& iPlant, Choice& ioChoice) {
         const Occurrence spRoute = ioChoice.One(0, {iPlant.P, iPlant.N});
         return As<ZORIFluRouteInstance>(spRoute)->Disconnect(
             ZORIPLMNavOccurrence_var(ioChoice.One(0, {iPlant.N, iPlant.P, iPlant.valve, iPlant.bypass})),
             ZORIFluPortRef_var(
                 PortOf(spRoute, ioChoice.One<ZORUnicodeString>(0, {"ExtremityPort2", "ExtremityPort1"}))));
       }},
      {"PartDisconnect",
       [](Plant& iPlant, Choice& ioChoice) {
         return As<ZORIFluPartInstance>(ioChoice.One(0, {iPlant.valve, iPlant.flange}))
             ->Disconnect(ioChoice.One(0, {iPlant.N, iPlant.P, iPlant.flange}));
       }},
      {"SplitAtANode", [](Plant& iPlant, Choice& ioChoice) { return iPlant.Split(ioChoice.AnyPosition(2, 3), 0); }},
      {"SplitInsideASegment",
       [](Plant& iPlant, Choice& ioChoice) {
         return iPlant.Split(ioChoice.AnyPosition(1, 2), int(ioChoice.Between(400, -100, 1100)));
       }},
      {"SpoolMemberAdded",
       [](Plant& iPlant, Choice& ioChoice) {
         return As<ZORIYraSpool>(ioChoice.One(0, {iPlant.spool, iPlant.otherSpool}))
             ->AddMember(ioChoice.One(0, {iPlant.valve, iPlant.flange, iPlant.N, iPlant.P, iPlant.hose}), nullptr);
       }},
      {"SpoolMemberRemoved",
       [](Plant& iPlant, Choice& ioChoice) {
         return As<ZORIYraSpool>(ioChoice.One(0, {iPlant.spool, iPlant.otherSpool}))
             ->RemoveMember(ioChoice.One(0, {iPlant.P, iPlant.flange, iPlant.valve}));
       }},
      {"LogicalLink",
       [](Plant& iPlant, Choice& ioChoice) {
         return As<ZORIYraPhysical>(ioChoice.One(0, {iPlant.valve, iPlant.P, iPlant.hose}))
             ->SetLogicalObject(ioChoice.One(0, {iPlant.item, iPlant.pipeItem, iPlant.drainItem}));
       }},
      {"LineMember",
       [](Plant& iPlant, Choice& ioChoice) {
         return As<ZORIYraLogicalLine>(iPlant.line)
             ->AddMember(ioChoice.One(0, {iPlant.valve, iPlant.flange, iPlant.bypass, iPlant.item}), nullptr);
       }},
      {"Specification",
       [](Plant& iPlant, Choice& ioChoice) {
         int status = 0;
         return As<ZORIYraPhysical>(ioChoice.One(0, {iPlant.P, iPlant.N, iPlant.valve}))
             ->SetPhysicalSpecification({"PipingSpecification",
                                         ioChoice.One<ZORUnicodeString>(0, {"CS600", "CS300", "Undefined", ""}),
                                         iPlant.resource},
                                        status);
       }},
      {"FactoryPart",
       [](Plant& iPlant, Choice&) { return Made([&] { FactoryProduct(iPlant.root, "Piping_Part", "F"); }); }},
      {"FactoryRoute",
       [](Plant& iPlant, Choice&) { return Made([&] { FactoryProduct(iPlant.root, "Piping_Rigid_Pipe", "R"); }); }},
      {"FactorySpool",
       [](Plant& iPlant, Choice&) { return Made([&] { FactoryProduct(iPlant.root, "Piping_Spool", "T"); }); }},
      {"RoutingElementAdded",
       [](Plant& iPlant, Choice& ioChoice) {
         ZOROmxSR<ZORIEbmRoutingElement> srAdded;
         return iPlant.branch->AddRoutingElementAfter(Plant::MathPoint(ioChoice.Near({750, 100, 2000}, 300)),
                                                      ioChoice.Item(iPlant.Elements(), 3), srAdded);
       }},
      {"RoutingElementRemoved",
       [](Plant& iPlant, Choice& ioChoice) {
         ZOROmxSR<ZORIEbmRoutingElement> srRemoved = ioChoice.Item(iPlant.Elements(), 3);
         return iPlant.branch->RemoveRoutingElement(srRemoved);
       }},
      {"RoutingElementReplaced",
       [](Plant& iPlant, Choice& ioChoice) {
         ZOROmxSR<ZORIEbmRoutingElement> srReplaced = ioChoice.Item(iPlant.Elements(), 3);
         return As<ZORIFluFlexibleRouteOcc>(iPlant.hose)
             ->ReplaceRoutingElement(srReplaced, Plant::MathPoint(ioChoice.Near({500, 100, 2000}, 300)));
       }},
      {"SupportIsolated",
       [](Plant& iPlant, Choice& ioChoice) {
         return As<ZORIFluFlexibleRouteOcc>(iPlant.hose)->IsolateRoutingElement(ioChoice.Item(iPlant.Elements(), 2));
       }},
      {"DirectionalPointAdded",
       [](Plant& iPlant, Choice& ioChoice) { return Made([&] { iPlant.DirectionalPoint(ioChoice); }); }},
      {"DirectionalPointRemoved",
       [](Plant& iPlant, Choice& ioChoice) {
         const ZOROmxSR<ZORIEbmRoutingElement> srElement = ioChoice.Item(iPlant.Elements(), 1);
         return srElement ? srElement->RemoveDirectionalPoint(iPlant.DirectionalPoint(ioChoice)) : E_FAIL;
       },
       [](Plant& iPlant, Choice& ioChoice) { iPlant.DirectionalPoint(ioChoice); }},
      {"InsulationMade",
       [](Plant& iPlant, Choice& ioChoice) {
         const ZOROmxList<ZORIEbmControlPoint> lPoints = ControlPointsOf(iPlant.branch);
         return ZORInsulations::Create(iPlant.hose, ioChoice.Item(lPoints, 3), ioChoice.Item(lPoints, lPoints.Size()))
                    ? S_OK
                    : E_FAIL;
       }},
      {"InsulationEndReconnected",
       [](Plant& iPlant, Choice& ioChoice) {
         return iPlant.ReconnectAnEnd(ioChoice, 3, ioChoice.Between(0.01, 0, 0.2));
       }},
      // The offset is written alone; the update gives the insulation its new length.
      {"InsulationsUpdated",
       [](Plant& iPlant, Choice&) { return As<ZORIL3dInsulatedRoute>(iPlant.hose)->UpdateInsulations(); },
       [](Plant& iPlant, Choice& ioChoice) {
         Check(iPlant.ReconnectAnEnd(ioChoice, 2, ioChoice.Between(0.02, 0, 0.2)), "an offset");
       }},
      {"ObstaclesSet", [](Plant& iPlant, Choice&) { return iPlant.BranchSet()->SetObstacles(iPlant.Boxes()); }},
      {"ObstaclesReset", [](Plant& iPlant, Choice&) { return iPlant.BranchSet()->ResetObstacles(); },
       [](Plant& iPlant, Choice&) { Check(iPlant.BranchSet()->SetObstacles(iPlant.Boxes()), "an obstacle"); }},
      {"ProductRemoved",
       [](Plant& iPlant, Choice& ioChoice) {
         return As<ZORIPLMProducts>(ZORReference::Of(iPlant.root))
             ->RemoveProduct(ZORInstance::Of(ioChoice.One(0, {iPlant.valve, iPlant.flange, iPlant.tank})));
       }},
      {"ProductMoved",
       [](Plant& iPlant, Choice& ioChoice) {
         return As<ZORIFluMovable>(ioChoice.One(0, {iPlant.valve, iPlant.flange, iPlant.tank, iPlant.support}))
             ->SetPosition(ZORMathTransformation(ioChoice.Near({0, 0, 100}, 100) - ZORMathPoint()), true);
       }},
      {"PortMade",
       [](Plant& iPlant, Choice& ioChoice) {
         return Made([&] {
           LayoutPort(ioChoice.One(0, {iPlant.valve, iPlant.flange}), "Piping_Part_Port", "r", ZORMathAxis());
         });
       }},
      {"PortRemoved",
       [](Plant& iPlant, Choice& ioChoice) {
         const auto& [spPart, spPort] =
             ioChoice.One(0, {std::pair{iPlant.flange, iPlant.f}, {iPlant.valve, iPlant.p}, {iPlant.valve, iPlant.q}});
         return As<PLMIPublications>(ZORReference::Of(spPart))->RemovePort(spPort);
       }},
      {"SupportPlaced", [](Plant& iPlant, Choice&) { return Made([&] { Support(iPlant.root, "Hanger", 100, {}); }); }},
      {"MeshAdded",
       [](Plant& iPlant, Choice&) {
         return Made([&] { ZORAddShapeMesh(iPlant.valve, ZORTriangleMesh::Box({0, 0, 0}, {50, 80, 50})); });
       }},
      {"MadeFromLinked",
       [](Plant& iPlant, Choice& ioChoice) {
         return As<ZORISpecMadeFrom>(ZORReference::Of(iPlant.valve))
             ->CreateLink(ZORReference::Of(ioChoice.One(0, {iPlant.flange, iPlant.tank})), nullptr, true);
       }},
      {"Typed",
       [](Plant& iPlant, Choice&) {
         ZOROmxSR<ZORIYraAppObject> srTyped;
         return As<ZORIYraTypeManager>(iPlant.plain)->SetAppType(ZORApplication::Piping, srTyped.Out());
       }},
      {"EquivalentModelDeclared",
       [](Plant& iPlant, Choice& ioChoice) {
         return As<ZORIYraPhysReference>(ZORReference::Of(ioChoice.One(0, {iPlant.valve, iPlant.flange})))
             ->GetDeclaredEquivalentFactory();
       }},
      {"SimulationMaterialApplied",
       [](Plant& iPlant, Choice&) {
         return ZORMatAppliedAccess::ApplyMaterialCore(
             iPlant.valve, ZORMatAppliedAccess::CreateMaterial("Steel", ZORSimulationMaterial{.density = 7850}));
       }},
      {"FluidDensity",
       [](Plant&, Choice& ioChoice) {
         return FluidTableOf(ZORApplication::Piping)
             ->SetFluid(ioChoice.One<ZORUnicodeString>(0, {"Water", "Oil"}), ioChoice.Between(998, 500, 1500));
       }},
      {"MaterialApplied",
       [](Plant& iPlant, Choice& ioChoice) {
         return Made([&] { ApplyMaterial(ioChoice.One(0, {iPlant.valve, iPlant.P}), "Steel", 7850); });
       }},
      {"LineItemAdded",
       [](Plant& iPlant, Choice& ioChoice) {
         return As<ZORIYraLogicalLine>(iPlant.line)
             ->AddMember(ioChoice.One(0, {iPlant.item, iPlant.pipeItem, iPlant.drainItem}), nullptr);
       },
       [](Plant& iPlant, Choice& ioChoice) {
         if (!ioChoice.IsDrawn())
           Check(As<ZORIYraLogicalLine>(iPlant.line)->RemoveMember(iPlant.item, true, nullptr),
                 "an item out of the line");
       }},
      {"LineItemRemoved",
       [](Plant& iPlant, Choice& ioChoice) {
         return As<ZORIYraLogicalLine>(iPlant.line)
             ->RemoveMember(ioChoice.One(0, {iPlant.item, iPlant.pipeItem, iPlant.drainItem}), true, nullptr);
       }},
      {"ImplementLinkRemoved",
       [](Plant& iPlant, Choice& ioChoice) {
         return As<ZORIYraLogicalLine>(iPlant.line)
             ->RemoveMember(ioChoice.One(0, {iPlant.valve, iPlant.P, iPlant.N}), true, nullptr);
       },
       [](Plant& iPlant, Choice& ioChoice) {
         if (!ioChoice.IsDrawn()) AddToLine(iPlant.line, iPlant.valve);
       }},
      {"AttributeWritten",
       [](Plant& iPlant, Choice& ioChoice) {
         return Made([&] {
           SetAttribute(ioChoice.One(0, {iPlant.valve, iPlant.P, iPlant.hose}), "V_description",
                        ioChoice.One<ZORUnicodeString>(0, {"A gate valve", "A pipe", ""}));
         });
       }},
      {"SpoolConnectionDesignatedAgain",
       [](Plant& iPlant, Choice& ioChoice) {
         ZORBaseUnknown_var spMembership;
         ZOR_TRY(ZORYraTechServices::GetCnxByRole(ioChoice.One(0, {iPlant.P, iPlant.flange}), ZORGrouping::MemberRole,
                                                  spMembership));
         return ZORYraCnxServices::LinkApplCnxObj(
             spMembership, ZORGrouping::MemberAttribute,
             ioChoice.One(0, {iPlant.valve, iPlant.flange, iPlant.N, iPlant.hose}));
       }},
      {"SupportSectionsChanged",
       [](Plant& iPlant, Choice& ioChoice) {
         const auto spDefinition = As<ZORISptSupportDefinition>(ZORReferenceOf(iPlant.support));
         ZOROmxSR<ZORBaseUnknown> srAxis, srEntry;
         ZOR_TRY(spDefinition->GetGeometry(1, srAxis));
         ZOR_TRY(spDefinition->GetEntryElement(1, srEntry));
         ZORSptDefineSupport(
             ZORReferenceOf(iPlant.support),
             {{.axisSystem = srAxis.Get(), .width = ioChoice.Between(60, 0, 200), .entry = srEntry.Get()}});
         return S_OK;
       }},
      {"RepresentationAdded",
       [](Plant& iPlant, Choice& ioChoice) {
         ZOROmxSR<ZORIType> srType;
         ZOR_TRY(ZORYraPLMServices::RetrieveKnowledgeType("3DShape", srType));
         const ZORIKpxParm_var spUsage =
             ZORKpxGlobalFunctions::GetVolatileFactory()->CreateString("V_usage", "3DShape");
         ZOROmxSR<ZORIPrdRepInstance> srRepresentation;
         return As<PLMIAggregatedRepresentations>(
                    ZORReferenceOf(ioChoice.One(0, {iPlant.plain, iPlant.valve, iPlant.flange})))
             ->AddRepresentation(srType, {spUsage}, "ZORPart", srRepresentation);
       }},
      // The attributes that the new type lacks go with the old one.
      {"PrimaryTypeChanged",
       [](Plant& iPlant, Choice& ioChoice) {
         const auto pType = Found(ZORKnowledgeType::Find(ioChoice.One<ZORUnicodeString>(0, {"QLMReference", "Piping_Part"})),
                                  "the new type");
         return Made([&] {
           Found(ZORReference::Of(ioChoice.One(0, {iPlant.valve, iPlant.flange, iPlant.tank})), "a reference")
               ->SetPrimaryType(pType);
         });
       },
       [](Plant& iPlant, Choice& ioChoice) {
         SetAttribute(ZORReferenceOf(ioChoice.One(0, {iPlant.valve, iPlant.flange, iPlant.tank})), "V_NominalSize",
                      "2in");
       }},
      {"FeatureMovedToAnotherSet",
       [](Plant& iPlant, Choice& ioChoice) {
         const auto& [spPart, spPort] =
             ioChoice.One(0, {std::pair{iPlant.valve, iPlant.q}, {iPlant.valve, iPlant.p}, {iPlant.flange, iPlant.f}});
         return Made([&] {
           Found(ZORFeature::Of(PublishedOf(spPort)), "the port's feature")
               ->SetFather(ZORFeature::Of(GeometricalSet(spPart, "Moved")));
         });
       }},
      {"CatalogueItemMade",
       [](Plant& iPlant, Choice& ioChoice) { return Made([&] { iPlant.CatalogueItem(ioChoice); }); }},
      {"CatalogueFacetAttached", [](Plant& iPlant, Choice& ioChoice) { return Made([&] { iPlant.Facet(ioChoice); }); },
       [](Plant& iPlant, Choice& ioChoice) { iPlant.CatalogueItem(ioChoice); }},
      {"CatalogueFacetRemoved",
       [](Plant& iPlant, Choice& ioChoice) {
         const ZOROmxSR<ZORIEscItm3DFacet> srFacet = iPlant.Facet(ioChoice);
         return iPlant.CatalogueItem(ioChoice)->RemoveFacet(srFacet);
       },
       [](Plant& iPlant, Choice& ioChoice) { iPlant.Facet(ioChoice); }},
      {"CatalogueItemProperties",
       [](Plant& iPlant, Choice& ioChoice) {
         return Made([&] {
           iPlant.CatalogueItem(ioChoice)->SetProperties(ioChoice.Now(2),
                                                         ioChoice.One<ZORUnicodeString>(0, {"Valve", "Drain", ""}));
         });
       },
       [](Plant& iPlant, Choice& ioChoice) { iPlant.CatalogueItem(ioChoice); }},
      {"CatalogueRelatedItem",
       [](Plant& iPlant, Choice& ioChoice) {
         return As<ZORIYraFluidicItem>(iPlant.CatalogueItem(ioChoice))->AddRelatedItem(iPlant.CatalogueItem(ioChoice));
       },
       [](Plant& iPlant, Choice& ioChoice) { iPlant.CatalogueItem(ioChoice); }},
      {"CurrentToolChosen",
       [](Plant& iPlant, Choice&) {
         ZORFeature& part = iPlant.ValvePart();
         return Made([&] { ZOROmxQIPtr<ZORIPrtManagement>(&part)->SetCurrentFeature(part.Children().back()); });
       },
       [](Plant& iPlant, Choice&) { iPlant.NewSetInValvePart(); }},
      {"CatalogueParentItem",
       [](Plant& iPlant, Choice& ioChoice) {
         return As<ZORIYraFluidicItem>(iPlant.CatalogueItem(ioChoice))->AddParentItem(iPlant.CatalogueItem(ioChoice));
       },
       [](Plant& iPlant, Choice& ioChoice) { iPlant.CatalogueItem(ioChoice); }},
      {"PrincipalComponentSet",
       [](Plant& iPlant, Choice& ioChoice) {
         return Plant::CatalogueManager()->SetPrincipalComponent(
             ZORReference::Of(iPlant.root), ZORInstance::Of(ioChoice.One(0, {iPlant.valve, iPlant.flange, iPlant.P})));
       }},
      // A link to an item of another schematic lists that schematic's root under the plant's.
      {"LogicalRootListed",
       [](Plant& iPlant, Choice& ioChoice) {
         return Made([&] {
           Implement(ioChoice.One(0, {iPlant.valve, iPlant.flange, iPlant.bypass}),
                     Product(LogicalRoot(ioChoice.One<ZORUnicodeString>(0, {"Other", "Another"})),
                             "Piping_Logical_Part", "J"));
         });
       }},
      {"DisciplineSet",
       [](Plant& iPlant, Choice& ioChoice) {
         return ZORYraPLMServices::SetDiscipline(ioChoice.One(0, {iPlant.valve, iPlant.flange, iPlant.plain}),
                                                 ioChoice.One<ZORUnicodeString>(0, {"Piping_Spool", "Piping_Part", ""}));
       }},
      {"ExtensionAdded",
       [](Plant& iPlant, Choice& ioChoice) {
         return Found(ZORInstance::Of(ioChoice.One(0, {iPlant.valve, iPlant.flange, iPlant.P})), "an instance")
                        ->AddExtension(ioChoice.One<ZORUnicodeString>(0, {"Extra", "Other"}),
                                       ZORKnowledgeType::Find("PLMExtension"))
                    ? S_OK
                    : E_FAIL;
       }},
      {"ImportBroken",
       [](Plant& iPlant, Choice& ioChoice) {
         const std::vector<ZORContextualLink> links = ZORListLinksFrom(iPlant.valve);
         return ZORBreakLink(links.at(ioChoice.Draw(static_cast<int>(links.size()))).import);
       },
       [](Plant& iPlant, Choice& ioChoice) {
         const Occurrence spSource = ioChoice.One(0, {iPlant.flange, iPlant.tank});
         Import(Point(ContainerOf(spSource), ioChoice.Near({0, 0, 50}, 50)), spSource, iPlant.valve);
       }},
      {"MadeFromUnlinked",
       [](Plant& iPlant, Choice& ioChoice) {
         ZORListValZORBaseUnknown_var lLinks, lRawMaterials;
         ZOROmbLifeCycleRootsBag bag;
         const auto qiMadeFrom =
             As<ZORISpecMadeFrom>(ZORReference::Of(ioChoice.One(0, {iPlant.valve, iPlant.flange})));
         ZOR_TRY(qiMadeFrom->ListLinks(lLinks, lRawMaterials, bag));
         return qiMadeFrom->RemoveLink(lLinks.IsEmpty() ? nullptr : lLinks[ioChoice.Position(1, lLinks.Size())]);
       },
       [](Plant& iPlant, Choice& ioChoice) {
         Check(As<ZORISpecMadeFrom>(ZORReference::Of(iPlant.valve))
                   ->CreateLink(ZORReference::Of(ioChoice.One(0, {iPlant.flange, iPlant.tank})), nullptr, true),
               "a made-from link");
       }},
  };
  return edits;
}

} // namespace plant
