/*
 * Checks mass, volume, centre, wet area and inertia of rigid routes, and the contribution of the
 * fluid inside them, against values worked out from the section. The measures come from late types
 * that are created by name, asked for an interface and then given the product to measure, in that
 * order. Mass comes from a linear weight times a length where the product has them, otherwise from
 * the geometry and the density of its material. Attributes and results are in metres and
 * kilograms, while routes and sections are built in millimetres, so many expected values carry a
 * factor of 1000.
 */
#include "HostTest.h"
#include "PlugInCode.h"
#include "ZORBuilderFactory.h"
#include "ZORBuilderLogical.h"
#include "ZORBuilderRoutes.h"
#include "ZORFault.h"
#include "ZORIInertia.h"
#include "ZORIYraObject.h"
#include "ZORObject.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace {

/// A rigid pipe 3 m long, of 120 mm with a wall of 10 mm, in steel.
struct Inertia : HostTest {
  // The pipe member exists by the time this body runs. The size is given twice, as attributes in
  // metres and as a drawn section in millimetres, because some measures read the one and some the
  // other.
  Inertia()
  {
    builder::SetAttribute(pipe, "V_OutsideDiameter", 0.12);
    builder::SetAttribute(pipe, "V_WallThickness", 0.01);
    builder::SetAttribute(pipe, "V_Length", 3.0);
    builder::ApplyMaterial(pipe, "Steel", steelDensity);
    builder::RoundSection(pipe, 120, 10);
  }

  /// What the platform asks of the pipe's inertia type.
  ZOROmxSR<ZORIInertiaSpecialized> MeasureOf(const ZORBaseUnknown* ipProduct)
  {
    ZOROmxSR<ZORIInertiaSpecialized> srInertia;
    measureType->QueryInterface(ZORIInertiaSpecialized::ClassId(), srInertia.VoidOut());
    // A fatal assertion cannot be used in a function that returns a value, so a missing interface
    // is reported here and a null pointer goes back to the caller.
    EXPECT_TRUE(srInertia);
    if (srInertia) {
      // The setter takes a pointer to non-const, hence the cast.
      EXPECT_OK(srInertia->SetMeasuredObject(const_cast<ZORBaseUnknown*>(ipProduct)));
    }
    return srInertia;
  }

  static constexpr double steelDensity = 7850.0;
  // Cross-section of the ring times length times density: 0.785398 × (0.0144 − 0.01) × 3 × 7850,
  // about 81.38 kg. Divided by the density it gives the volume, about 0.010367 m³.
  const double ringMass = std::numbers::pi / 4.0 * (0.12 * 0.12 - 0.1 * 0.1) * 3.0 * steelDensity;
  builder::Occurrence root = builder::Root();
  builder::Occurrence pipe = builder::RigidRoute(root, "Piping_Rigid_Pipe", "Pipe", {{0, 0, 0}, {3000, 0, 0}});
  ZOROmxSR<ZORObject> measureType = ZORNew<ZORObject>("Inertia_Piping_Rigid_Pipe");
};

TEST_F(Inertia, ALinearWeightAndALengthGiveTheMass)
{
  // 2.5 kg/m over the 3 m of V_Length gives 7.5 kg. The pipe still has its steel and its section,
  // so this also shows that the linear weight goes before the 81.38 kg of the geometry.
  builder::SetAttribute(pipe, "V_Linearweight", 2.5);
  const auto srInertia = MeasureOf(pipe);
  double mass = 0.0;
  EXPECT_OK(srInertia->GetMass(&mass));
  EXPECT_DOUBLE_EQ(mass, 7.5);
  unsigned int mode = 0;
  EXPECT_OK(srInertia->GetComputationMode(0, &mode));
  // Mode 2 stands for a mass from the linear weight, mode 1 for one from the geometry.
  EXPECT_EQ(mode, 2u);
  unsigned char fromWeight = 0;
  EXPECT_OK(srInertia->GetMassMat(&mass, &fromWeight));
  EXPECT_EQ(fromWeight, 1);
}

