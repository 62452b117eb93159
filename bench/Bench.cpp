// Times the product on models from the builder, each operation on a small and a large model, and ends with one line
// per row: `ratio NAME VALUE`, the large model's time over the small one's (or, for `query`, over its reference
// operation). Models are built once, outside the timed loops; traces and output are discarded.

#include "ZORBuilder.h"
#include "ZORBuilderBranchModel.h"
#include "ZORBuilderConnections.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderLogical.h"
#include "ZORBuilderRoutes.h"
#include "ZOREbmProxy.h"
#include "ZORIAlias.h"
#include "ZORIFluFlexibleRouteOcc.h"
#include "ZORIFluFlexibleRouteReference.h"
#include "ZORIFluPortRef.h"
#include "ZORIFluRigidRouteReference.h"
#include "ZORIFluRouteSegment.h"
#include "ZORIYraConnectable.h"
#include "ZORIYraGroups.h"
#include "ZORIYraObject.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORLogicalPhysicalMap.h"
#include "ZORObject.h"
#include "ZORSession.h"
#include "ZORSwitches.h"
#include "ZORTrace.h"
#include "ZORYraPLMServices.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

/// Sends the current session's traces and output nowhere: empty sinks, so that they are not even written out.
void DiscardTraces()
{
  ZORESCTraceServices::SetTraceSink(nullptr);
  ZORESCTraceServices::SetOutputSink(nullptr);
}

/// The time of one iteration of each benchmark run, nanoseconds, by name.
std::map<std::string, double> timings;

/// Prints as the console does, and keeps each run's time, or the median of its repetitions.
class Recorder : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& ilRuns) override
  {
    for (const Run& run : ilRuns)
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
        timings[run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args)] =
            run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(ilRuns);
  }
};

/// A straight run of points along X, 10 mm apart.
ZORListValZORMathPoint Run(int iCount)
{
  ZORListValZORMathPoint lPoints;
  for (int i = 0; i < iCount; ++i) lPoints.Append(ZORMathPoint(10.0 * i, 0.0, 0.0));
  return lPoints;
}

