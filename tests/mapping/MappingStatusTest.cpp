/*
 * Sets up small pairs of schematic and 3D design, runs the mapping over the line and compares what
 * it recorded with a string. For a case, Build creates unconnected items and parts, the case's
 * build function joins and links them, Run maps the line, and the read function turns the recorded
 * statuses into text. That order matters, because build works on what Build created and read has
 * nothing to look at before Run. The cases differ mostly in one missing or extra connection, link
 * or attribute.
 */
#include "MappingFixture.h"

#include <functional>

namespace {

/// Route R ("2in") between logical valve V and equipment E, a pump, a valve and pipes; each case wires them.
class Plant : public MappingFixture {
public:
  void Build(const ZORUnicodeString& iuBase)
  {
    base = iuBase;
    // Piping keeps the line the fixture already has; another base such as HVAC gets a line of its
    // own, here of type HVAC_Logical_Line.
    if (base != "Piping") line = builder::Product(schematic, base + "_Logical_Line", "L");
    R = Item("Route", "R", {"R1", "R2"});
    builder::SetAttribute(R, "V_NominalSize", ZORUnicodeString("2in"));
    V = Item("Part", "V", {"1", "2"});
    E = Item("Equipment", "E", {"1"});
    pump = Part("pump", {"Port1"});
    valve = Part("valve", {"A", "B"});
    p1 = Pipe("p1");
    // Only R and V go on the line. The pipe p1 stays off it unless a case adds it, hence the
    // LPPhysNotInLineID/2 expected for p1 in the first case.
    builder::AddToLine(line, R);
    builder::AddToLine(line, V);
  }

  /// R joins V and E; both are linked.
  void JoinRoute(bool ibToValve = true)
  {
    if (ibToValve) Join(R, "R1", V, "1");
    Join(R, "R2", E, "1");
    // Only E gets its link here; a case that wants V realised links a part to V itself.
    builder::Implement(pump, E);
  }

  /// pump, p1, valve.
  void Run3D(bool ibToValve = true)
  {
    Join(pump, "Port1", p1, "ExtremityPort1");
    if (ibToValve) Join(p1, "ExtremityPort2", valve, "A");
  }