TEST_F(Inertia, WithoutWeightTheHollowCylinderIsWeighed)
{
  const auto srInertia = MeasureOf(pipe);
  double mass = 0.0, volume = 0.0, density = 0.0;
  EXPECT_OK(srInertia->GetMass(&mass));
  EXPECT_NEAR(mass, ringMass, 1e-9);
  unsigned int mode = 0;
  EXPECT_OK(srInertia->GetComputationMode(0, &mode));
  EXPECT_EQ(mode, 1u);

  ZORMathPoint center;
  // Starts at 1 so that the 0 expected below must have been written by the call.
  unsigned char fromWeight = 1;
  EXPECT_OK(srInertia->GetMassAndProperties(0, &mass, &volume, &density, &center, &fromWeight, nullptr));
  EXPECT_NEAR(volume, ringMass / steelDensity, 1e-12);
  EXPECT_DOUBLE_EQ(density, steelDensity);
  // Half of 3 m: the centre is in metres although the route's nodes are in millimetres.
  EXPECT_NEAR(center.GetX(), 1.5, 1e-9);
  EXPECT_EQ(fromWeight, 0);
  double area = 0.0;
  EXPECT_OK(srInertia->GetWetArea(&area));
  // The outer surface alone, without the bore or the two end rings: about 1.131 m².
  EXPECT_NEAR(area, std::numbers::pi * 0.12 * 3.0, 1e-9);
}

TEST_F(Inertia, TheDesignObjectWeighsTheSweptSectionNotTheAttributes)
{
  // Attributes that the geometry does not follow yet change nothing.
  builder::SetAttribute(pipe, "V_OutsideDiameter", 0.2);
  double mass = 0.0;
  // If the new diameter counted, the mass would be about 140.6 kg instead of 81.38 kg.
  EXPECT_OK(MeasureOf(pipe)->GetMass(&mass));
  EXPECT_NEAR(mass, ringMass, 1e-9);

  // A duct of 200 × 300 mm whose wall of 1 mm grows inwards, then outwards.
  const auto spDuct = builder::RigidRoute(root, "HVAC_Rigid_Duct", "Duct", {{0, 0, 0}, {0, 2000, 0}});
  builder::ApplyMaterial(spDuct, "Steel", steelDensity);
  ZORL3gProfile profile;
  profile.SetType(ZORL3gProfileType::Rectangular);
  profile.SetFirstDim(200);
  profile.SetSecondDim(300);
  profile.SetThicknessDim(1);
  // Inwards, the profile is the outside and the hole is 2 mm less each way: 0.06 − 0.059004 =
  // 0.000996 m². Outwards, the profile is the hole: 0.061004 − 0.06 = 0.001004 m². Over 2 m that
  // makes 0.001992 and 0.002008 m³, far enough apart for the tolerance to tell them.
  for (const auto& [bInward, section] : {std::pair(true, 0.2 * 0.3 - 0.198 * 0.298), {false, 0.202 * 0.302 - 0.06}}) {
    profile.SetThicknessInward(bInward);
    builder::SketchSection(spDuct, profile);
    const auto srDuct = ZORNew<ZORObject>("Inertia_HVAC_Rigid_Duct");
    ZOROmxSR<ZORIInertiaSpecialized> srInertia;
    srDuct->QueryInterface(ZORIInertiaSpecialized::ClassId(), srInertia.VoidOut());
    ASSERT_TRUE(srInertia);
    ASSERT_OK(srInertia->SetMeasuredObject(spDuct.Get()));
    double volume = 0.0;
    EXPECT_OK(srInertia->GetVolume(&volume));
    EXPECT_NEAR(volume, section * 2.0, 1e-12) << (bInward ? "inwards" : "outwards");
  }
}

