/*
 * Runs a table of named edits, one test each, and requires that undo brings back the model's
 * description from before the edit and redo the one from after it. Each test builds its own Plant,
 * lets the entry prepare it, and runs the entry's edit inside a single undo command. The
 * descriptions are then compared through an undo and a redo, first on the live model and then with
 * a reload before each replay. Plant supplies the objects to edit, with helpers that find or make
 * what several entries need.
 */
#include "HostTest.h"
#include "ModelDifference.h"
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
#include "ZORIFluPart.h"
#include "ZORIFluPortRef.h"
#include "ZORIFluRouteInstance.h"
#include "ZORIL3dInsulatedRoute.h"
#include "ZORIL3dPort.h"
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
#include "ZORMaterials.h"
#include "ZORObject.h"
#include "ZORProductModel.h"
#include "ZORSwitches.h"
#include "ZORUndo.h"
#include "ZORVisualization.h"
#include "ZORYraCnxServices.h"
#include "ZORYraPLMServices.h"

#include <functional>

namespace {

using namespace builder;

/// The schematic and the assembly of a plant: line L and item I; the root.
struct Places {
  // Held in a base that Plant lists before PipeToSplit, so the root, the line and the item exist
  // by the time they are passed to that second base. The schematic comes before the two products
  // placed in it.
  Occurrence schematic = LogicalRoot();
  Occurrence line = Product(schematic, "Piping_Logical_Line", "L");
  Occurrence item = Product(schematic, "Piping_Logical_Part", "I");
  Occurrence root = Root();
};

/// A plant that each edit below works on: the pipe to split, P, linked to item I of line L, its far end joined to pipe
/// N; a valve V with ports p and q, q joined to N's far end; and a hose H of the branch model through three points,
/// with a support on its first slice and an insulation from its start to the support's entry. The branch model's
/// switch is set before it is made.
struct Plant : Places, PipeToSplit {
  // The body runs after all the members declared further down are initialized, so the valve, the
  // branch, the hose and the support are ready here. Only the insulation has to wait for the body,
  // as it needs the support's control points.
  Plant() : PipeToSplit(root, line, item)
  {
    Connect(valve, q, N, PortOf(N, "ExtremityPort2"));
    Check(AddSupport(branch, Elements()[1], hose, support) ? S_OK : E_FAIL, "a support on the hose");
    // Read once the support is in place, because the support's entry is point 2 only from then on.
    // The insulation is updated only if it could be made.
    const ZOROmxList<ZORIEbmControlPoint> lPoints = ControlPointsOf(branch);
    insulation = ZORInsulations::Create(hose, lPoints[1], lPoints[2]);
    Check(insulation ? ZOROmxQIPtr<ZORIL3dInsulatedRoute>(hose)->UpdateInsulations() : E_FAIL, "an insulation");
  }

  // Lists the elements anew at each call, so an index in an edit refers to the hose as it is at
  // that moment, not as it was built.
  ZOROmxList<ZORIEbmRoutingElement> Elements() const
  {
    ZOROmxList<ZORIEbmRoutingElement> lElements;
    Check(ZORIFluFlexibleRouteOcc_var(hose)->GetRoutingElements(lElements), "the hose's elements");
    return lElements;
  }

  // A distance of 0 splits at the node itself, as SplitAtANode does with 2 and 0;
  // SplitInsideASegment passes 1 and 400. The new route comes back as a raw pointer, which is
  // handed to ZORAdopt; it starts as null for the case where the split sets nothing.
  HRESULT Split(int iNode, int iDistance) const
  {
    ZORIYraRoute* pNew = nullptr;
    const HRESULT hr = ZORIYraRoute_var(P)->SplitRoute(nullptr, iNode, iDistance, pNew);
    ZORAdopt(pNew);
    return hr;
  }

  /// The part of the valve's shape, whose current tool holds its ports' axes.
  ZORFeature& ValvePart() const { return ZORFeatureContainer::Of(ContainerOf(valve))->Part(); }
  // Gives the part a further child, made last, which CurrentToolChosen then finds at the back of
  // the children.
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
    // Each call makes another box. In ObstaclesSet this happens within the command, so the undo
    // has to remove the product as well as the obstacle; ObstaclesReset makes its box beforehand.
    ZOROmxList<PLMIOmbVirtualObjectDescriptor> lBoxes;
    lBoxes.Append(PLMIOmbVirtualObjectDescriptor::MakeDescriptor(Box(root, "Box", {0, 0, 0}, {10, 10, 10})));
    return lBoxes;
  }

