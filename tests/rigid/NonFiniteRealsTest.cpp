/*
 * Checks that NaN and the infinities are refused wherever a real number enters the model, and that
 * a refusal changes nothing. The fixture fills a pipe, a valve and a parameter with good values.
 * The main test is a table: a row holds one way to write a real and one way to read back what the
 * write could have touched, and a single loop feeds the bad values to the rows and compares the
 * state before and after. Two shorter tests cover materials and the directions of a port, where
 * finite vectors can be unusable too. A new way to store a real needs a new row here.
 */
#include "RigidFixture.h"
#include "ZORBuilder.h"
#include "ZORBuilderFactory.h"
#include "ZORFeature.h"
#include "ZORIFluPart.h"
#include "ZORIGSMShapes.h"
#include "ZORIKpxObject.h"
#include "ZORIL3gGeomBranch.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORIL3gGeomRoute.h"
#include "ZORIL3gGeometricServices.h"
#include "ZORIL3gSections.h"
#include "ZORIMf3DAxisSystem.h"
#include "ZORIYraBranchRoutingAlgo.h"
#include "ZORIYraObject.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORMaterial.h"
#include "ZORMaterials.h"
#include "ZORProductModel.h"
#include "ZORVisualization.h"

#include <functional>
#include <limits>
#include <sstream>

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

/// The pipe, a valve V with one port, and a real parameter: each store that takes a real holds a value to keep.
class NonFiniteReals : public RigidFixture {
protected:
  NonFiniteReals()
  {
    // The attribute is in metres and the section below in millimetres: 0.2 and 200 are the same
    // diameter, held in two places that are written separately.
    builder::SetAttribute(pipe, "V_OutsideDiameter", 0.2);
    builder::RoundSection(pipe, 200, 10);
    builder::ApplyMaterial(pipe, "Steel", 7850);
    builder::Fluid(ZORApplication::Piping, "Water", 998);
    ZORFeature* pNode = ZORFeature::Of(builder::NodeOf(pipe, 2));
    // The attribute has to exist before it can be filled. Its 0.3 is the value that the row on a
    // feature's attribute must find again.
    pNode->AddAttribute("Allowance", ZORFmKind_parameter);
    EXPECT_OK(pNode->SetContent(pNode->GetAttrKey("Allowance"), 0.3));
  }

  ZOROmxQIPtr<ZORIL3gGeomRoute> GeomRoute() const
  {
    ZORBaseUnknown_var spGeomRoute;
    EXPECT_OK(ZORIL3dRoute_var(pipe)->GetGeomRoute(spGeomRoute));
    return spGeomRoute;
  }

  static std::string Text(const auto&... iValues)
  {
    // States are compared as text, so that several values of different types make up one state. A
    // stored NaN would print as text and differ from the number before it, but a change beyond the
    // stream's six digits would not show.
    std::ostringstream text;
    ((text << iValues << ' '), ...);
    return text.str();
  }

  std::string Ports() const
  {
    ZOROmxList<ZORIFluPortRef> lPorts;
    EXPECT_OK(valveReference->ListPorts(lPorts));
    // The count of features stands beside the count of ports, so a refused port that left some of
    // its geometry behind is noticed although no port was added.
    return Text(lPorts.Size(), FeatureCountOf(valve));
  }

  static int FeatureCountOf(const ZORBaseUnknown* ipProduct)
  {
    // Counts what lies in the container of the product's part, whatever its kind, so leftovers
    // need not be known by name.
    return ZORIContainer_var(builder::ContainerOf(ipProduct))->ListMembers(ZORISpecObject::ClassName()).Size();
  }

  HRESULT CreatePort(const ZORMathPoint& iPosition, const ZORMathVector& iDirection, const ZORMathVector& iUp)
  {
    ZOROmxSR<ZORIFluPortRef> srPort;
    return valveReference->CreatePort(iPosition, iDirection, iUp, ZORIFluPortRef::Port, "n", srPort.Out());
  }

  /// A two-point port whose second point is there.
  HRESULT CreateTwoPointPort(const ZORMathPoint& iSecond)
  {
    // The position, the direction and the up vector are good and fixed here, so a refusal comes
    // from the second point.
    ZOROmxSR<ZORIFluPortRef> srPort;
    return valveReference->CreatePort({}, {1, 0, 0}, {0, 0, 1}, ZORIFluPortRef::TwoPointPort, "t", srPort.Out(),
                                      &iSecond);
  }