TEST_F(Inertia, AMassThatCannotBeMeasuredIsAFailure)
{
  // Built after the fixture's pipe and given neither attributes, material nor section.
  const auto spBare = builder::RigidRoute(root, "Piping_Rigid_Pipe", "Bare", {{0, 0, 0}, {1000, 0, 0}});
  const auto srInertia = MeasureOf(spBare);
  double mass = 1.0;
  // No material, so no density: the design object cannot weigh it.
  EXPECT_HR(srInertia->GetMass(&mass), E_FAIL);
  double volume = 1.0, density = 1.0;
  ZORMathPoint center;
  unsigned char fromWeight = 1;
  EXPECT_HR(srInertia->GetMassAndProperties(0, &mass, &volume, &density, &center, &fromWeight, nullptr), E_FAIL);
  unsigned int mode = 0;
  // The mode can be asked even though the mass itself fails; a null output is refused.
  EXPECT_OK(srInertia->GetComputationMode(0, &mode));
  EXPECT_HR(srInertia->GetComputationMode(0, nullptr), E_INVALIDARG);

  // Weighed by its attributes, it still has no section to give its volume.
  builder::SetAttribute(spBare, "V_Linearweight", 2.5);
  builder::SetAttribute(spBare, "V_Length", 1.0);
  // 2.5 kg/m over 1 m is enough for the mass alone. The combined call below also has to give a
  // volume, and fails as a whole.
  EXPECT_OK(srInertia->GetMass(&mass));
  EXPECT_HR(srInertia->GetMassAndProperties(0, &mass, &volume, &density, &center, &fromWeight, nullptr), E_FAIL);
}

TEST_F(Inertia, ALinearWeightWithoutAMaterialGivesTheMassAndTheGeometryTheVolumeAndCentre)
{
  const auto spBare = builder::RigidRoute(root, "Piping_Rigid_Pipe", "Bare", {{0, 0, 0}, {0, 1000, 0}});
  // This section is what the case above lacks, so the volume and the centre can now be found
  // without a material.
  builder::RoundSection(spBare, 120, 10);
  builder::SetAttribute(spBare, "V_Linearweight", 2.5);
  builder::SetAttribute(spBare, "V_Length", 1.0);
  const auto srInertia = MeasureOf(spBare);
  // None of these can be -1 as a result, so a value left unwritten shows. The density in
  // particular must be overwritten with 0.
  double mass = -1.0, volume = -1.0, density = -1.0;
  ZORMathPoint center;
  unsigned char fromWeight = 0;
  ASSERT_OK(srInertia->GetMassAndProperties(0, &mass, &volume, &density, &center, &fromWeight, nullptr));
  EXPECT_DOUBLE_EQ(mass, 2.5);
  EXPECT_EQ(fromWeight, 1);
  // This route is 1 m long, a third of the fixture's pipe with the same section.
  EXPECT_NEAR(volume, ringMass / steelDensity / 3.0, 1e-12);
  EXPECT_NEAR(center.DistanceTo({0.0, 0.5, 0.0}), 0.0, 1e-9);
  // No material gives a density.
  EXPECT_EQ(density, 0.0);

  // Without the linear weight the mass is the geometry's to weigh, and without a density it cannot.
  builder::SetAttribute(spBare, "V_Linearweight", 0.0);
  // A linear weight of 0 counts as none, so the measure falls back on the geometry, where the
  // missing density matters again.
  EXPECT_HR(srInertia->GetMassAndProperties(0, &mass, &volume, &density, &center, &fromWeight, nullptr), E_FAIL);
}

TEST_F(Inertia, NothingIsMeasuredBeforeTheObjectOrOnAPoint)
{
  ZOROmxSR<ZORIInertiaSpecialized> srInertia;
  measureType->QueryInterface(ZORIInertiaSpecialized::ClassId(), srInertia.VoidOut());
  double mass = 0.0;
  // Asking before an object is set is an invalid argument, not a mass of zero.
  EXPECT_HR(srInertia->GetMass(&mass), E_INVALIDARG);
  EXPECT_HR(srInertia->SetMeasuredObject(nullptr), E_INVALIDARG);

  // A route with a single node has no length. It is accepted and measures as zero, in contrast to
  // the bare pipe, which has a length but no density and fails.
  const auto spPoint = builder::RigidRoute(root, "Piping_Rigid_Pipe", "Dot", {{0, 0, 0}});
  EXPECT_OK(srInertia->SetMeasuredObject(spPoint.Get()));
  double volume = 1.0;
  EXPECT_OK(srInertia->GetMass(&mass));
  EXPECT_OK(srInertia->GetVolume(&volume));
  EXPECT_EQ(mass, 0.0);
  EXPECT_EQ(volume, 0.0);
  unsigned int mode = 0;
  EXPECT_OK(srInertia->GetComputationMode(0, &mode));
  EXPECT_EQ(mode, 1u);
}