  /// The directional point that the hose's start manages, made when there is none.
  ZOROmxSR<ZORIEbmControlPoint> DirectionalPoint() const
  {
    // Looks before it makes, so an entry can call it in its preparation to create the point and
    // again in its edit to get the same one. Control point 1 is the hose's start.
    const ZOROmxQIPtr<ZORIEbmCPManagerOfDP> qiStart(ControlPointsOf(branch)[1]);
    ZOROmxSR<ZORIEbmControlPoint> srPoint;
    if (SUCCEEDED(qiStart->GetDirectionalPoint(srPoint)) && srPoint) return srPoint;
    Check(Elements()[1]->AddDirectionalPoint(qiStart, LengthParameter(0.1)), "a directional point");
    Check(qiStart->GetDirectionalPoint(srPoint), "the directional point");
    return srPoint;
  }

  /// The catalogue item of item I, made when there is none.
  ZOROmxSR<ZORIEscItmItem> CatalogueItem() const
  {
    // Finds or makes, like DirectionalPoint: after a preparation that calls it, the same call in
    // the edit only fetches.
    const ZOROmxSR<ZORIEscItmManager> srManager = GetZORIEscItmManager();
    ZOROmxSR<ZORIEscItmItem> srItem;
    Check(srManager->GetItem(PLMIOmbVirtualObjectDescriptor::MakeDescriptor(item), srItem), "the item's entry");
    if (!srItem) Check(srManager->CreateItem(PLMIOmbVirtualObjectDescriptor::MakeDescriptor(item), srItem), "an item");
    return srItem;
  }

  /// The catalogue item's facet of valve V, attached when there is none.
  ZOROmxSR<ZORIEscItm3DFacet> ValveFacet() const
  {
    // Also makes the catalogue item when that is missing, so an entry meant to attach the facet
    // alone must prepare the item first.
    ZOROmxSR<ZORIEscItm3DFacet> srFacet;
    if (SUCCEEDED(GetZORIEscItmManager()->Get3DFacet(PLMIOmbVirtualObjectDescriptor::MakeDescriptor(valve), srFacet)))
      return srFacet;
    Check(CatalogueItem()->Attach3DFacet(PLMIOmbVirtualObjectDescriptor::MakeDescriptor(valve), srFacet), "a facet");
    return srFacet;
  }

  /// Puts the insulation's second end at a control point of the hose, from 1, at an offset, metres.
  HRESULT ReconnectSecondEnd(int iPoint, double idOffset) const
  {
    // The end to move is read from the insulation at each call. The offset is passed by address.
    ZORL3dInsulationEnd first, second;
    ZOR_TRY(insulation->GetExtremities(first, second));
    return insulation->ReconnectExtremity(second.spExtremity, ControlPointsOf(branch)[iPoint], hose, &idOffset);
  }