  /// A write of a real and what it leaves to be seen.
  struct Write {
    // Names the row in the trace when a check fails.
    const char* what;
    // Receives the bad value; the other arguments of the call it wraps are good ones.
    std::function<HRESULT(double)> write;
    // Runs before and after the write. It has to read whatever a half-finished write could change,
    // not just the value that was aimed at.
    std::function<std::string()> state;
    // A row leaves this out unless its write reports another code, as the branch offset length
    // does with E_FAIL.
    HRESULT refusal = E_INVALIDARG;
  };

  // The members from here on are initialised in the order of their declaration and build on one
  // another: the reference and the port need the valve, and the axis system needs the port.
  // Reordering them would use a member before it is made.
  builder::Occurrence valve = builder::Product(root, "Piping_Part", "V");
  ZOROmxQIPtr<ZORIFluPartReference> valveReference{ZORIPrdObject_var(valve)->GetReferenceObject()};
  ZORBaseUnknown_var valvePort =
      builder::LayoutPort(valve, "Piping_Part_Port", "p", ZORMathAxis({10, 0, 0}, {1, 0, 0}, {0, 1, 0}));
  ZORBaseUnknown_var valveAxis = builder::PublishedOf(valvePort);
  ZORIKpxParm_var real = ZORKpxGlobalFunctions::GetVolatileFactory()->CreateReal("Real", 1.5);
};