/// What the design inertia object finds for a product: mass, centre, inertia about the centre and the box about its
/// axis.
struct MassProperties {
  double mass = 0.0;
  ZORMathPoint center;
  // Row by row: entry (i, j) is at 3 * i + j, in kg·m².
  std::array<double, 9> tensor{};
  ZORMathPoint low, high;
};

// Measures through the design type instead of the type named after the product, so pipes and ducts
// go the same way. A missing interface is handed to Check as a failure before the pointer is used.
// The volume is asked for because the call takes it, and is then dropped.
MassProperties DesignMeasure(const ZORBaseUnknown* ipProduct)
{
  MassProperties measured;
  const auto srDesign = ZORNew<ZORObject>("Inertia_Design");
  ZOROmxSR<ZORIInertiaSpecialized> srInertia;
  srDesign->QueryInterface(ZORIInertiaSpecialized::ClassId(), srInertia.VoidOut());
  builder::Check(srInertia ? srInertia->SetMeasuredObject(const_cast<ZORBaseUnknown*>(ipProduct)) : E_FAIL,
                 "a measure");
  double volume = 0.0;
  EXPECT_OK(srInertia->GetMass(&measured.mass));
  EXPECT_OK(srInertia->GetInertiaAndGeometry(measured.tensor.data(), &measured.center, &volume));
  EXPECT_OK(srInertia->GetBoundingBox(&measured.low, &measured.high));
  return measured;
}

/// Within a relative tolerance of the largest entry.
void ExpectTensor(const std::array<double, 9>& iActual, const std::array<double, 9>& iExpected, const char* iWhat)
{
  // The entries that should be 0 need a tolerance too, and one relative to themselves would be 0.
  // Scaling by the largest entry gives all nine the same absolute tolerance.
  double scale = 0.0;
  for (const double value : iExpected) scale = std::max(scale, std::abs(value));
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(iActual[i], iExpected[i], 1e-9 * scale) << iWhat << " entry " << i;
}

/// The diagonal tensor of a solid box of these sizes along X, Y and Z about its middle; metres, kg·m².
std::array<double, 9> SolidBox(double idDensity, double iX, double iY, double iZ)
{
  // Each moment about an axis is mass × (sum of the squares of the two other sides) / 12. The
  // products of inertia are 0 because the sides follow the axes.
  const double mass = idDensity * iX * iY * iZ;
  return {mass * (iY * iY + iZ * iZ) / 12.0, 0, 0, 0, mass * (iX * iX + iZ * iZ) / 12.0, 0, 0, 0,
          mass * (iX * iX + iY * iY) / 12.0};
}