  // The order of these members matters: ports follow their parts, and the hose's reference gets
  // its branch before it is placed under the root.
  Occurrence valve = Product(root, "Piping_Part", "V");
  ZORBaseUnknown_var p = LayoutPort(valve, "Piping_Part_Port", "p", ZORMathAxis({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
  ZORBaseUnknown_var q = LayoutPort(valve, "Piping_Part_Port", "q", ZORMathAxis({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
  Occurrence flange = Product(root, "Piping_Part", "W");
  // Faces along -x, opposite to the valve's ports, which face along +x; PartConnect joins it to p.
  ZORBaseUnknown_var f = LayoutPort(flange, "Piping_Part_Port", "f", ZORMathAxis({0, 0, 0}, {-1, 0, 0}, {0, 1, 0}));
  ZORIPLMNavReference_var hoseReference = Reference("Piping_Flexible_Pipe", "H");
  ZOROmxSR<ZORIEbmBranch> branch = FlexibleBranch(hoseReference, {{0, 0, 2000}, {500, 0, 2000}, {1000, 0, 2000}});
  Occurrence hose = Place(root, hoseReference);
  // Stands at x = 240, between the hose's first two points at 0 and 500, which is the slice the
  // constructor puts it on.
  Occurrence support = Support(root, "Clamp", 40, ZORMathTransformation(ZORMathVector(240, 0, 2000)));
  ZOROmxSR<ZORIL3dInsulationRoute> insulation;
  // An assembly made without any of the piping types, for the edits that give it a type or a
  // representation.
  Occurrence plain = Assembly(root, "Plain");
};

/// One edit of the plant, and what is done before it.
struct Edit {
  const char* name;
  // Runs inside the undo command and must return success. The preparation runs before the first
  // description is taken, so nothing it does counts as part of the edit.
  std::function<HRESULT(const Plant&)> edit;
  std::function<void(const Plant&)> prepare = [](const Plant&) {};
};

// Adapts makers that return no result. It reports success whatever they did; that something really
// changed is shown by the test, which requires a different description afterwards.
HRESULT Made(const std::function<void()>& iMake)
{
  iMake();
  return S_OK;
}

// The plant is a parameter of each function because the table is filled before any test has built
// one. The names become parts of test names, so GoogleTest needs them unique and made of letters,
// digits and underscores.
const Edit edits[] = {
    {"RouteConnect",
     [](const Plant& iPlant) {
       // Uses the near end of P, since the far one is already joined to N.
       return ZORIFluRouteInstance_var(iPlant.P)->Connect(ZORIFluPortRef_var(PortOf(iPlant.P, "ExtremityPort1")),
                                                          iPlant.valve, ZORIFluPortRef_var(iPlant.p));
     }},
    {"PartConnect",
     [](const Plant& iPlant) {
       return ZORIFluPartInstance_var(iPlant.valve)
           ->Connect(ZORIFluPortRef_var(iPlant.p), iPlant.flange, ZORIFluPortRef_var(iPlant.f));
     }},
    {"RouteDisconnect",
     [](const Plant& iPlant) {
       // ExtremityPort2 is the end of P that the plant joins to N, so there is a connection to
       // take away.
       return ZORIFluRouteInstance_var(iPlant.P)->Disconnect(ZORIPLMNavOccurrence_var(iPlant.N),
                                                             ZORIFluPortRef_var(PortOf(iPlant.P, "ExtremityPort2")));
     }},
    {"PartDisconnect", [](const Plant& iPlant) { return ZORIFluPartInstance_var(iPlant.valve)->Disconnect(iPlant.N); }},
    {"SplitAtANode", [](const Plant& iPlant) { return iPlant.Split(2, 0); }},
    {"SplitInsideASegment", [](const Plant& iPlant) { return iPlant.Split(1, 400); }},
    {"SpoolMemberAdded",
     [](const Plant& iPlant) { return ZORIYraSpool_var(iPlant.spool)->AddMember(iPlant.valve, nullptr); }},
    {"SpoolMemberRemoved", [](const Plant& iPlant) { return ZORIYraSpool_var(iPlant.spool)->RemoveMember(iPlant.P); }},
    {"LogicalLink",
     [](const Plant& iPlant) { return ZORIYraPhysical_var(iPlant.valve)->SetLogicalObject(iPlant.item); }},
    {"LineMember",
     [](const Plant& iPlant) { return ZORIYraLogicalLine_var(iPlant.line)->AddMember(iPlant.valve, nullptr); }},
    {"Specification",
     [](const Plant& iPlant) {
       int status = 0;
       return ZORIYraPhysical_var(iPlant.P)->SetPhysicalSpecification({"PipingSpecification", "CS600", iPlant.resource},
                                                                      status);
     }},
    {"FactoryPart", [](const Plant& iPlant) { return Made([&] { FactoryProduct(iPlant.root, "Piping_Part", "F"); }); }},
    {"FactoryRoute",
     [](const Plant& iPlant) { return Made([&] { FactoryProduct(iPlant.root, "Piping_Rigid_Pipe", "R"); }); }},
    {"FactorySpool",
     [](const Plant& iPlant) { return Made([&] { FactoryProduct(iPlant.root, "Piping_Spool", "T"); }); }},
    {"RoutingElementAdded",
     [](const Plant& iPlant) {
       // The support is second in the list, which makes element 3 the hose's middle point at x =
       // 500. The new point at x = 750 thus falls between it and the end at 1000.
       ZOROmxSR<ZORIEbmRoutingElement> srAdded;
       return iPlant.branch->AddRoutingElementAfter(Plant::MathPoint({750, 100, 2000}), iPlant.Elements()[3], srAdded);
     }},
    {"RoutingElementRemoved",
     [](const Plant& iPlant) {
       ZOROmxSR<ZORIEbmRoutingElement> srRemoved = iPlant.Elements()[3];
       return iPlant.branch->RemoveRoutingElement(srRemoved);
     }},
    {"RoutingElementReplaced",
     [](const Plant& iPlant) {
       // Moves the middle point sideways, from y = 0 to y = 100. Unlike the two entries above, it
       // goes through the placed hose instead of the branch.
       ZOROmxSR<ZORIEbmRoutingElement> srReplaced = iPlant.Elements()[3];
       return ZORIFluFlexibleRouteOcc_var(iPlant.hose)
           ->ReplaceRoutingElement(srReplaced, Plant::MathPoint({500, 100, 2000}));
     }},
    {"SupportIsolated",
     [](const Plant& iPlant) {
       return ZORIFluFlexibleRouteOcc_var(iPlant.hose)->IsolateRoutingElement(iPlant.Elements()[2]);
     }},
    {"DirectionalPointAdded", [](const Plant& iPlant) { return Made([&] { iPlant.DirectionalPoint(); }); }},
    {"DirectionalPointRemoved",
     [](const Plant& iPlant) { return iPlant.Elements()[1]->RemoveDirectionalPoint(iPlant.DirectionalPoint()); },
     [](const Plant& iPlant) { iPlant.DirectionalPoint(); }},
    {"InsulationMade",
     [](const Plant& iPlant) {
       // The plant's own insulation covers points 1 to 2; this one runs from point 3 to the last,
       // so the two do not overlap.
       const ZOROmxList<ZORIEbmControlPoint> lPoints = ControlPointsOf(iPlant.branch);
       return ZORInsulations::Create(iPlant.hose, lPoints[3], lPoints[lPoints.Size()]) ? S_OK : E_FAIL;
     }},
    {"InsulationEndReconnected", [](const Plant& iPlant) { return iPlant.ReconnectSecondEnd(3, 0.01); }},
    // The offset is written alone; the update gives the insulation its new length.
    {"InsulationsUpdated",
     [](const Plant& iPlant) { return ZOROmxQIPtr<ZORIL3dInsulatedRoute>(iPlant.hose)->UpdateInsulations(); },
     [](const Plant& iPlant) { Check(iPlant.ReconnectSecondEnd(2, 0.02), "an offset"); }},
    {"ObstaclesSet", [](const Plant& iPlant) { return iPlant.BranchSet()->SetObstacles(iPlant.Boxes()); }},
    {"ObstaclesReset", [](const Plant& iPlant) { return iPlant.BranchSet()->ResetObstacles(); },
     [](const Plant& iPlant) { Check(iPlant.BranchSet()->SetObstacles(iPlant.Boxes()), "an obstacle"); }},
    {"ProductRemoved",
     [](const Plant& iPlant) {
       // The valve is taken out while it is still joined to N, so the undo is tried on a connected
       // product and not on a loose one.
       return ZORIPLMProducts_var(ZORReference::Of(iPlant.root))->RemoveProduct(ZORInstance::Of(iPlant.valve));
     }},
    {"ProductMoved",
     [](const Plant& iPlant) {
       return ZOROmxQIPtr<ZORIFluMovable>(iPlant.valve)
           ->SetPosition(ZORMathTransformation(ZORMathVector(0, 0, 100)), true);
     }},
    {"PortMade",
     [](const Plant& iPlant) {
       return Made([&] { LayoutPort(iPlant.valve, "Piping_Part_Port", "r", ZORMathAxis()); });
     }},
    {"PortRemoved",
     [](const Plant& iPlant) {
       // Nothing in the plant is connected to f, so this removes a free port.
       return ZOROmxQIPtr<PLMIPublications>(ZORReference::Of(iPlant.flange))->RemovePort(iPlant.f);
     }},
    {"SupportPlaced", [](const Plant& iPlant) { return Made([&] { Support(iPlant.root, "Hanger", 100, {}); }); }},
    {"MeshAdded",
     [](const Plant& iPlant) {
       return Made([&] { ZORAddShapeMesh(iPlant.valve, ZORTriangleMesh::Box({0, 0, 0}, {50, 80, 50})); });
     }},
    {"MadeFromLinked",
     [](const Plant& iPlant) {
       return ZOROmxQIPtr<ZORISpecMadeFrom>(ZORReference::Of(iPlant.valve))
           ->CreateLink(ZORReference::Of(iPlant.flange), nullptr, true);
     }},
    {"Typed",
     [](const Plant& iPlant) {
       // The plain assembly is used because the valve and the flange are created with a type
       // already.
       ZOROmxSR<ZORIYraAppObject> srTyped;
       return ZOROmxQIPtr<ZORIYraTypeManager>(iPlant.plain)->SetAppType(ZORApplication::Piping, srTyped.Out());
     }},
    {"EquivalentModelDeclared",
     [](const Plant& iPlant) {
       // Called as an edit in spite of its name: the test demands that the model's description
       // differs after it.
       return ZORIYraPhysReference_var(ZORReference::Of(iPlant.valve))->GetDeclaredEquivalentFactory();
     }},
    {"SimulationMaterialApplied",
     [](const Plant& iPlant) {
       // The material is created and applied within the same command, so one undo has to take back
       // both.
       return ZORMatAppliedAccess::ApplyMaterialCore(
           iPlant.valve, ZORMatAppliedAccess::CreateMaterial("Steel", ZORSimulationMaterial{.density = 7850}));
     }},
    {"FluidDensity", [](const Plant&) { return FluidTableOf(ZORApplication::Piping)->SetFluid("Water", 998); }},
    {"MaterialApplied", [](const Plant& iPlant) { return Made([&] { ApplyMaterial(iPlant.valve, "Steel", 7850); }); }},
    {"LineItemAdded",
     [](const Plant& iPlant) { return ZORIYraLogicalLine_var(iPlant.line)->AddMember(iPlant.item, nullptr); },
     [](const Plant& iPlant) {
       // The item starts as a member of the line. Without this removal the edit would add what is
       // already there and have no change to undo.
       Check(ZORIYraLogicalLine_var(iPlant.line)->RemoveMember(iPlant.item, true, nullptr), "an item out of the line");
     }},
    {"LineItemRemoved",
     [](const Plant& iPlant) { return ZORIYraLogicalLine_var(iPlant.line)->RemoveMember(iPlant.item, true, nullptr); }},
    {"ImplementLinkRemoved",
     [](const Plant& iPlant) { return ZORIYraLogicalLine_var(iPlant.line)->RemoveMember(iPlant.valve, true, nullptr); },
     [](const Plant& iPlant) { AddToLine(iPlant.line, iPlant.valve); }},
    {"AttributeWritten",
     [](const Plant& iPlant) { return Made([&] { SetAttribute(iPlant.valve, "V_description", "A gate valve"); }); }},
    {"SpoolConnectionDesignatedAgain",
     [](const Plant& iPlant) {
       // Finds the connection that makes P a member of the spool, then points its member attribute
       // at the valve.
       ZORBaseUnknown_var spMembership;
       ZOR_TRY(ZORYraTechServices::GetCnxByRole(iPlant.P, ZORGrouping::MemberRole, spMembership));
       return ZORYraCnxServices::LinkApplCnxObj(spMembership, ZORGrouping::MemberAttribute, iPlant.valve);
     }},
    {"SupportSectionsChanged",
     [](const Plant& iPlant) {
       const ZORISptSupportDefinition_var spDefinition(ZORReferenceOf(iPlant.support));
       ZOROmxSR<ZORBaseUnknown> srAxis, srEntry;
       // The axis system and the entry element of section 1 are read first and handed back
       // unchanged, so that the new definition differs in its width, now 60.
       ZOR_TRY(spDefinition->GetGeometry(1, srAxis));
       ZOR_TRY(spDefinition->GetEntryElement(1, srEntry));
       ZORSptDefineSupport(ZORReferenceOf(iPlant.support),
                           {{.axisSystem = srAxis.Get(), .width = 60, .entry = srEntry.Get()}});
       return S_OK;
     }},
    {"RepresentationAdded",
     [](const Plant& iPlant) {
       ZOROmxSR<ZORIType> srType;
       ZOR_TRY(ZORYraPLMServices::RetrieveKnowledgeType("3DShape", srType));
       const ZORIKpxParm_var spUsage = ZORKpxGlobalFunctions::GetVolatileFactory()->CreateString("V_usage", "3DShape");
       ZOROmxSR<ZORIPrdRepInstance> srRepresentation;
       return ZOROmxQIPtr<PLMIAggregatedRepresentations>(ZORReferenceOf(iPlant.plain))
           ->AddRepresentation(srType, {spUsage}, "ZORPart", srRepresentation);
     }},
    // The attributes that the new type lacks go with the old one.
    {"PrimaryTypeChanged",
     [](const Plant& iPlant) {
       // The preparation writes V_NominalSize on the reference, so there is an attribute for the
       // change of type to drop and for the undo to bring back.
       return Made([&] { ZORReference::Of(iPlant.valve)->SetPrimaryType(ZORKnowledgeType::Find("QLMReference")); });
     },
     [](const Plant& iPlant) { SetAttribute(ZORReferenceOf(iPlant.valve), "V_NominalSize", "2in"); }},
    {"FeatureMovedToAnotherSet",
     [](const Plant& iPlant) {
       // The target set is made inside the command, so the undo must both return the feature to
       // its old father and remove the set.
       return Made([&] {
         ZORFeature::Of(PublishedOf(iPlant.q))->SetFather(ZORFeature::Of(GeometricalSet(iPlant.valve, "Moved")));
       });
     }},
    {"CatalogueItemMade", [](const Plant& iPlant) { return Made([&] { iPlant.CatalogueItem(); }); }},
    {"CatalogueFacetAttached", [](const Plant& iPlant) { return Made([&] { iPlant.ValveFacet(); }); },
     [](const Plant& iPlant) { iPlant.CatalogueItem(); }},
    {"CatalogueFacetRemoved",
     [](const Plant& iPlant) { return iPlant.CatalogueItem()->RemoveFacet(iPlant.ValveFacet()); },
     [](const Plant& iPlant) { iPlant.ValveFacet(); }},
    {"CatalogueItemProperties",
     [](const Plant& iPlant) { return Made([&] { iPlant.CatalogueItem()->SetProperties(false, "Valve"); }); },
     [](const Plant& iPlant) { iPlant.CatalogueItem(); }},
    {"CatalogueRelatedItem",
     [](const Plant& iPlant) {
       // Both calls give the same item, as the preparation has already made it; the item is
       // related to itself.
       return ZORIYraFluidicItem_var(iPlant.CatalogueItem())->AddRelatedItem(iPlant.CatalogueItem());
     },
     [](const Plant& iPlant) { iPlant.CatalogueItem(); }},
    {"PrincipalComponentSet",
     [](const Plant& iPlant) {
       return GetZORIEscItmManager()->SetPrincipalComponent(ZORReference::Of(iPlant.root),
                                                            ZORInstance::Of(iPlant.valve));
     }},
    // A link to an item of another schematic lists that schematic's root under the plant's.
    {"LogicalRootListed",
     [](const Plant& iPlant) {
       // The other schematic, its part J and the link are all made in the one command, so a single
       // undo has to remove them together.
       return Made([&] { Implement(iPlant.valve, Product(LogicalRoot("Other"), "Piping_Logical_Part", "J")); });
     }},
    {"DisciplineSet",
     [](const Plant& iPlant) { return ZORYraPLMServices::SetDiscipline(iPlant.valve, "Piping_Spool"); }},
    {"ExtensionAdded",
     [](const Plant& iPlant) {
       return ZORInstance::Of(iPlant.valve)->AddExtension("Extra", ZORKnowledgeType::Find("PLMExtension")) ? S_OK
                                                                                                           : E_FAIL;
     }},
    {"ImportBroken", [](const Plant& iPlant) { return ZORBreakLink(ZORListLinksFrom(iPlant.valve).at(0).import); },
     [](const Plant& iPlant) {
       // Brings a point of the flange into the valve, which gives the valve a link to break. The
       // edit takes the first link listed from the valve.
       Import(Point(ContainerOf(iPlant.flange), {0, 0, 50}), iPlant.flange, iPlant.valve);
     }},
    {"MadeFromUnlinked",
     [](const Plant& iPlant) {
       ZORListValZORBaseUnknown_var lLinks, lRawMaterials;
       ZOROmbLifeCycleRootsBag bag;
       // RemoveLink wants the link itself, so the links are listed first and the one from the
       // preparation is taken.
       const ZOROmxQIPtr<ZORISpecMadeFrom> qiMadeFrom(ZORReference::Of(iPlant.valve));
       ZOR_TRY(qiMadeFrom->ListLinks(lLinks, lRawMaterials, bag));
       return qiMadeFrom->RemoveLink(lLinks.First());
     },
     [](const Plant& iPlant) {
       Check(ZOROmxQIPtr<ZORISpecMadeFrom>(ZORReference::Of(iPlant.valve))
                 ->CreateLink(ZORReference::Of(iPlant.flange), nullptr, true),
             "a made-from link");
     }},
    {"CurrentToolChosen",
     [](const Plant& iPlant) {
       // The last child is the set that the preparation has just added, so the choice falls on a
       // feature other than those the valve was built with.
       ZORFeature& part = iPlant.ValvePart();
       return Made([&] { ZOROmxQIPtr<ZORIPrtManagement>(&part)->SetCurrentFeature(part.Children().back()); });
     },
     [](const Plant& iPlant) { iPlant.NewSetInValvePart(); }},
};

// GoogleTest finds this overload by the type of its argument and prints the entry's name in
// messages, where it would otherwise print the bytes of the struct.
void PrintTo(const Edit& iEdit, std::ostream* opStream)
{
  *opStream << iEdit.name;
}

class UndoEveryEdit : public HostTest, public testing::WithParamInterface<Edit> {};

/// The model after an edit, after its undo and after its redo, also with a reload before each replay.
TEST_P(UndoEveryEdit, UndoGivesTheModelBeforeAndRedoTheModelAfter)
{
  ZOREscVariablesManager::SetActive("3DFluidic", "LA_3DF_NewFlexModel", true);
  const Plant plant;
  GetParam().prepare(plant);
  // Taken after the preparation and outside the command, so this is exactly the state that one
  // undo must reach.
  const std::string before = Describe();
  {
    // The inner block ends the command before the next description. Whatever the edit did is then
    // one step of the journal, which a single Undo takes back.
    const ZORUndoCommand command;
    ASSERT_OK(GetParam().edit(plant));
  }
  const std::string after = Describe();
  // An edit without effect would let the comparisons below succeed without proving anything, so it
  // ends the test here.
  ASSERT_NE(after, before) << "the edit changes the model";

  // The second round starts from the state that the first redo left, which should equal the one
  // after the edit. The loop asks nothing of the plant, whose handles date from before the reload;
  // it uses just the journal and the descriptions.
  for (const bool bReload : {false, true}) {
    SCOPED_TRACE(bReload ? "with a reload before each replay" : "without reloads");
    if (bReload) ZORSession::Reload();
    ASSERT_TRUE(ZORUndoJournal::Undo());
    const std::string undone = Describe();
    // Compared as a plain condition so that a failure prints the difference between the two
    // descriptions instead of both in full.
    EXPECT_TRUE(undone == before) << ModelDifference(before, undone);
    if (bReload) ZORSession::Reload();
    // In the second round another reload precedes this, so the redo too works on a freshly loaded
    // model.
    ASSERT_TRUE(ZORUndoJournal::Redo());
    const std::string redone = Describe();
    EXPECT_TRUE(redone == after) << ModelDifference(after, redone);
  }
}

// Makes one test for each entry of the table and names it after the entry, so a single edit can be
// picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Edits, UndoEveryEdit, testing::ValuesIn(edits),
                         [](const testing::TestParamInfo<Edit>& iInfo) { return std::string(iInfo.param.name); });

} // namespace