/// A piping line of a number of items in one unit: pipes and valves in turn, each joined to the next, and a spool
/// of the first 50 valves. Each pipe is a route of its own; the valves share one reference.
struct Plant {
  explicit Plant(int iItems)
  {
    const builder::Occurrence firstPipe =
        builder::RigidRoute(unit, "Piping_Rigid_Pipe", "Pipe", {{0, 0, 0}, {1000, 0, 0}});
    const ZORIPLMNavReference_var spValve = builder::Reference("Piping_Part", "Valve");
    const ZORBaseUnknown_var spValveIn =
        builder::LayoutPort(spValve, "Piping_Part_Port", "In", ZORMathAxis({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    const ZORBaseUnknown_var spValveOut =
        builder::LayoutPort(spValve, "Piping_Part_Port", "Out", ZORMathAxis({200, 0, 0}, {1, 0, 0}, {0, 1, 0}));

    const ZORIYraSpool_var spSpool(spool);
    builder::Occurrence previousValve;
    for (int i = 0; i < iItems / 2; ++i) {
      const builder::Occurrence pipe =
          i == 0 ? firstPipe : builder::RigidRoute(unit, "Piping_Rigid_Pipe", "Pipe", {{0, 0, 0}, {1000, 0, 0}});
      const builder::Occurrence valve = builder::Place(unit, spValve);
      if (previousValve) builder::Connect(previousValve, spValveOut, pipe, builder::PortOf(pipe, "ExtremityPort1"));
      builder::Connect(pipe, builder::PortOf(pipe, "ExtremityPort2"), valve, spValveIn);
      if (i < spoolSize) builder::Check(spSpool->AddMember(valve, nullptr), "a spool member");
      if (i == iItems / 4) middlePipe = pipe;
      previousValve = valve;
    }
  }

  static constexpr int spoolSize = 50;
  builder::Occurrence root = builder::Root("Plant");
  builder::Occurrence unit = builder::Assembly(root, "Unit");
  builder::Occurrence spool = builder::Product(unit, "Piping_Spool", "Spool");
  builder::Occurrence middlePipe;
};

/// The plants, built on first use and kept for the whole run.
std::map<int, std::unique_ptr<Plant>> plants;

Plant& PlantOf(int iItems)
{
  std::unique_ptr<Plant>& pPlant = plants[iItems];
  if (!pPlant) pPlant = std::make_unique<Plant>(iItems);
  return *pPlant;
}

/// The product's extension of a valve, and a cross cast between two interfaces of the valve's occurrence.
void Query(benchmark::State& ioState)
{
  const builder::Occurrence root = builder::Root("Query");
  const builder::Occurrence valve = builder::Product(root, "Piping_Part", "Valve");
  builder::Check(ZORIYraObject_var(valve) ? S_OK : E_NOINTERFACE, "the product's extension");
  for (auto _ : ioState) {
    ZORIYraObject_var spObject(valve);
    benchmark::DoNotOptimize(spObject.Get());
  }
}

void CrossCast(benchmark::State& ioState)
{
  const builder::Occurrence root = builder::Root("Query");
  const builder::Occurrence valve = builder::Product(root, "Piping_Part", "Valve");
  ZORIPLMNavOccurrence* pOccurrence = valve.Get();
  builder::Check(dynamic_cast<ZORIAlias*>(pOccurrence) ? S_OK : E_NOINTERFACE, "a cross cast");
  for (auto _ : ioState) {
    benchmark::DoNotOptimize(pOccurrence);
    benchmark::DoNotOptimize(dynamic_cast<ZORIAlias*>(pOccurrence));
  }
}

/// The slices of a legacy hose, initialised again from its stored curve at each iteration.
void Slices(benchmark::State& ioState)
{
  const builder::Occurrence root = builder::Root("Slices");
  const ZORIPLMNavReference_var spHose = builder::Reference("Piping_Flexible_Pipe", "Hose");
  builder::FlexCurve(builder::ContainerOf(spHose), Run(ioState.range(0)));
  const builder::Occurrence hose = builder::Place(root, spHose);
  for (auto _ : ioState) {
    ioState.PauseTiming();
    ZORSession::Reload();
    ioState.ResumeTiming();
    ZOROmxList<ZORIFluRouteSegment> lSlices;
    builder::Check(ZORIFluFlexibleRouteOcc_var(hose)->GetSlices(lSlices), "the slices");
    if (lSlices.Size() != ioState.range(0) - 1) builder::Check(E_FAIL, "a slice for each pair of points");
  }
}

/// A point added in the middle of a hose of the newer model, and the hose updated; it is removed untimed.
void Edit(benchmark::State& ioState)
{
  const int count = static_cast<int>(ioState.range(0));
  ZOREscVariablesManager::SetActive("3DFluidic", "LA_3DF_NewFlexModel", true);
  const ZORIPLMNavReference_var spHose = builder::Reference("Piping_Flexible_Pipe", "Hose");
  builder::FlexibleBranch(spHose, Run(count));
  const auto srRoute = builder::FlexibleRoute(spHose);
  ZOROmxList<ZORIEbmRoutingElement> lElements;
  builder::Check(srRoute->GetRoutingElements(lElements), "the routing elements");
  const ZOROmxSR<ZORIEbmRoutingElement> srMiddle = lElements[count / 2];
  const ZORMathPoint between(10.0 * (count / 2) - 5.0, 5.0, 0.0);
  for (auto _ : ioState) {
    ZOROmxSR<ZORIEbmRoutingElement> srAdded;
    builder::Check(srRoute->AddRoutingElementAfter(ZOREbmNewProxy<ZOREbmProxyREMathPoint>(between), srMiddle, srAdded),
                   "a routing element");
    builder::Check(srRoute->Update(), "the route");
    ioState.PauseTiming();
    builder::Check(srRoute->RemoveRoutingElement(srAdded), "a removal");
    builder::Check(srRoute->Update(), "the route");
    ioState.ResumeTiming();
  }
  ZOREscVariablesManager::SetActive("3DFluidic", "LA_3DF_NewFlexModel", false);
}

/// What the pipe in the middle of a plant is joined to, with the context of each.
void Connections(benchmark::State& ioState)
{
  const Plant& plant = PlantOf(static_cast<int>(ioState.range(0)));
  const ZORIYraConnectable_var spPipe(plant.middlePipe);
  for (auto _ : ioState) {
    ZOROwningList<> lOwn, lObjects, lTheirs;
    builder::Check(spPipe->ListConnectedObjectsWithContext(lOwn, lObjects, lTheirs, 0), "the connections");
    if (lObjects.Size() != 2) builder::Check(E_FAIL, "a valve at each end");
  }
}

/// The members of a plant's spool.
void Spool(benchmark::State& ioState)
{
  const Plant& plant = PlantOf(static_cast<int>(ioState.range(0)));
  const ZORIYraSpool_var spSpool(plant.spool);
  for (auto _ : ioState) {
    ZORListValZORBaseUnknown_var lMembers;
    builder::Check(spSpool->ListMembers(2, lMembers), "the members");
    if (lMembers.Size() != Plant::spoolSize) builder::Check(E_FAIL, "every member");
  }
}

/// The memory that the process holds now.
double ResidentMebibytes()
{
  long pages = 0, resident = 0;
  if (FILE* pStatm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(pStatm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(pStatm);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1048576.0);
}

void Join(const ZORBaseUnknown* ipFirst, const char* iFirstPort, const ZORBaseUnknown* ipSecond,
          const char* iSecondPort)
{
  builder::Connect(ipFirst, builder::PortOf(ipFirst, iFirstPort), ipSecond, builder::PortOf(ipSecond, iSecondPort));
}

/// A schematic and its design, both of tees: in the design, valve v1, pipe p1, an elbow and header M up to valve v2,
/// and pipe Q from M's branch port to valve v3; in the schematic, branch B and routes from it to the valves' items
/// V1, V2 and V3. Each tee has 7 physical items; a line holds the routes and physical items of 100 tees. The valves
/// share one reference, and so do the elbows; every pipe is a route of its own.
struct MappedPlant {
  explicit MappedPlant(int iPhysicalItems)
  {
    ZOREscVariablesManager::SetActive(ZORFluidicDomain, "LA_3DF_NavPerformance_NA", true);
    const ZORIPLMNavReference_var spValve = CatalogPart("Valve", {"A"});
    const ZORIPLMNavReference_var spElbow = CatalogPart("Elbow", {"A", "B"});
    builder::Occurrence currentLine;
    for (int tee = 0; tee < iPhysicalItems / 7; ++tee) {
      if (tee % 100 == 0) {
        currentLine = builder::Product(schematic, "Piping_Logical_Line", "L" + std::to_string(tee / 100));
        lines.Append(currentLine.Get());
      }
      AddTee(spValve, spElbow, currentLine);
    }
  }

  /// A part of the catalogue, placed many times, with ports of these names, each its functional name.
  static ZORIPLMNavReference_var CatalogPart(const char* iName, std::initializer_list<const char*> iPorts)
  {
    const ZORIPLMNavReference_var spPart = builder::Reference("Piping_Part", iName);
    double x = 0.0;
    for (const char* pPort : iPorts) {
      const ZORBaseUnknown_var spPort =
          builder::LayoutPort(spPart, "Piping_Part_Port", pPort, ZORMathAxis({x, 0, 0}, {1, 0, 0}, {0, 1, 0}));
      x += 10.0;
      builder::SetAttribute(spPort, "V_FunctionalName", ZORUnicodeString(pPort));
    }
    return spPart;
  }

  builder::Occurrence Pipe()
  {
    builder::Occurrence pipe =
        builder::RigidRoute(design, "Piping_Rigid_Pipe", "Pipe", {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, 100.0);
    builder::SetAttribute(pipe, "V_NominalSize", ZORUnicodeString("2in"));
    return pipe;
  }

  /// A logical item of a kind, with ports of these names.
  builder::Occurrence Item(const char* iKind, std::initializer_list<const char*> iPorts)
  {
    builder::Occurrence item = builder::Product(schematic, ZORUnicodeString("Piping_Logical_") + iKind, iKind);
    for (const char* pPort : iPorts)
      builder::SetAttribute(builder::LogicalPort(item, pPort, "InOut"), "PLM_ExternalID", ZORUnicodeString(pPort));
    return item;
  }

  void AddTee(const ZORIPLMNavReference* ipValve, const ZORIPLMNavReference* ipElbow, const ZORBaseUnknown* ipLine)
  {
    const builder::Occurrence valves[] = {builder::Place(design, ipValve), builder::Place(design, ipValve),
                                          builder::Place(design, ipValve)};
    const builder::Occurrence p1 = Pipe(), elbow = builder::Place(design, ipElbow), M = Pipe(), Q = Pipe();
    ZORIFluPortRef* pBranchPort = nullptr;
    const ZORIKpxParm_var spAlong = builder::LengthParameter(0.5);
    const ZORIKpxParm_var spOut = builder::LengthParameter(0.2);
    builder::Check(ZORApplExtensionOf<ZORIFluRigidRouteReference>(M)->CreateBranchPort(
                       pBranchPort, 1, spAlong, {0, 0, 1}, spOut, nullptr, "BranchPort1"),
                   "a branch port");
    ZORAdopt(pBranchPort);
    Join(valves[0], "A", p1, "ExtremityPort1");
    Join(p1, "ExtremityPort2", elbow, "A");
    Join(elbow, "B", M, "ExtremityPort1");
    Join(M, "ExtremityPort2", valves[1], "A");
    Join(M, "BranchPort1", Q, "ExtremityPort1");
    Join(Q, "ExtremityPort2", valves[2], "A");
    for (const ZORBaseUnknown* pPhysical :
         {valves[0].Get(), valves[1].Get(), valves[2].Get(), p1.Get(), elbow.Get(), M.Get(), Q.Get()})
      builder::AddToLine(ipLine, pPhysical);

    const builder::Occurrence branch = Item("Branch", {"1"});
    for (const builder::Occurrence& valve : valves) {
      const builder::Occurrence route = Item("Pipe", {"R1", "R2"}), part = Item("Part", {"1"});
      builder::SetAttribute(route, "V_NominalSize", ZORUnicodeString("2in"));
      Join(route, "R1", branch, "1");
      Join(route, "R2", part, "1");
      builder::Implement(valve, part);
      builder::AddToLine(ipLine, route);
    }
  }

  /// Maps every line anew.
  ZOROmxSR<ZORIYraLogicalPhysicalMap> Map() const
  {
    ZOROmxSR<ZORIYraLogicalPhysicalMap> srMap;
    builder::Check(ZORInstantiateComponent("ZORPiping_LP", srMap), "the mapping engine");
    builder::Check(srMap->AddToComputedMap(lines, ZORIPLMNavOccurrence_var(design)), "the mapping");
    return srMap;
  }

  builder::Occurrence schematic = builder::LogicalRoot();
  builder::Occurrence design = builder::Root("Design");
  ZORListValZORBaseUnknown_var lines;
};

/// Fails unless every physical and logical item was mapped without a warning.
void CheckAllMapped(ZORIYraLogicalPhysicalMap* ipMap)
{
  ZORListValZORBaseUnknown_var lPhysical, lLogical;
  ipMap->ListPhysicalComputedStatus(lPhysical);
  ipMap->ListLogicalComputedStatus(lLogical);
  for (const auto* pStatuses : {&lPhysical, &lLogical})
    for (const ZORBaseUnknown_var& spStatus : *pStatuses) {
      const ZORIYraLPMappingStatus_var qiStatus(spStatus);
      if (qiStatus->GetCriticity() != 0) builder::Check(E_FAIL, qiStatus->GetMessage().ConvertToChar());
    }
}

/// A mapping run over a whole plant.
void Mapping(benchmark::State& ioState)
{
  plants.clear(); // the rows before are done with them; their memory goes back, so that the peak is this plant's
  // The plant's implement links are stored in the session, and keep the whole plant: a session of the run's own
  // frees it at the end, so that no plant of an earlier run stays beside this one.
  const ZORSession session;
  DiscardTraces();
  malloc_trim(0);
  const double before = ResidentMebibytes();
  const MappedPlant plant(static_cast<int>(ioState.range(0)));
  const double built = ResidentMebibytes();
  CheckAllMapped(plant.Map());
  ioState.counters["model_MiB"] = built - before;
  ioState.counters["mapped_MiB"] = ResidentMebibytes() - before;
  for (auto _ : ioState) benchmark::DoNotOptimize(plant.Map().Get());
}

/// A row of the summary: the benchmark timed over the one it is compared with, and the highest ratio allowed.
struct Row {
  const char* name;
  std::string measured;
  std::string reference;
  double bound;
};

/// Repeats a row whose run is short enough for a busy machine to disturb; its median counts.
benchmark::internal::Benchmark* Repeated(benchmark::internal::Benchmark* ipBenchmark)
{
  return ipBenchmark->Repetitions(5)->ReportAggregatesOnly();
}

double PeakMebibytes()
{
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

} // namespace

int main(int iArgc, char** iArgv)
{
  const ZORSession session;
  DiscardTraces();

  // Slices reload the session at each iteration, so they run while it holds little.
  Repeated(benchmark::RegisterBenchmark("query", Query));
  Repeated(benchmark::RegisterBenchmark("cross_cast", CrossCast));
  Repeated(benchmark::RegisterBenchmark("slices", Slices)->Arg(100)->Arg(1000))->Unit(benchmark::kMicrosecond);
  Repeated(benchmark::RegisterBenchmark("edit", Edit)->Arg(100)->Arg(1000))->Unit(benchmark::kMicrosecond);
  Repeated(benchmark::RegisterBenchmark("connections", Connections)->Arg(1000)->Arg(100000));
  Repeated(benchmark::RegisterBenchmark("spool", Spool)->Arg(1000)->Arg(100000));
  // One mapping of the small plant takes about a second, which a busy machine disturbs as it does the quick rows; the
  // large plant's takes ten, and five of them would take most of the run's time.
  Repeated(benchmark::RegisterBenchmark("mapping", Mapping)->Arg(10000))->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("mapping", Mapping)->Arg(100000)->Unit(benchmark::kMillisecond);
  const std::vector<Row> rows = {
      {"query", "query", "cross_cast", 2}, // a query of an existing extension, over a cross cast
      {"connections", "connections/100000", "connections/1000", 2}, // one pipe's, among 100,000 items over 1,000
      {"edit", "edit/1000", "edit/100", 13},                        // a point added to a hose of 1,000 points over 100
      {"slices", "slices/1000", "slices/100", 13},                  // initialised and listed, 1,000 points over 100
      {"spool", "spool/100000", "spool/1000", 2},                   // 50 members, among 100,000 items over 1,000
      {"mapping", "mapping/100000", "mapping/10000", 15},           // a plant of 100,000 items over 10,000
  };

  benchmark::Initialize(&iArgc, iArgv);
  try {
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  std::printf("peak memory of the run %.0f MiB\n", PeakMebibytes());
  plants.clear();
  benchmark::Shutdown();

  for (const Row& row : rows) std::printf("bound %s %g\n", row.name, row.bound);
  for (const Row& row : rows) {
    if (!timings.contains(row.measured) || !timings.contains(row.reference)) continue;
    const double ratio = timings[row.measured] / timings[row.reference];
    std::printf("ratio %s %.2f\n", row.name, ratio);
  }
  return 0;
}