TEST_F(Inertia, AStraightRouteWeighsAsItsHollowSectionSweptAlongIt)
{
  // The pipe along X: a hollow cylinder of radii 60 and 50 mm, 3 m long.
  const double rings = 0.06 * 0.06 + 0.05 * 0.05;
  // For a hollow cylinder about a line across its middle: m × (3 × (R² + r²) + L²) / 12, with L² =
  // 9. Here that is 81.38 × 9.0183 / 12, about 61.16 kg·m².
  const double across = ringMass * (3.0 * rings + 9.0) / 12.0;
  const MassProperties pipeMeasure = DesignMeasure(pipe);
  ExpectTensor(pipeMeasure.tensor, {ringMass * rings / 2.0, 0, 0, 0, across, 0, 0, 0, across}, "pipe");
  // Worked by hand: 81.38 kg × (60² + 50²) mm² / 2.
  EXPECT_NEAR(pipeMeasure.tensor[0], 0.248, 5e-4);
  EXPECT_NEAR(pipeMeasure.center.DistanceTo({1.5, 0, 0}), 0.0, 1.5e-9);
  // The box reaches both ends of the axis.
  EXPECT_NEAR(pipeMeasure.low.DistanceTo({0, 0, 0}), 0.0, 1e-12);
  // The corners lie on the axis itself, so the radius of 60 mm does not widen the box.
  EXPECT_NEAR(pipeMeasure.high.DistanceTo({3, 0, 0}), 0.0, 1e-12);

  // Ducts of 200 mm high and 300 mm wide with a wall of 1 mm inwards: the height stands up along a level run and
  // along X up a rising one. Each is an outer box less an inner one.
  ZORL3gProfile profile;
  profile.SetType(ZORL3gProfileType::Rectangular);
  profile.SetFirstDim(200);
  profile.SetSecondDim(300);
  profile.SetThicknessDim(1);
  profile.SetThicknessInward(true);
  // The ends are in millimetres, the box sizes in metres along X, Y and Z. The level duct runs
  // along Y, so its width of 0.3 lies along X and its height of 0.2 along Z. The inner box keeps
  // the full length, since the duct is open at both ends.
  const struct {
    ZORMathPoint end;
    std::array<double, 3> outer, inner;
    const char* what;
  } ducts[] = {{{0, 2000, 0}, {0.3, 2.0, 0.2}, {0.298, 2.0, 0.198}, "level"},
               {{0, 0, 1000}, {0.2, 0.3, 1.0}, {0.198, 0.298, 1.0}, "rising"}};
  for (const auto& duct : ducts) {
    const auto spDuct = builder::RigidRoute(root, "HVAC_Rigid_Duct", duct.what, {{0, 0, 0}, duct.end});
    builder::ApplyMaterial(spDuct, "Steel", steelDensity);
    builder::SketchSection(spDuct, profile);
    const auto outer = SolidBox(steelDensity, duct.outer[0], duct.outer[1], duct.outer[2]);
    const auto inner = SolidBox(steelDensity, duct.inner[0], duct.inner[1], duct.inner[2]);
    std::array<double, 9> expected;
    // Inertia tensors may be subtracted entry by entry here because both boxes have the same
    // middle.
    for (int i = 0; i < 9; ++i) expected[i] = outer[i] - inner[i];
    const MassProperties measured = DesignMeasure(spDuct);
    ExpectTensor(measured.tensor, expected, duct.what);
    // 0.0005 halves the end point and turns millimetres into metres: 2000 along Y becomes a centre
    // at 1 m.
    EXPECT_NEAR(measured.center.DistanceTo(ZORMathPoint() + duct.end.AsVector() * 0.0005), 0.0, 1e-12) << duct.what;
  }
}

