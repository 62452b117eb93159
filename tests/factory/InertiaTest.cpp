#include "HostTest.h"
#include "ZORBuilderFactory.h"
#include "ZORBuilderLogical.h"
#include "ZORBuilderRoutes.h"
#include "ZORIInertia.h"
#include "ZORIYraObject.h"
#include "ZORObject.h"

#include <numbers>

namespace {

/// A rigid pipe 3 m long, of 120 mm with a wall of 10 mm, in steel.
struct Inertia : HostTest {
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
    EXPECT_TRUE(srInertia);
    if (srInertia) {
      EXPECT_OK(srInertia->SetMeasuredObject(const_cast<ZORBaseUnknown*>(ipProduct)));
    }
    return srInertia;
  }

  static constexpr double steelDensity = 7850.0;
  const double ringMass = std::numbers::pi / 4.0 * (0.12 * 0.12 - 0.1 * 0.1) * 3.0 * steelDensity;
  builder::Occurrence root = builder::Root();
  builder::Occurrence pipe = builder::RigidRoute(root, "Piping_Rigid_Pipe", "Pipe", {{0, 0, 0}, {3000, 0, 0}});
  ZOROmxSR<ZORObject> measureType = ZORNew<ZORObject>("Inertia_Piping_Rigid_Pipe");
};

TEST_F(Inertia, ALinearWeightAndALengthGiveTheMass)
{
  builder::SetAttribute(pipe, "V_Linearweight", 2.5);
  const auto srInertia = MeasureOf(pipe);
  double mass = 0.0;
  EXPECT_OK(srInertia->GetMass(&mass));
  EXPECT_DOUBLE_EQ(mass, 7.5);
  unsigned int mode = 0;
  EXPECT_OK(srInertia->GetComputationMode(0, &mode));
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
  unsigned char fromWeight = 1;
  EXPECT_OK(srInertia->GetMassAndProperties(0, &mass, &volume, &density, &center, &fromWeight, nullptr));
  EXPECT_NEAR(volume, ringMass / steelDensity, 1e-12);
  EXPECT_DOUBLE_EQ(density, steelDensity);
  EXPECT_NEAR(center.GetX(), 1.5, 1e-9);
  EXPECT_EQ(fromWeight, 0);
  double area = 0.0;
  EXPECT_OK(srInertia->GetWetArea(&area));
  EXPECT_NEAR(area, std::numbers::pi * 0.12 * 3.0, 1e-9);
}

TEST_F(Inertia, TheDesignObjectWeighsTheSweptSectionNotTheAttributes)
{
  // Attributes that the geometry does not follow yet change nothing.
  builder::SetAttribute(pipe, "V_OutsideDiameter", 0.2);
  double mass = 0.0;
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
  EXPECT_OK(srInertia->GetComputationMode(0, &mode));
  EXPECT_HR(srInertia->GetComputationMode(0, nullptr), E_INVALIDARG);
}

TEST_F(Inertia, NothingIsMeasuredBeforeTheObjectOrOnAPoint)
{
  ZOROmxSR<ZORIInertiaSpecialized> srInertia;
  measureType->QueryInterface(ZORIInertiaSpecialized::ClassId(), srInertia.VoidOut());
  double mass = 0.0;
  EXPECT_HR(srInertia->GetMass(&mass), E_INVALIDARG);
  EXPECT_HR(srInertia->SetMeasuredObject(nullptr), E_INVALIDARG);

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

TEST_F(Inertia, TheDesignObjectGivesPrincipalMomentsOfARod)
{
  const auto srDesign = ZORNew<ZORObject>("Inertia_Design");
  ZOROmxSR<ZORIInertiaSpecialized> srInertia;
  srDesign->QueryInterface(ZORIInertiaSpecialized::ClassId(), srInertia.VoidOut());
  ASSERT_TRUE(srInertia);
  ASSERT_OK(srInertia->SetMeasuredObject(pipe.Get()));
  double moments[3];
  EXPECT_OK(srInertia->GetPrincipalMoments(moments));
  // A thin rod about its middle: m L² / 12.
  EXPECT_NEAR(moments[2], ringMass * 9.0 / 12.0, ringMass * 9.0 / 12.0 * 1e-3);
  EXPECT_NEAR(moments[0], 0.0, 1e-9);
}

/// The same pipe in a line of oil that fills it to 0.8.
struct FluidInertia : Inertia {
  FluidInertia()
  {
    builder::Fluid(ZORApplication::Piping, "Oil", 850.0);
    builder::SetAttribute(line, "V_Fluid", "Oil");
    builder::SetAttribute(line, "V_FillingRatio", 0.8);
    builder::AddToLine(line, pipe);
    measureType->QueryInterface(ZORIInertiaFluidicContribution::ClassId(), srFluid.VoidOut());
    builder::Check(srFluid ? srFluid->SetMeasuredObject(pipe.Get()) : E_FAIL, "the measure");
  }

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
  EXPECT_NEAR(volume, 0.0188496, 1e-7);
  EXPECT_NEAR(mass, 16.0221, 1e-4);
  EXPECT_NEAR(center.GetX(), 1.5, 1e-9);
}

TEST_F(FluidInertia, AWallThatLeavesNoBoreOrAnUnknownFluidIsRefused)
{
  builder::SetAttribute(pipe, "V_WallThickness", 0.06);
  EXPECT_HR(Measure(), E_FAIL);
  builder::SetAttribute(pipe, "V_WallThickness", 0.01);
  builder::SetAttribute(line, "V_Fluid", "Water");
  EXPECT_HR(Measure(), E_FAIL);
  double inertia[9];
  EXPECT_HR(srFluid->GetFluidicContribution(nullptr, &volume, inertia, &center), E_INVALIDARG);
}

} // namespace