TEST_F(NonFiniteReals, EveryWriteOfARealRefusesNaNAndInfinityAndKeepsWhatItHeld)
{
  ZOROmxSR<ZORIYraPort> srBranchPort;
  ASSERT_OK(Publish(srBranchPort, "", 400));
  ZORISpecObject_var spOrigin;
  {
    ZORListValZORBaseUnknown_var lPorts, lLayoutPorts;
    ZORListValZORMathPoint lPoints;
    ASSERT_OK(Manager()->GetPorts(lPorts, lLayoutPorts, lPoints));
    ZOROmxSR<ZORISpecObject> srOrigin;
    // The origin point carries the Length parameter that the row on the branch offset length
    // reads.
    ASSERT_OK(ZORIL3dPort_var(lLayoutPorts[1])->GetPoint(srOrigin));
    spOrigin = srOrigin.Get();
  }
  const ZOROmxQIPtr<ZORIL3gGeomRoute> qiGeomRoute = GeomRoute();
  const ZOROmxQIPtr<ZORIL3gRoundSection> qiSection(qiGeomRoute);
  ASSERT_TRUE(qiSection);
  // Node 2 gets a radius of its own and node 1 has none. Reading node 2 therefore shows the node's
  // radius, and reading node 1 shows the route's.
  ASSERT_OK(qiGeomRoute->SetBendRadius(2, 50));
  ZORFeature* pNode = ZORFeature::Of(builder::NodeOf(pipe, 2));
  const auto allowance = pNode->GetAttrKey("Allowance");
  const auto bendRadius = [&](int iNode) {
    double radius = 0.0;
    EXPECT_OK(qiGeomRoute->GetBendRadius(iNode, radius));
    return Text(radius);
  };
  // Both dimensions are read together, so a refused write that spoils the other dimension is
  // noticed as well.
  const auto section = [&] {
    double diameter = 0.0, thickness = 0.0;
    EXPECT_OK(qiSection->GetOutsideDiameter(diameter));
    EXPECT_OK(qiSection->GetThickness(thickness));
    return Text(diameter, thickness);
  };
  bool bThroughAttribute = false;
  // The bad value goes in as the second dimension, behind a good first one of 40, so a check of
  // the first dimension alone would let it through.
  const auto profile = [](double iWidth) {
    ZORL3gProfile rectangle;
    rectangle.SetType(ZORL3gProfileType::Rectangular);
    rectangle.SetFirstDim(40);
    rectangle.SetSecondDim(iWidth);
    return rectangle;
  };
  // Some rows create features in the pipe's container and others in the valve's, so both are
  // counted. A refused creation may not leave even some of its features behind.
  const auto features = [&] { return Text(FeatureCount(), FeatureCountOf(valve)); };
  const ZOROmxQIPtr<ZORIL3gFactory> qiFactory(builder::ContainerOf(valve));
  ZORISpecObject_var spSet, spFirst, spSecond;
  ZORListValZORISpecObject_var lCreated;
  // Written coordinates may show in the position only after an update; without it a bad value that
  // was stored could stay hidden.
  const auto placeOf = [](const ZORBaseUnknown* ipPoint) {
    ZORISpecObject_var(ipPoint)->Update();
    return Text(builder::PositionOf(ipPoint));
  };
  const ZORISpecObject_var spNode = builder::NodeOf(pipe, 2);
  const ZOROmxQIPtr<ZORIL3gManipulateRoute> qiManipulate(qiGeomRoute);
  // This point and the directional one below are made with good values, so their rows have a place
  // and a length to keep.
  const ZORIL3gParallelPoint_var qiParallel(builder::ParallelPoint(spNode, {0, 0, 50}));
  const ZORISpecObject_var spUp(builder::Direction(builder::ContainerOf(pipe), {0, 0, 1}).Get());
  const ZORIL3gGeomDirectionalPoint_var qiDirectional(builder::DirectionalPoint(pipe, spNode, spUp, 100));
  ZOROmxSR<ZORIL3gGeometricServices> srGeometricServices;
  ASSERT_OK(ZORL3gServicesFactory::CreateZORIL3gGeometricServices(srGeometricServices));
  ZORBaseUnknown_var spAlgorithm;
  ASSERT_OK(ZORYraFluidicAlgoFactory::GetBranchRouteAlgorithm(spAlgorithm));
  const ZOROmxQIPtr<ZORIYraBranchRoutingAlgo> qiAlgorithm(spAlgorithm);
  // Gives the port three good values. The row below passes 3in and Welded along with a bad
  // diameter, and all three must stay as set here, so the diameter has to be checked before the
  // first of them is written.
  ASSERT_OK(qiAlgorithm->SetPortAttributes(valvePort, "2in", 60.3, "Flanged"));
  const auto portAttributes = [&] {
    return Text(builder::AttributeText(valvePort, "V_NominalSize"),
                builder::AttributeText(valvePort, "V_OutsideDiameter"),
                builder::AttributeText(valvePort, "V_EndStyle"));
  };

  // The rows capture the locals above by reference, so the table must not outlive this function.
  // They share one model and run in order; that works because a refused write leaves the model as
  // it was for the next row.
  const Write writes[] = {
      {"a parameter", [&](double iValue) { return real->Valuate(iValue); }, [&] { return Text(real->AsReal()); }},
      {"a parameter from a text",
       [&](double iValue) { return real->Valuate(ZORUnicodeString(std::to_string(iValue))); },
       [&] { return Text(real->AsReal()); }},
      {"an attribute of a reference",
       [&](double iValue) { return ZORIKpxObject_var(Reference(pipe))->SetValue("V_OutsideDiameter", iValue); },
       [&] { return Text(builder::AttributeText(pipe, "V_OutsideDiameter")); }},
      {"an attribute of a feature", [&](double iValue) { return pNode->SetContent(allowance, iValue); },
       [&] { return Text(pNode->GetDouble(allowance)); }},
      {"the bend radius of a node", [&](double iValue) { return qiGeomRoute->SetBendRadius(2, iValue); },
       [&] { return bendRadius(2); }},
      {"the bend radius of a route", [&](double iValue) { return qiGeomRoute->SetGlobalBendRadius(iValue); },
       [&] { return bendRadius(1); }},
      {"an outside diameter", [&](double iValue) { return qiSection->SetOutsideDiameter(iValue); }, section},
      {"a wall thickness", [&](double iValue) { return qiSection->SetThickness(iValue); }, section},
      {"a round section's diameter", [&](double iValue) { return ZORL3gSetRoundSection(qiGeomRoute, iValue, 10); },
       section},
      {"a round section's thickness", [&](double iValue) { return ZORL3gSetRoundSection(qiGeomRoute, 200, iValue); },
       section},
      {"a sketched section", [&](double iValue) { return ZORL3gSetSketchSection(qiGeomRoute, profile(iValue)); },
       section},
      {"a point's offset from another",
       [&](double iValue) {
         // The output handle is local, so a point wrongly made in one round cannot influence the
         // next call.
         ZOROmxSR<ZORISpecObject> srPoint;
         return ZORL3gCreateParallelPoint(builder::NodeOf(pipe, 2), {0, 0, iValue}, srPoint);
       },
       features},
      {"a port pair's length",
       [&](double iValue) {
         return qiFactory->CreatePortPairFromProfile(profile(20), "Pair", iValue, 0, spSet, spFirst, spSecond,
                                                     ZORApplication::Piping);
       },
       features},
      {"a port pair's rise",
       [&](double iValue) {
         return qiFactory->CreatePortPairFromProfile(profile(20), "Pair", 100, iValue, spSet, spFirst, spSecond,
                                                     ZORApplication::Piping);
       },
       features},
      {"a port pair's profile",
       [&](double iValue) {
         return qiFactory->CreatePortPairFromProfile(profile(iValue), "Pair", 100, 0, spSet, spFirst, spSecond,
                                                     ZORApplication::Piping);
       },
       features},
      {"a branch's lateral offset",
       [&](double iValue) {
         ZOROmxSR<ZORIL3gGeomBranch> srBranch;
         // A failed lookup is reported here on its own, so it is not mistaken for the refusal that
         // the row is about.
         EXPECT_OK(Manager()->GetPortGeometry(srBranchPort, srBranch));
         return ZORL3gBranchFactory::CreateLateralOffset(ZORISpecObject_var(srBranch), iValue, lCreated);
       },
       features},
      {"the position of an instance",
       [&](double iValue) {
         return ZOROmxQIPtr<ZORIMovable>(pipe)->SetPosition(ZORMathTransformation(ZORMathVector(0, iValue, 0)));
       },
       [&] { return Text(ZOROmxQIPtr<ZORIMovable>(pipe)->GetPosition().GetVector()); }},
      {"the frame of an axis system",
       [&](double iValue) {
         return ZORIMf3DAxisSystem_var(valveAxis)->SetAxis(ZORMathAxis({iValue, 0, 0}, {1, 0, 0}, {0, 1, 0}));
       },
       [&] {
         // Updated before it is read, as in placeOf, so that a bad origin stored in the axis
         // system would show.
         ZORISpecObject_var(valveAxis)->Update();
         return Text(ZORIMf3DAxisSystem_var(valveAxis)->GetAxis().GetOrigin());
       }},
      {"the density of a material",
       [&](double iValue) {
         return ZORAppliedMaterial::Apply(pipe, {"Lead", iValue});
       },
       [&] {
         // The name is read with the density: Steel with 7850 has to remain, and a row that took
         // over Lead but kept the old density would be caught.
         const auto* pMaterial = ZORAppliedMaterial::Of(pipe);
         return Text(pMaterial->name, pMaterial->density);
       }},
      {"the density of a fluid",
       [&](double iValue) { return builder::FluidTableOf(ZORApplication::Piping)->SetFluid("Water", iValue); },
       [&] { return Text(builder::FluidTableOf(ZORApplication::Piping)->GetFluidParameter("Water")->AsReal()); }},
      {"a port's position",
       [&](double iValue) {
         return CreatePort({iValue, 0, 0}, {1, 0, 0}, {0, 0, 1});
       },
       [&] { return Ports(); }},
      {"a port's direction",
       [&](double iValue) {
         // The first component alone would make a good direction, so the check has to cover the
         // others too.
         return CreatePort({}, {1, iValue, 0}, {0, 0, 1});
       },
       [&] { return Ports(); }},
      {"a port's up vector",
       [&](double iValue) {
         return CreatePort({}, {1, 0, 0}, {0, 0, iValue});
       },
       [&] { return Ports(); }},
      {"a two-point port's second point",
       [&](double iValue) {
         return CreateTwoPointPort({100, iValue, 0});
       },
       [&] { return Ports(); }},
      // The node stands at 1000, 0, 0: the good coordinates move it, so that a write of them ahead of the bad one
      // would show.
      {"a route's point moved",
       [&](double iValue) {
         return qiManipulate->MovePoint(2, {1200, 300, iValue});
       },
       [&] { return placeOf(spNode); }},
      {"a point's coordinates, one of them bad",
       [&](double iValue) {
         return ZORIGSMPointCoord_var(spNode)->SetCoordinates({1300, iValue, 0});
       },
       [&] { return placeOf(spNode); }},
      {"a parallel point's place",
       [&](double iValue) {
         const double place[3] = {iValue, 0, 50};
         return qiParallel->SetCoordinates(place);
       },
       [&] { return placeOf(qiParallel); }},
      {"a directional point's length", [&](double iValue) { return qiDirectional->SetLength(iValue); },
       [&] {
         // Read from the point itself and not from its position, so it does not depend on an
         // update.
         double length = 0.0;
         EXPECT_OK(qiDirectional->GetLength(length));
         return Text(length);
       }},
      {"a new directional point's length",
       [&](double iValue) {
         ZOROmxSR<ZORISpecObject> srPoint;
         return srGeometricServices->CreateDirectionalPoint(ZORISpecObject_var(qiGeomRoute), spNode, spUp, iValue,
                                                            srPoint, false, 1);
       },
       features},
      {"a plane made by the factory",
       [&](double iValue) {
         // The factory hands back a feature or nothing and no HRESULT, so nothing is turned into
         // the refusal that the loop expects.
         return ZORIGSMFactory_var(builder::ContainerOf(valve))->CreatePlane(ZORMathPlane({0, iValue, 0}, {0, 0, 1}))
                    ? S_OK
                    : E_INVALIDARG;
       },
       features},
      {"an axis system made by the factory",
       [&](double iValue) {
         const ZOROmxQIPtr<ZORIMf3DAxisSystemFactory> qiAxes(builder::ContainerOf(valve));
         // A null result is mapped to the refusal in the same way as for the plane.
         return qiAxes->CreateAxisSystem(ZORMathAxis({0, 0, iValue}, {1, 0, 0}, {0, 1, 0})) ? S_OK : E_INVALIDARG;
       },
       features},
      {"the outside diameter that the branch routing algorithm gives a port",
       [&](double iValue) { return qiAlgorithm->SetPortAttributes(valvePort, "3in", iValue, "Welded"); },
       portAttributes},
      {"a branch port's length along its route",
       [&](double iValue) {
         ZOROmxSR<ZORIYraPort> srPort;
         // The port is unnamed, so a name in use cannot be the cause of the refusal. The count
         // shows that no geometry was made before the length was checked.
         return Publish(srPort, "", iValue);
       },
       [&] { return Text(FeatureCount()); }},
      {"a branch offset length",
       [&](double iValue) { return Manager()->SetBranchOffsetLength(srBranchPort, iValue, bThroughAttribute); },
       [&] { return Text(builder::ParameterOf(spOrigin, "Length")->AsReal(), FeatureCount()); }, E_FAIL},
      {"a node of a shape's mesh",
       [&](double iValue) {
         ZORTriangleMesh mesh = ZORTriangleMesh::Box({0, 0, 0}, {50, 80, 50});
         // One node of an otherwise good box is spoilt, and not the first one, so the check has to
         // go through the nodes.
         mesh.nodes[5] = ZORMathPoint(50, iValue, 50);
         return ZORAddShapeMesh(valve, std::move(mesh));
       },
       [&] { return Describe(); }},
  };

  // The values need separate rounds. NaN fails every ordered comparison, so a test such as value <
  // 0 lets it pass; plus infinity passes that test as well, and minus infinity is caught by it.
  for (const Write& write : writes)
    for (const double bad : {nan, inf, -inf}) {
      SCOPED_TRACE(Text(write.what, bad));
      // Taken anew for each value, so a change that one round lets through is not reported again
      // by the next.
      const std::string before = write.state();
      EXPECT_HR(write.write(bad), write.refusal);
      EXPECT_EQ(write.state(), before);
    }
}