TEST_F(Inertia, AnLShapedRouteWeighsAsTheSumOfItsSegments)
{
  // Builds a steel pipe along the given nodes and measures it, so that the whole and its two parts
  // differ in their nodes alone. The parts stand where the legs of the L are, since their centres
  // are needed in place.
  const auto make = [&](const char* iName, const ZORListValZORMathPoint& ilNodes) {
    const auto spRoute = builder::RigidRoute(root, "Piping_Rigid_Pipe", iName, ilNodes);
    builder::ApplyMaterial(spRoute, "Steel", steelDensity);
    builder::RoundSection(spRoute, 120, 10);
    return DesignMeasure(spRoute);
  };
  const MassProperties whole = make("L", {{0, 0, 0}, {3000, 0, 0}, {3000, 0, 2000}});
  const MassProperties parts[] = {make("Run", {{0, 0, 0}, {3000, 0, 0}}),
                                  make("Rise", {{3000, 0, 0}, {3000, 0, 2000}})};

  // The expected values are put together from the parts in two passes: first the common centre,
  // then the tensors about it, which cannot be shifted before that centre is known.
  MassProperties sum;
  ZORMathVector moment;
  for (const MassProperties& part : parts) {
    sum.mass += part.mass;
    moment += part.center.AsVector() * part.mass;
  }
  // The legs weigh as 3 to 2, with centres at (1.5, 0, 0) and (3, 0, 1), so the common centre is
  // (2.1, 0, 0.4).
  sum.center = ZORMathPoint() + moment / sum.mass;
  for (const MassProperties& part : parts) {
    // The parallel axis theorem moves each tensor to the common centre. For the run the offset is
    // (−0.6, 0, −0.4): its mass times 0.52 is added to the moment about Y, and its mass times
    // −0.24 to the XZ entry.
    const ZORMathVector offset = part.center - sum.center;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        sum.tensor[3 * i + j] +=
            part.tensor[3 * i + j] + part.mass * ((i == j ? offset.SquareNorm() : 0.0) - offset[i] * offset[j]);
  }
  EXPECT_NEAR(whole.mass, sum.mass, 1e-9 * sum.mass);
  EXPECT_NEAR(whole.center.DistanceTo(sum.center), 0.0, 1e-9);
  ExpectTensor(whole.tensor, sum.tensor, "L");
}

TEST_F(Inertia, TheDesignObjectGivesPrincipalMomentsOfAHollowCylinder)
{
  const auto srDesign = ZORNew<ZORObject>("Inertia_Design");
  ZOROmxSR<ZORIInertiaSpecialized> srInertia;
  srDesign->QueryInterface(ZORIInertiaSpecialized::ClassId(), srInertia.VoidOut());
  ASSERT_TRUE(srInertia);
  ASSERT_OK(srInertia->SetMeasuredObject(pipe.Get()));
  // The moments come in rising order. The second is not checked; by symmetry it equals the third,
  // and for the same reason the two axes across the pipe could point anywhere around it.
  double moments[3];
  ZORMathVector axes[3];
  EXPECT_OK(srInertia->GetPrincipalMoments(moments));
  EXPECT_OK(srInertia->GetPrincipalAxes(axes));
  const double rings = 0.06 * 0.06 + 0.05 * 0.05;
  EXPECT_NEAR(moments[0], ringMass * rings / 2.0, 1e-9);
  EXPECT_NEAR(moments[2], ringMass * (3.0 * rings + 9.0) / 12.0, 1e-9);
  // The least moment is about the pipe's own axis.
  EXPECT_NEAR(std::abs(axes[0].GetX()), 1.0, 1e-12);
}

/// The same pipe in a line of oil that fills it to 0.8.
struct FluidInertia : Inertia {
  // Fluid and filling ratio are set on the logical line, not on the pipe. The measure finds them
  // because the pipe is added to that line.
  FluidInertia()
  {
    builder::Fluid(ZORApplication::Piping, "Oil", 850.0);
    builder::SetAttribute(line, "V_Fluid", "Oil");
    builder::SetAttribute(line, "V_FillingRatio", 0.8);
    builder::AddToLine(line, pipe);
    measureType->QueryInterface(ZORIInertiaFluidicContribution::ClassId(), srFluid.VoidOut());
    builder::Check(srFluid ? srFluid->SetMeasuredObject(pipe.Get()) : E_FAIL, "the measure");
  }

  // Writes into the members mass, volume and center, so a test can preset them and see what a call
  // left alone. The inertia is required by the call and then dropped.
  HRESULT Measure()
  {
    double inertia[9];
    return srFluid->GetFluidicContribution(&mass, &volume, inertia, &center);
  }

  builder::Occurrence schematic = builder::LogicalRoot();
  builder::Occurrence line = builder::Product(schematic, "Piping_Logical_Line", "Oil line");
  ZOROmxSR<ZORIInertiaFluidicContribution> srFluid;
  double mass = 0.0, volume = 0.0;
  ZORMathPoint center;
};

