#include "MappingFixture.h"

namespace {

using MappingScenario = MappingFixture;

// Route R ("3in") from valve V to equipment E; the design runs pump, p1, elbow, p2, valve, all "2in".
TEST_F(MappingScenario, ARouteIsFoundAlongTheDesignAndItsSizesCompared)
{
  const ZORBaseUnknown_var R = Item("Piping_Logical_Pipe", "R", {"R1", "R2"});
  builder::SetAttribute(R, "V_NominalSize", ZORUnicodeString("3in"));
  const ZORBaseUnknown_var V = Item("Piping_Logical_Part", "V", {"1", "2"});
  const ZORBaseUnknown_var E = Item("Piping_Logical_Equipment", "E", {"1"});
  Join(R, "R1", V, "1");
  Join(R, "R2", E, "1");

  const ZORBaseUnknown_var pump = Part("pump", {"Port1"});
  const ZORBaseUnknown_var p1 = Pipe("p1"), p2 = Pipe("p2"), p9 = Pipe("p9");
  const ZORBaseUnknown_var elbow = Part("elbow", {"A", "B"});
  const ZORBaseUnknown_var valve = Part("valve", {"A", "B"});
  Join(pump, "Port1", p1, "ExtremityPort1");
  Join(p1, "ExtremityPort2", elbow, "A");
  Join(elbow, "B", p2, "ExtremityPort1");
  Join(p2, "ExtremityPort2", valve, "A");
  builder::Implement(valve, V);
  builder::Implement(pump, E);
  for (const ZORBaseUnknown* pMember : {R.Get(), V.Get(), p1.Get(), elbow.Get(), p2.Get(), p9.Get()})
    builder::AddToLine(line, pMember);

  EXPECT_OK(Run({line}));
  EXPECT_TRUE(Printed("There 3 logical items and 5 physical items\n")) << output;
  EXPECT_TRUE(Printed("Identified 1 routes and 0 branches\n")) << output;
  EXPECT_EQ(Physicals(R), "p2 elbow p1");
  EXPECT_EQ(Brief(LogStatus(R)), "LPDifferentSizes/1");
  EXPECT_EQ(LogStatus(R)->GetMessage(), Message("LPDifferentSizes.OnLogical.Status", {"2", "3in"}));
  for (const ZORBaseUnknown* pPipe : {p1.Get(), p2.Get()}) {
    EXPECT_EQ(Brief(PhysStatus(pPipe)), "LPDifferentSizes/1") << Name(pPipe);
    EXPECT_EQ(PhysStatus(pPipe)->GetMessage(), Message("LPDifferentSizes.OnPhysical.Status", {"3in", "2in"}));
  }
  EXPECT_EQ(Brief(PhysStatus(elbow)), "LPMapped/0");
  EXPECT_EQ(Brief(PhysStatus(p9)), "LPNotMapped/2");
  EXPECT_EQ(PhysStatus(p9)->GetMessage(), Message("LPNotMapped.NoLogicalFound.Status"));
  EXPECT_EQ(Brief(LogStatus(V)), "LPMapped/0");

  const std::string history = LogHistory(R);
  EXPECT_OK(Run({line}));
  EXPECT_EQ(LogHistory(R), history) << "a second run adds nothing to R";
  EXPECT_EQ(Physicals(R), "p2 elbow p1");
}

} // namespace