TEST_F(NonFiniteReals, AMaterialWithAPropertyThatIsNotFiniteIsNotMade)
{
  // The finite density shows that the refusals below come from the value and not from the
  // properties left out. The last line then spoils a different property, so checking the density
  // alone is not enough.
  EXPECT_TRUE(ZORMatAppliedAccess::CreateMaterial("Steel", ZORSimulationMaterial{.density = 7850}));
  EXPECT_FALSE(ZORMatAppliedAccess::CreateMaterial("Steel", ZORSimulationMaterial{.density = nan}));
  EXPECT_FALSE(ZORMatAppliedAccess::CreateMaterial("Steel", ZORSimulationMaterial{.youngModulus = inf}));
}

TEST_F(NonFiniteReals, APortNeedsADirectionAndAnUpVectorAcrossIt)
{
  // In these rows the cross product of direction and up vector is zero, as for (1, 0, 0) with (2,
  // 0, 0) or (0, 1, 1) with (0, -1, -1), so the pair spans no plane and gives no frame for a port.
  const struct {
    const char* what;
    ZORMathVector direction, up;
  } refused[] = {
      {"no direction", {0, 0, 0}, {0, 0, 1}},
      {"no up vector", {1, 0, 0}, {0, 0, 0}},
      {"an up vector along the direction", {1, 0, 0}, {2, 0, 0}},
      {"an up vector against the direction", {0, 1, 1}, {0, -1, -1}},
  };
  const std::string before = Ports();
  for (const auto& port : refused) {
    SCOPED_TRACE(port.what);
    EXPECT_HR(CreatePort({}, port.direction, port.up), E_INVALIDARG);
    // The numbers are finite here, so the refusal comes from the geometry, and it must leave no
    // port or feature behind either.
    EXPECT_EQ(Ports(), before);
  }
  // The dot product is 0 * 1 + 1 * 0 + 1 * 0 = 0, so the up vector stands across the direction.
  // The direction is as long as the root of 2, so unit length is not required.
  EXPECT_OK(CreatePort({}, {0, 1, 1}, {1, 0, 0}));
  // Shows that the state does change when a port is made; otherwise the equal states above would
  // prove nothing.
  EXPECT_NE(Ports(), before);
}

} // namespace