TEST_F(FluidInertia, TheLinesFluidFillsTheBore)
{
  ASSERT_OK(Measure());
  // The bore is π × 0.05² × 3 = 0.0235619 m³, and 0.8 of it is filled. Times 850 kg/m³ this gives
  // the mass below.
  EXPECT_NEAR(volume, 0.0188496, 1e-7);
  EXPECT_NEAR(mass, 16.0221, 1e-4);
  EXPECT_NEAR(center.GetX(), 1.5, 1e-9);
}

// Both ends of the range, 0 and 1, are valid. Outside it the outputs must keep the -1 they were
// given.
TEST_F(FluidInertia, ARatioOutsideEmptyToFullIsRefusedAndWritesNothing)
{
  const double fullBore = std::numbers::pi * 0.05 * 0.05 * 3.0;
  const struct {
    double ratio;
    HRESULT result;
    double volume; ///< what the measure leaves in the output that starts at -1
  } cases[] = {
      {0.0, S_OK, 0.0},
      {1.0, S_OK, fullBore},
      {1.5, E_INVALIDARG, -1.0},
      {-0.5, E_INVALIDARG, -1.0},
  };
  for (const auto& measured : cases) {
    SCOPED_TRACE(measured.ratio);
    builder::SetAttribute(line, "V_FillingRatio", measured.ratio);
    mass = volume = -1.0;
    EXPECT_HR(Measure(), measured.result);
    EXPECT_NEAR(volume, measured.volume, 1e-9);
    // A negative expected volume marks a refused case, where the mass stays at -1 as well.
    // Otherwise it is the volume times the oil's 850 kg/m³.
    EXPECT_NEAR(mass, measured.volume < 0.0 ? -1.0 : measured.volume * 850.0, 1e-6);
  }
}

TEST_F(FluidInertia, AWallThatLeavesNoBoreOrAnUnknownFluidIsRefused)
{
  // Twice 0.06 is the whole outside diameter of 0.12, so the bore is exactly nothing.
  builder::SetAttribute(pipe, "V_WallThickness", 0.06);
  EXPECT_HR(Measure(), E_FAIL);
  // The wall is put back so that the next failure comes from the fluid: the fixture declares Oil
  // and no Water.
  builder::SetAttribute(pipe, "V_WallThickness", 0.01);
  builder::SetAttribute(line, "V_Fluid", "Water");
  EXPECT_HR(Measure(), E_FAIL);
  double inertia[9];
  EXPECT_HR(srFluid->GetFluidicContribution(nullptr, &volume, inertia, &center), E_INVALIDARG);
}

TEST_F(FluidInertia, AMeasureWithARefusedQueryFailsAndWritesNothingOrGivesTheSameAnswer)
{
  ASSERT_OK(Measure());
  const double cleanMass = mass, cleanVolume = volume;
  const ZORMathPoint cleanCenter = center;
  // Refuses the first query made by the plug-in, then the second, and so on. The loop ends at the
  // first pass in which the fault no longer fires, which means that the measure makes fewer
  // queries than nth.
  for (int nth = 1;; ++nth) {
    SCOPED_TRACE("refusing query " + std::to_string(nth));
    mass = volume = -1.0;
    center = ZORMathPoint(-1.0, -1.0, -1.0);
    ZORFault::RefuseQueryOfLibrary(PlugInCode(), nth);
    const HRESULT hr = Measure();
    const bool bFired = ZORFault::HasFired();
    // Disarmed before the results are compared, so that an unused refusal does not outlive its
    // pass.
    ZORFault::Disarm();
    if (!bFired) break;
    const bool bOk = SUCCEEDED(hr);
    // A refused query may be survived, but then the answer must equal the undisturbed one to the
    // last bit. A failure must leave every output at its preset value.
    EXPECT_EQ(mass, bOk ? cleanMass : -1.0) << "answered " << hr;
    EXPECT_EQ(volume, bOk ? cleanVolume : -1.0);
    EXPECT_EQ(center.DistanceTo(bOk ? cleanCenter : ZORMathPoint(-1.0, -1.0, -1.0)), 0.0);
  }
}

} // namespace