  // Public, because the build and read functions of the cases are not members.
  ZORBaseUnknown_var R, V, E, pump, valve, p1;
};

struct StatusCase {
  const char* name;
  const char* base;
  std::function<void(Plant&)> build;
  std::function<std::string(Plant&)> read;
  const char* expected;
};

const StatusCase cases[] = {
    {"mapped along the design", "Piping",
     [](Plant& p) {
       p.JoinRoute();
       builder::Implement(p.valve, p.V);
       p.Run3D();
     },
     [](Plant& p) { return p.LogHistory(p.R) + " | " + p.PhysHistory(p.p1); },
     "LPMapped/0 | LPMapped/0 LPPhysNotInLineID/2"},
    {"an item without link", "Piping",
     [](Plant& p) {
       p.JoinRoute();
       // V has no link and the pipe ends open, so no 3D part can stand for V. The equal entries
       // are both expected: a history does not fold repeats.
       p.Run3D(false);
     },
     [](Plant& p) { return p.LogHistory(p.V); }, "LPNotMapped/2 LPNotMapped/2"},
    {"a route found nowhere", "Piping",
     [](Plant& p) {
       p.JoinRoute();
       // Both ends of the route are linked, but without Run3D no pipe runs between them.
       builder::Implement(p.valve, p.V);
     },
     [](Plant& p) { return p.LogHistory(p.R); }, "LPNotMapped/2"},
    {"a route open in the schematic", "Piping",
     [](Plant& p) {
       // R1 stays open while p1 does reach the valve, so the design connects more than the
       // schematic.
       p.JoinRoute(false);
       p.Run3D();
     },
     [](Plant& p) { return p.LogHistory(p.R) + " | " + p.PhysHistory(p.valve); },
     "LPMapped/0 LPLogRouteNotConnected/1 | LPShouldNotBeConnected/1 LPPhysNotInLineID/2"},
    {"a design open where the schematic connects", "Piping",
     [](Plant& p) {
       p.JoinRoute();
       builder::Implement(p.valve, p.V);
       p.Run3D(false);
     },
     [](Plant& p) { return p.PhysHistory(p.valve); }, "LPMapped/0 LPShouldBeConnected/1"},
    {"the design reaches another item", "Piping",
     [](Plant& p) {
       p.JoinRoute();
       builder::Implement(p.valve, p.V);
       // W is on the line and linked to its own part but not joined to R. The pipe runs to that
       // part instead of the valve, so V is mapped yet not what the route arrives at.
       const ZORBaseUnknown_var W = p.Item("Part", "W", {"1"});
       builder::AddToLine(p.line, W);
       const ZORBaseUnknown_var other = p.Part("other", {"A", "B"});
       builder::Implement(other, W);
       Plant::Join(p.pump, "Port1", p.p1, "ExtremityPort1");
       Plant::Join(p.p1, "ExtremityPort2", other, "A");
     },
     [](Plant& p) { return p.LogHistory(p.V) + " | " + p.PhysHistory(p.MappedTo("W")); },
     "LPMapped/0 LPLogBadPhysicalOnNavig/1 | LPMapped/0 LPPhysBadlyPlaced/2"},
    {"a route to an item that nothing realises", "Piping",
     [](Plant& p) {
       // The same plant as for the item without link; there V is read, here the route that leads
       // to it.
       p.JoinRoute();
       p.Run3D(false);
     },
     [](Plant& p) { return p.LogHistory(p.R); }, "LPMapped/0 LPLogRouteConnectedToNonMapped/1"},
    {"another size", "Piping",
     [](Plant& p) {
       p.JoinRoute();
       builder::Implement(p.valve, p.V);
       builder::SetAttribute(p.p1, "V_NominalSize", ZORUnicodeString("4in"));
       // On the line, p1 avoids the LPPhysNotInLineID entry of the first case, which leaves the
       // size, 4in against the 2in of R, as the difference to report.
       builder::AddToLine(p.line, p.p1);
       p.Run3D();
     },
     [](Plant& p) { return p.PhysStatus(p.p1)->GetMessage().Text(); },
     "The size 4in differs from the schematic size 2in."},
    {"another flow direction", "Piping",
     [](Plant& p) {
       builder::SetAttribute(builder::PortOf(p.V, "1"), "V_Direction", ZORUnicodeString("In"));
       p.JoinRoute();
       builder::Implement(p.valve, p.V);
       p.Run3D();
     },
     [](Plant& p) { return p.LogHistory(p.V) + " | " + p.PhysHistory(p.valve); },
     "LPMapped/0 LPBadOrientation/1 | LPMapped/0 LPBadOrientation/1"},
    {"flow directions that differ port by port", "Piping",
     [](Plant& p) {
       builder::SetAttribute(builder::PortOf(p.V, "1"), "V_Direction", ZORUnicodeString("In"));
       builder::SetAttribute(builder::PortOf(p.V, "2"), "V_Direction", ZORUnicodeString("Out"));
       // Out on A agrees with port 2 of V but not with port 1, the one on the route. Comparing the
       // directions of V as a whole would miss this.
       builder::SetAttribute(builder::PortOf(p.valve, "A"), "V_Direction", ZORUnicodeString("Out"));
       Plant::Join(p.V, "2", p.Item("Part", "W", {"1"}), "1");
       p.JoinRoute();
       builder::Implement(p.valve, p.V);
       p.Run3D();
     },
     [](Plant& p) { return p.PhysHistory(p.valve) + " | " + p.LogStatusMessage(p.V); },
     "LPMapped/0 LPBadOrientation/1 | The 3D port A flows Out where the schematic port 1 flows In."},
    {"an equipment port of another name", "Piping",
     [](Plant& p) {
       p.JoinRoute();
       // Renamed after JoinRoute, which still addresses the port as 1. The pump has only Port1, so
       // nothing answers to 9.
       builder::SetAttribute(builder::PortOf(p.E, "1"), "PLM_ExternalID", ZORUnicodeString("9"));
       builder::Implement(p.valve, p.V);
       p.Run3D();
     },
     [](Plant& p) { return p.PhysHistory(p.pump) + " | " + p.LogStatusMessage(p.E); },
     "LPMapped/0 LPPortNotFound/2 | No 3D port was found for the schematic port 9."},
    {"an HVAC plant", "HVAC",
     [](Plant& p) {
       p.JoinRoute();
       builder::Implement(p.valve, p.V);
       p.Run3D();
     },
     [](Plant& p) { return p.Physicals(p.R); }, "p1"},
};

// Plant already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class MappingStatus : public Plant, public testing::WithParamInterface<StatusCase> {};

TEST_P(MappingStatus, IsRecordedWhereItsPlantCallsForIt)
{
  Build(GetParam().base);
  GetParam().build(*this);
  // Not an ASSERT, so after a failed run the history is still compared and the output printed.
  EXPECT_OK(Run({line}));
  EXPECT_EQ(GetParam().read(*this), GetParam().expected) << output;
}

INSTANTIATE_TEST_SUITE_P(Plants, MappingStatus, testing::ValuesIn(cases));

} // namespace
