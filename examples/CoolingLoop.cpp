// The steps of a small cooling loop designed with the plug-in, which registers itself on loading: what each product
// is, the bends of the pipes, the length of a hose through a clamp before, during and after an undone edit, the masses
// of the pipes with their coolant, a spool's members and how the schematic maps to the design.

#include "CoolingLoop.h"

#include "ZORBody.h"
#include "ZORBuilder.h"
#include "ZORBuilderBranchModel.h"
#include "ZORBuilderConnections.h"
#include "ZORBuilderFactory.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderLogical.h"
#include "ZORBuilderRoutes.h"
#include "ZOREbmProxy.h"
#include "ZORIAlias.h"
#include "ZORIFluFlexibleRouteOcc.h"
#include "ZORIFluFlexibleRouteReference.h"
#include "ZORIFluRigidRouteReference.h"
#include "ZORIInertia.h"
#include "ZORIL3dRoute.h"
#include "ZORIL3gGeomRoute.h"
#include "ZORIYraGroups.h"
#include "ZORIYraObject.h"
#include "ZORLogicalPhysicalMap.h"
#include "ZORObject.h"
#include "ZORSwitches.h"
#include "ZORTrace.h"
#include "ZORUndo.h"
#include "ZORWire.h"

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace cooling {

namespace {

using builder::Check;
using builder::Occurrence;

// ---- Questions asked of the library, one helper each ----

/// An interface that the object must answer.
template <class T> ZOROmxQIPtr<T> Queried(const ZORBaseUnknown* ipObject, const char* iWhat)
{
  // A missing interface becomes E_NOINTERFACE, which Check reports with iWhat, so callers can use
  // the result without testing it.
  ZOROmxQIPtr<T> qiAnswer(ipObject);
  Check(qiAnswer ? S_OK : E_NOINTERFACE, iWhat);
  return qiAnswer;
}

std::string NameOf(const ZORBaseUnknown* ipObject)
{
  const ZORIAlias_var spAlias(ipObject);
  // An object without an alias shows as a dash, which keeps its table column filled.
  return spAlias ? spAlias->GetAlias().Text() : "-";
}

void Join(const ZORBaseUnknown* ipFirst, const char* iFirstPort, const ZORBaseUnknown* ipSecond,
          const char* iSecondPort)
{
  // Ports are looked up by name within their own product, so both must exist before the products
  // are joined.
  builder::Connect(ipFirst, builder::PortOf(ipFirst, iFirstPort), ipSecond, builder::PortOf(ipSecond, iSecondPort));
}

/// The rigid route reference behind a pipe, duct or tray.
ZOROmxSR<ZORIFluRigidRouteReference> RigidOf(const ZORBaseUnknown* ipRoute)
{
  // The plug-in offers this interface to rigid route types alone, so a flexible hose would fail
  // the check below.
  ZOROmxSR<ZORIFluRigidRouteReference> srRigid = ZORApplExtensionOf<ZORIFluRigidRouteReference>(ipRoute);
  Check(srRigid ? S_OK : E_NOINTERFACE, "the rigid route reference");
  return srRigid;
}

/// A node of a rigid route where it turns: radians and millimetres.
struct Bend {
  int node;
  double angle, radius, arc;
};

std::vector<Bend> BendsOf(const ZORBaseUnknown* ipRoute)
{
  const auto srRigid = RigidOf(ipRoute);
  ZORRawColldouble lRadii, lAngles, lArcs;
  Check(srRigid->GetBendRadiusofNode(lRadii), "the bend radii");
  Check(srRigid->GetBendAngleofNode(lAngles), "the bend angles");
  Check(srRigid->GetArcLengthofNode(lArcs), "the bend arcs");
  std::vector<Bend> bends;
  // Nodes count from 1, and the size of the angle list bounds the reading of all three, so they
  // must be equally long. Nodes with a zero angle are left out. The supply pipe has four nodes and
  // turns at the two inner ones, 2 and 3.
  for (int node = 1; node <= lAngles.Size(); ++node)
    if (lAngles[node] > 0.0) bends.push_back({node, lAngles[node], lRadii[node], lArcs[node]});
  return bends;
}

/// The length of a route's curve, which its mass follows, in metres.
double LengthOf(const ZORBaseUnknown* ipRoute)
{
  // Goes from the product to its geometric route, from there to the curve, and from the curve's
  // result body to the wire that is measured. Each stage is checked before the next one uses it.
  ZORBaseUnknown_var spGeomRoute;
  ZORISpecObject_var spCurve;
  Check(Queried<ZORIL3dRoute>(ipRoute, "the route")->GetGeomRoute(spGeomRoute), "the route's geometry");
  Check(Queried<ZORIL3gGeomRoute>(spGeomRoute, "the geometric route")->GetCurve(spCurve), "the route's curve");
  const ZOROmxSR<ZORBody> srBody = Queried<ZORIGeometricalElement>(spCurve, "the curve")->ResultBody();
  Check(srBody ? S_OK : E_FAIL, "the route's curve body");
  // The wire is measured in millimetres, so 3400 becomes 3.4.
  return srBody->GetWire()->GetLength() / 1000.0;
}

/// The computed length of a hose, in millimetres, once it is up to date.
double HoseLength(ZORIFluFlexibleRouteReference* ipHose)
{
  // The length is read from the computed curve, so the update has to come first; after an edit or
  // an undo the value could otherwise be that of the earlier curve.
  Check(ipHose->Update(), "the hose's curve");
  ZOROmxSR<ZORIKpxParm> srLength;
  Check(ipHose->GetComputedLength(srLength), "the hose's length");
  // The parameter holds metres, so 1.2 is returned as 1200.
  return srLength->AsReal() * 1000.0;
}

/// A part with layout ports of these names, 100 mm apart along X.
Occurrence Part(const ZORBaseUnknown* ipFather, const char* iName, std::initializer_list<const char*> iPorts,
                const ZORMathTransformation& iPosition = {})
{
  Occurrence part = builder::Product(ipFather, "Piping_Part", iName, iPosition);
  double x = 0;
  for (const char* pPort : iPorts) {
    // The position is in the part's own axes. The valve stands at (1500, 1200, 800), which puts
    // its In port there, where the supply ends, and its Out port at (1600, 1200, 800), where the
    // return begins.
    const ZORBaseUnknown_var spPort =
        builder::LayoutPort(part, "Piping_Part_Port", pPort, ZORMathAxis({x, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    x += 100;
    builder::SetAttribute(spPort, "V_FunctionalName", ZORUnicodeString(pPort));
  }
  return part;
}

/// A logical item of the schematic with its ports.
Occurrence Item(const ZORBaseUnknown* ipSchematic, const char* iKind, const char* iName,
                std::initializer_list<const char*> iPorts)
{
  // The kind completes the type name: "Pipe" gives Piping_Logical_Pipe.
  Occurrence item = builder::Product(ipSchematic, ZORUnicodeString("Piping_Logical_") + iKind, iName);
  for (const char* pPort : iPorts)
    builder::SetAttribute(builder::LogicalPort(item, pPort, "InOut"), "PLM_ExternalID", ZORUnicodeString(pPort));
  return item;
}

/// A steel pipe of a nominal size that sweeps a ring (outside diameter and wall, millimetres). Its attributes repeat
/// the ring and give its curve's length, for the measure of the fluid.
Occurrence Pipe(const ZORBaseUnknown* ipFather, const char* iName, const ZORListValZORMathPoint& ilNodes,
                const char* iSize, double idDiameter, double idWall)
{
  Occurrence pipe = builder::RigidRoute(ipFather, "Piping_Rigid_Pipe", iName, ilNodes, 150);
  builder::SetAttribute(pipe, "V_NominalSize", ZORUnicodeString(iSize));
  // Attributes take metres where the section below takes millimetres: 60.3 is stored as 0.0603.
  builder::SetAttribute(pipe, "V_OutsideDiameter", idDiameter / 1000.0);
  builder::SetAttribute(pipe, "V_WallThickness", idWall / 1000.0);
  // Can be measured only once the route exists. The value is stored, not linked, so code that
  // moves the nodes later has to set it again.
  builder::SetAttribute(pipe, "V_Length", LengthOf(pipe));
  // For the 2in pipes, a 60.3 ring with a 3.9 wall leaves a bore of 52.5. Its area is pi x 56.4 x
  // 3.9, about 691 square millimetres, which at 7850 kg per cubic metre makes about 5.42 kg of
  // steel per metre.
  builder::RoundSection(pipe, idDiameter, idWall);
  builder::ApplyMaterial(pipe, "Steel", 7850.0);
  return pipe;
}

/// The measure the platform makes of a product of a type, over that product.
template <class Measure> ZOROmxSR<Measure> MeasureOf(const ZORBaseUnknown* ipProduct, const char* iType)
{
  // A fresh object of the measure's type is made on every call, so two measures of one pipe share
  // no state here.
  const ZOROmxSR<ZORObject> srType = ZORNew<ZORObject>(iType);
  ZOROmxSR<Measure> srMeasure;
  srType->QueryInterface(Measure::ClassId(), srMeasure.VoidOut());
  // The query's own result code is not kept: an empty pointer stands for its failure. The cast is
  // there because the measure takes a non-const product, while the callers hold const ones.
  Check(srMeasure ? srMeasure->SetMeasuredObject(const_cast<ZORBaseUnknown*>(ipProduct)) : E_NOINTERFACE, "a measure");
  return srMeasure;
}

} // namespace

// ---- The design ----

struct Loop {
  // Members are initialised in the order of their declaration. The plant and the schematic must
  // stay ahead of the products placed under them, and the hose's reference ahead of its branch and
  // its placement.
  Occurrence plant = builder::Root("Cooling loop");
  Occurrence schematic = builder::LogicalRoot("Cooling schematic");
  Occurrence line = builder::Product(schematic, "Piping_Logical_Line", "Coolant");

  // The design: pump, supply with two bends and a branch, valve, return to the cooler; a bypass to a drain.
  Occurrence pump = Part(plant, "Pump", {"Out"});
  // The corners are right angles along the axes. The straight segments measure 1400, 1200 and 800,
  // so 3400 in all before the bends cut the corners.
  Occurrence supply =
      Pipe(plant, "Supply", {{100, 0, 0}, {1500, 0, 0}, {1500, 1200, 0}, {1500, 1200, 800}}, "2in", 60.3, 3.9);
  Occurrence valve = Part(plant, "Valve", {"In", "Out"}, ZORMathTransformation(ZORMathVector(1500, 1200, 800)));
  Occurrence ret = Pipe(plant, "Return", {{1600, 1200, 800}, {3000, 1200, 800}, {3000, 0, 800}}, "2in", 60.3, 3.9);
  Occurrence cooler = Part(plant, "Cooler", {"In"}, ZORMathTransformation(ZORMathVector(3000, 0, 800)));
  // Starts at x = 600, which is where the branch port of the supply will lie: 500 along a segment
  // that begins at x = 100.
  Occurrence bypass = Pipe(plant, "Bypass", {{600, 0, 0}, {600, 600, 0}}, "1in", 33.4, 3.4);
  Occurrence drain = Part(plant, "Drain", {"In"}, ZORMathTransformation(ZORMathVector(600, 600, 0)));
  // The duct and the tray are not connected to anything; they are there for the table of products,
  // to show the other two disciplines.
  Occurrence duct = builder::RigidRoute(plant, "HVAC_Rigid_Duct", "Exhaust", {{0, 0, 2500}, {3000, 0, 2500}});
  Occurrence tray = builder::RigidRoute(plant, "Raceway_Tray", "Cables", {{0, 500, 2200}, {3000, 500, 2200}});

  ZORIPLMNavReference_var hoseReference = builder::Reference("Piping_Flexible_Pipe", "Hose");
  // The branch is drawn in the reference's own axes. Placed at (3100, 0, 800), its far end at x =
  // 1200 lies at x = 4300 in the plant.
  ZOROmxSR<ZORIEbmBranch> hoseBranch = builder::FlexibleBranch(hoseReference, {{0, 0, 0}, {1200, 0, 0}});
  Occurrence hose = builder::Place(plant, hoseReference, ZORMathTransformation(ZORMathVector(3100, 0, 800)));
  // Seen from the hose, the clamp stands at (400, 0, 100), which is off the straight line between
  // the hose's two ends.
  Occurrence clamp = builder::Support(plant, "Clamp", 100, ZORMathTransformation(ZORMathVector(3500, 0, 900)));

  Occurrence spool = builder::Product(plant, "Piping_Spool", "Spool A");

  // The schematic of the piping.
  Occurrence pumpItem = Item(schematic, "Equipment", "P-1", {"Out"});
  // The schematic cuts the supply in two at the tee, S-1 before it and S-2 after it, where the
  // design has one pipe with a branch port.
  Occurrence supplyItem = Item(schematic, "Pipe", "S-1", {"1", "2"});
  // One port serves the tee: S-1, S-2 and B-1 all join it.
  Occurrence teeItem = Item(schematic, "Branch", "T-1", {"1"});
  Occurrence feedItem = Item(schematic, "Pipe", "S-2", {"1", "2"});
  Occurrence valveItem = Item(schematic, "Part", "V-1", {"In", "Out"});
  Occurrence returnItem = Item(schematic, "Pipe", "R-1", {"1", "2"});
  Occurrence coolerItem = Item(schematic, "Equipment", "C-1", {"In"});
  Occurrence bypassItem = Item(schematic, "Pipe", "B-1", {"1", "2"});
  Occurrence drainItem = Item(schematic, "Part", "D-1", {"In"});
};

namespace {

void ConnectThePiping(Loop& loop)
{
  // The bypass leaves the supply from a branch port 500 mm along its first segment.
  ZORIFluPortRef* pBranchPort = nullptr;
  // Has to precede the joins, since one of them looks up BranchPort1 by name. Lengths are given in
  // metres here, and the direction along Y is that of the bypass.
  Check(RigidOf(loop.supply)
            ->CreateBranchPort(pBranchPort, 1, builder::LengthParameter(0.5), {0, 1, 0}, builder::LengthParameter(0.2),
                               nullptr, "BranchPort1"),
        "the branch port");
  ZORAdopt(pBranchPort); // the pipe holds it

  // Follows the flow: a pipe's first extremity joins what feeds it and its second joins what it
  // feeds.
  Join(loop.pump, "Out", loop.supply, "ExtremityPort1");
  Join(loop.supply, "ExtremityPort2", loop.valve, "In");
  Join(loop.valve, "Out", loop.ret, "ExtremityPort1");
  Join(loop.ret, "ExtremityPort2", loop.cooler, "In");
  Join(loop.supply, "BranchPort1", loop.bypass, "ExtremityPort1");
  Join(loop.bypass, "ExtremityPort2", loop.drain, "In");
}

void RouteTheHoseThroughTheClamp(Loop& loop)
{
  // The support is placed relative to an element that the branch already has, so the elements are
  // read first.
  ZOROmxList<ZORIEbmRoutingElement> lElements;
  Check(loop.hoseBranch->GetRoutingElements(lElements), "the hose's elements");
  builder::AddSupport(loop.hoseBranch, lElements[1], loop.hose, loop.clamp);
  // Brings the curve up to date with the new support, so that a failure to route through the clamp
  // shows in this step.
  Check(loop.hoseBranch->Update(), "the hose");
}

void DrawTheSchematic(Loop& loop)
{
  // Mirrors the joins of the design, except that the three pipes around the tee meet in its single
  // port.
  Join(loop.pumpItem, "Out", loop.supplyItem, "1");
  Join(loop.supplyItem, "2", loop.teeItem, "1");
  Join(loop.feedItem, "1", loop.teeItem, "1");
  Join(loop.feedItem, "2", loop.valveItem, "In");
  Join(loop.valveItem, "Out", loop.returnItem, "1");
  Join(loop.returnItem, "2", loop.coolerItem, "In");
  Join(loop.bypassItem, "1", loop.teeItem, "1");
  Join(loop.bypassItem, "2", loop.drainItem, "In");
  // The sizes are compared with those of the design pipes, which are 2in for the supply and the
  // return and 1in for the bypass. Just the 3in of R-1 differs, which gives the mapping a conflict
  // to report.
  for (const auto& [item, size] : {std::pair{loop.supplyItem.Get(), "2in"},
                                   {loop.feedItem.Get(), "2in"},
                                   {loop.returnItem.Get(), "3in"}, // the deliberate mismatch
                                   {loop.bypassItem.Get(), "1in"}})
    builder::SetAttribute(item, "V_NominalSize", ZORUnicodeString(size));

  // The fluid is made before the line refers to it, and the reference is by name, so both strings
  // must match.
  builder::Fluid(ZORApplication::Piping, "Glycol", 1070.0);
  builder::SetAttribute(loop.line, "V_Fluid", "Glycol");
  builder::SetAttribute(loop.line, "V_FillingRatio", 1.0);

  // Equipment and parts are linked to the design by hand. The pipes and the tee get no link here,
  // which leaves their matching to the mapping engine.
  builder::Implement(loop.pump, loop.pumpItem);
  builder::Implement(loop.valve, loop.valveItem);
  builder::Implement(loop.cooler, loop.coolerItem);
  builder::Implement(loop.drain, loop.drainItem);
  // The line gathers the pipes of both sides, four from the schematic and three from the design.
  // The hose is not among them.
  for (const ZORBaseUnknown* pMember : {loop.supplyItem.Get(), loop.feedItem.Get(), loop.returnItem.Get(),
                                        loop.bypassItem.Get(), loop.supply.Get(), loop.ret.Get(), loop.bypass.Get()})
    builder::AddToLine(loop.line, pMember);
}

void GatherTheSpool(Loop& loop)
{
  const ZORIYraSpool_var spSpool = Queried<ZORIYraSpool>(loop.spool, "the spool");
  // The valve lies between the two pipes, so the three members form one connected run.
  for (const ZORBaseUnknown* pMember : {loop.supply.Get(), loop.valve.Get(), loop.ret.Get()}) {
    // AddMember requires this output, but nothing here depends on it, as the members are added to
    // a new spool.
    bool bReplaced = false;
    Check(spSpool->AddMember(const_cast<ZORBaseUnknown*>(pMember), &bReplaced), "a spool member");
  }
}

// ---- The tables ----

void PrintProducts(const Loop& loop, std::ostream& oTables)
{
  oTables << ZORFormat("Products\n%-8s %-22s %-12s %s\n", "Name", "Discipline", "Application", "Base type");
  for (const ZORBaseUnknown* pProduct : {loop.pump.Get(), loop.supply.Get(), loop.valve.Get(), loop.hose.Get(),
                                         loop.clamp.Get(), loop.duct.Get(), loop.tray.Get(), loop.spool.Get()}) {
    // The interface is queried anew for each product, and one that does not answer it ends the
    // step instead of leaving a gap in the table.
    const ZORIYraObject_var spObject = Queried<ZORIYraObject>(pProduct, "the plug-in's object");
    ZORUnicodeString uDiscipline, uApplication, uBaseType;
    Check(spObject->GetDiscipline(uDiscipline), "the discipline");
    Check(spObject->GetApplication(uApplication), "the application");
    Check(spObject->GetBaseType(uBaseType), "the base type");
    // The temporary string from NameOf lives until the end of this statement, so its characters
    // stay valid while the row is formatted.
    oTables << ZORFormat("%-8s %-22s %-12s %s\n", NameOf(pProduct).c_str(), uDiscipline.ConvertToChar(),
                         uApplication.ConvertToChar(), uBaseType.ConvertToChar());
  }
}

void PrintBends(const Loop& loop, std::ostream& oTables)
{
  oTables << ZORFormat("\nBends\n%-8s %-5s %11s %12s %10s\n", "Route", "Node", "Angle (deg)", "Radius (mm)",
                       "Arc (mm)");
  // The bypass is left out because its two nodes leave no corner. Angles come in radians and are
  // converted for printing: 1.5708 shows as 90.0.
  for (const ZORBaseUnknown* pRoute : {loop.supply.Get(), loop.ret.Get()})
    for (const Bend& bend : BendsOf(pRoute))
      oTables << ZORFormat("%-8s %-5d %11.1f %12.1f %10.1f\n", NameOf(pRoute).c_str(), bend.node,
                           bend.angle * 180.0 / ZORPI, bend.radius, bend.arc);
}

void EditTheHoseAndUndo(Loop& loop, std::ostream& oTables)
{
  // The edit is made on the reference, not on the placed occurrence, so it works in the
  // reference's own axes and would show in any other placement of it.
  ZOROmxSR<ZORIFluFlexibleRouteReference> srHose;
  Check(Queried<ZORIFluFlexibleRouteOcc>(loop.hose, "the hose")->GetFlexibleRouteReference(srHose),
        "the hose's reference");
  oTables << ZORFormat("\nHose through the clamp\n%-22s %12s\n", "State", "Length (mm)");
  // Taken before the edit, as the value that the undo has to bring back.
  const double routed = HoseLength(srHose);
  oTables << ZORFormat("%-22s %12.1f\n", "as routed", routed);

  ZOROmxList<ZORIEbmRoutingElement> lElements;
  Check(srHose->GetRoutingElements(lElements), "the hose's elements");
  {
    // A failed edit is taken back as a whole before it is reported.
    ZORUndoCommand command;
    ZOROmxSR<ZORIEbmRoutingElement> srAdded;
    // Inserted ahead of the last element, so the hose keeps its end. The point at x = 800 lies
    // between the clamp at 400 and that end at 1200, and pulls the curve 400 sideways.
    const HRESULT hr = srHose->AddRoutingElementBefore(ZOREbmNewProxy<ZOREbmProxyREMathPoint>({800, 400, 0}),
                                                       lElements.Last(), srAdded);
    // Must come before Check, which throws and would leave the block with the command not
    // cancelled.
    if (FAILED(hr)) command.Cancel();
    Check(hr, "a point on the hose");
  }
  oTables << ZORFormat("%-22s %12.1f\n", "through a new point", HoseLength(srHose));
  // The command ended with the block above, so the edit is complete by now and can be undone as
  // one unit.
  Check(ZORUndoJournal::Undo() ? S_OK : E_FAIL, "the undo");
  const double restored = HoseLength(srHose);
  oTables << ZORFormat("%-22s %12.1f\n", "after undo", restored);
  // Compared without a tolerance: the undo restores the same inputs, and the same computation must
  // give the same number. The row is printed first, so a difference can be seen in the table.
  Check(restored == routed ? S_OK : E_FAIL, "the hose as it was routed");
}

void PrintMasses(const Loop& loop, std::ostream& oTables)
{
  oTables << ZORFormat("\nMasses with the coolant\n%-8s %10s %10s %10s %10s\n", "Pipe", "Length (m)", "Steel (kg)",
                       "Fluid (kg)", "Total (kg)");
  for (const ZORBaseUnknown* pPipe : {loop.supply.Get(), loop.ret.Get()}) {
    // The fluid's volume and inertia and the centre are filled because the call asks for them; the
    // table uses the masses alone.
    double steel = 0.0, fluid = 0.0, volume = 0.0, inertia[9];
    ZORMathPoint center;
    // Steel and fluid are two interfaces of the same measure type, so the type name must stay the
    // same in both calls.
    Check(MeasureOf<ZORIInertiaSpecialized>(pPipe, "Inertia_Piping_Rigid_Pipe")->GetMass(&steel), "a pipe's mass");
    Check(MeasureOf<ZORIInertiaFluidicContribution>(pPipe, "Inertia_Piping_Rigid_Pipe")
              ->GetFluidicContribution(&fluid, &volume, inertia, &center),
          "a pipe's coolant");
    oTables << ZORFormat("%-8s %10.3f %10.2f %10.2f %10.2f\n", NameOf(pPipe).c_str(), LengthOf(pPipe), steel, fluid,
                         steel + fluid);
  }
}

void PrintSpool(const Loop& loop, std::ostream& oTables)
{
  constexpr int byConnection = 2;
  ZORListValZORBaseUnknown_var lMembers;
  // Needs GatherTheSpool to have run; otherwise no members have been added to list.
  Check(Queried<ZORIYraSpool>(loop.spool, "the spool")->ListMembers(byConnection, lMembers), "the spool's members");
  oTables << "\n" << NameOf(loop.spool) << ":";
  for (const ZORBaseUnknown_var& spMember : lMembers) oTables << " " << NameOf(spMember);
  oTables << "\n";
}

/// The latest status the mapping gave an object of the schematic or of the design.
ZOROmxSR<ZORIYraLPMappingStatus> StatusOf(ZORIYraLogicalPhysicalMap* ipMap, const ZORBaseUnknown* ipObject,
                                          bool ibLogical)
{
  ZORUnicodeString uIdentifier;
  ZOROmxSR<ZORIYraLPMappingStatus> srStatus;
  // Statuses are kept by identifier, so the object is first turned into one. Each side has its own
  // pair of calls, and ibLogical must tell which side the object belongs to.
  if (ibLogical) {
    Check(ipMap->GetLogObjectIdentifier(ipObject, uIdentifier), "a schematic identifier");
    Check(ipMap->GetLogStatus(uIdentifier, srStatus), "a schematic status");
  } else {
    Check(ipMap->GetPhysObjectIdentifier(ipObject, uIdentifier), "a design identifier");
    Check(ipMap->GetPhysStatus(uIdentifier, srStatus), "a design status");
  }
  return srStatus;
}

void MapAndPrintStatuses(const Loop& loop, std::ostream& oTables)
{
  ZOROmxSR<ZORIYraLogicalPhysicalMap> srMap;
  Check(ZORInstantiateComponent("ZORPiping_LP", srMap), "the mapping engine");
  ZORListValZORBaseUnknown_var lLines;
  lLines.Append(loop.line.Get());
  // The statuses below are read from this computed map, so it comes first. The line brings in the
  // schematic side, and the plant is the design to map it to.
  Check(srMap->AddToComputedMap(lLines, loop.plant), "the mapping");

  oTables << ZORFormat("\nMapping of the schematic\n%-8s %-18s %s\n", "Object", "Status", "Message");
  // Captures the map and the stream by reference, which holds because it is called only within
  // this function.
  const auto print = [&](std::initializer_list<const ZORBaseUnknown*> iObjects, bool ibLogical) {
    for (const ZORBaseUnknown* pObject : iObjects) {
      const ZOROmxSR<ZORIYraLPMappingStatus> srStatus = StatusOf(srMap, pObject, ibLogical);
      oTables << ZORFormat("%-8s %-18s %s\n", NameOf(pObject).c_str(), srStatus->GetStatusName().ConvertToChar(),
                           srStatus->GetMessage().ConvertToChar());
    }
  };
  print({loop.pumpItem, loop.supplyItem, loop.teeItem, loop.feedItem, loop.valveItem, loop.returnItem, loop.coolerItem,
         loop.bypassItem, loop.drainItem},
        true);
  // The hose, clamp, duct, tray and spool are left out, as the schematic has no items for them.
  print({loop.pump, loop.supply, loop.valve, loop.ret, loop.cooler, loop.bypass, loop.drain}, false);
}

// ---- The steps ----

/// The loop, once the first step has designed it.
Loop& Designed(Walkthrough& ioWalk)
{
  // Lets a caller pick steps freely: one that runs too early gets this error instead of a null
  // loop.
  if (!ioWalk.loop) throw std::logic_error("The loop is not designed yet");
  return *ioWalk.loop;
}

void DesignTheLoop(Walkthrough& ioWalk)
{
  // The newer flexible model, and the mapping's navigation through the design.
  ZOREscVariablesManager::SetActive(ZORFluidicDomain, "LA_3DF_NewFlexModel", true);
  // Both switches are set before the loop is built, because its construction already creates the
  // flexible hose. Nothing here sets them back afterwards.
  ZOREscVariablesManager::SetActive(ZORFluidicDomain, "LA_3DF_NavPerformance_NA", true);
  // If building a product throws, the assignment does not happen, and in a new walkthrough the
  // later steps still find no loop.
  ioWalk.loop = std::make_unique<Loop>();
}

// The order matters beyond the first entry: the hose is routed through the clamp before it is
// edited, the spool is gathered before it is printed, and the piping and schematic are joined
// before the mapping. The lambdas capture nothing, which lets them convert to the plain function
// pointer in Step.
constexpr Step steps[] = {
    {"DesignTheLoop", DesignTheLoop},
    {"ConnectThePiping", [](Walkthrough& io) { ConnectThePiping(Designed(io)); }},
    {"RouteTheHoseThroughTheClamp", [](Walkthrough& io) { RouteTheHoseThroughTheClamp(Designed(io)); }},
    {"DrawTheSchematic", [](Walkthrough& io) { DrawTheSchematic(Designed(io)); }},
    {"GatherTheSpool", [](Walkthrough& io) { GatherTheSpool(Designed(io)); }},
    {"PrintProducts", [](Walkthrough& io) { PrintProducts(Designed(io), io.tables); }},
    {"PrintBends", [](Walkthrough& io) { PrintBends(Designed(io), io.tables); }},
    {"EditTheHoseAndUndo", [](Walkthrough& io) { EditTheHoseAndUndo(Designed(io), io.tables); }},
    {"PrintMasses", [](Walkthrough& io) { PrintMasses(Designed(io), io.tables); }},
    {"PrintSpool", [](Walkthrough& io) { PrintSpool(Designed(io), io.tables); }},
    {"MapAndPrintStatuses", [](Walkthrough& io) { MapAndPrintStatuses(Designed(io), io.tables); }},
};

} // namespace

Walkthrough::Walkthrough(std::ostream& oTables) : tables(oTables) {}

// Defined here and not in the header, because deleting the loop needs the full definition of Loop,
// which the header only declares.
Walkthrough::~Walkthrough() = default;

std::span<const Step> Steps()
{
  // The span views a static array, so it stays valid for the whole run of the program.
  return steps;
}

void RunAll(std::ostream& oTables)
{
  Walkthrough walk(oTables);
  // An exception from a step ends the run, and the tables written before it remain in the stream.
  for (const Step& step : Steps()) step.run(walk);
}

} // namespace cooling
