// Times the product on models from the builder, each operation on a small and a large model, and ends with one line
// per row: `ratio NAME VALUE`, the large model's time over the small one's (or, for `query`, over its reference
// operation). Models are built once, outside the timed loops; traces and output are discarded.
//
// A ratio compares two estimates that a busy machine cannot push up. Each size is timed in many repetitions, each
// of enough iterations to even out what one iteration suffers, and counts with its fastest repetition: another
// process only ever adds time. The two sizes of a row take their repetitions in a shuffled, shared order, so that a
// busy spell falls on both. Times are the CPU time of the benchmark's thread: the time it waited for a core is not
// the product's.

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
#include "ZORIYraRoute.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORLogicalPhysicalMap.h"
#include "ZORObject.h"
#include "ZORSession.h"
#include "ZORSwitches.h"
#include "ZORTrace.h"
#include "ZORUndo.h"
#include "ZORYraPLMServices.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

/// Sends the current session's traces and output nowhere: empty sinks, so that they are not even written out.
void DiscardTraces()
{
  ZORESCTraceServices::SetTraceSink(nullptr);
  ZORESCTraceServices::SetOutputSink(nullptr);
}

/// A time, seconds, as text in a unit that suits it.
std::string Duration(double idSeconds)
{
  static constexpr std::pair<double, const char*> units[] = {{1.0, "s"}, {1e-3, "ms"}, {1e-6, "us"}, {1e-9, "ns"}};
  for (const auto& [scale, pUnit] : units)
    if (idSeconds >= scale || scale == 1e-9) return ZORFormat("%.4g %s", idSeconds / scale, pUnit);
  return {};
}

/// The repetitions of one benchmark: the CPU time of one iteration in each, seconds, and what its first counted.
struct Timing {
  std::vector<double> seconds;
  benchmark::IterationCount iterations = 0;
  benchmark::UserCounters counters;

  double Fastest() const { return *std::ranges::min_element(seconds); }
  double Median() const
  {
    std::vector<double> sorted = seconds;
    std::ranges::sort(sorted);
    const std::size_t half = sorted.size() / 2;
    return sorted.size() % 2 ? sorted[half] : (sorted[half - 1] + sorted[half]) / 2;
  }
  /// How much slower the median repetition ran than the fastest, a fraction.
  double Spread() const { return Median() / Fastest() - 1; }
};

/// The repetitions of each benchmark, by name and size.
std::map<std::string, Timing> timings;

/// Keeps every repetition.
class Recorder : public benchmark::BenchmarkReporter {
public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& ilRuns) override
  {
    for (const Run& run : ilRuns) {
      if (run.error_occurred) throw std::runtime_error(run.benchmark_name() + ": " + run.error_message);
      if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
      Timing& timing = timings[run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args)];
      timing.seconds.push_back(run.cpu_accumulated_time / static_cast<double>(run.iterations));
      timing.iterations = run.iterations;
      if (timing.counters.empty()) timing.counters = run.counters;
    }
  }
};

/// Prints a benchmark's repetitions: how many, of how many iterations, the fastest and the median, and its counters.
void Print(const std::string& iName, const Timing& iTiming)
{
  std::string counted;
  for (const auto& [counter, value] : iTiming.counters) counted += ZORFormat("  %s %.0f", counter.c_str(), value.value);
  std::printf("%-20s %3zu x %8lld iterations   fastest %-10s  median %-10s%s\n", iName.c_str(), iTiming.seconds.size(),
              static_cast<long long>(iTiming.iterations), Duration(iTiming.Fastest()).c_str(),
              Duration(iTiming.Median()).c_str(), counted.c_str());
}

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

/// The slices of a legacy hose, initialised again from its stored curve at each iteration. The hose has a session of
/// its own, so that each reload drops its extensions alone.
void Slices(benchmark::State& ioState)
{
  const ZORSession session;
  DiscardTraces();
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

/// A point added in the middle of a hose of the newer model, and the hose updated; it is removed untimed. The hose
/// and the newer model's switch live in a session of their own.
void Edit(benchmark::State& ioState)
{
  const ZORSession session;
  DiscardTraces();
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

/// The undo of a split of the pipe in the middle of a plant, inside its only segment; the split, a command of its
/// own, is made untimed before each undo.
void SplitUndo(benchmark::State& ioState)
{
  const Plant& plant = PlantOf(static_cast<int>(ioState.range(0)));
  const ZORIYraRoute_var spPipe(plant.middlePipe);
  for (auto _ : ioState) {
    ioState.PauseTiming();
    {
      const ZORUndoCommand command;
      ZORIYraRoute* pPiece = nullptr;
      builder::Check(spPipe->SplitRoute(nullptr, 1, 400, pPiece), "a split");
      ZORAdopt(pPiece);
    }
    ioState.ResumeTiming();
    if (!ZORUndoJournal::Undo()) builder::Check(E_FAIL, "the undo of the split");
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

/// A plant to map, built on first use, with the memory it took.
struct Mapped {
  std::unique_ptr<MappedPlant> pPlant;
  double modelMebibytes = 0, mappedMebibytes = 0;
};
/// The plants to map, by size.
std::map<int, Mapped> mappedPlants;

/// A mapping run over a whole plant. The plant is built at the first repetition, and mapped once untimed: the first
/// mapping makes the extensions that the later ones find.
void Mapping(benchmark::State& ioState)
{
  Mapped& mapped = mappedPlants[static_cast<int>(ioState.range(0))];
  if (!mapped.pPlant) {
    malloc_trim(0);
    const double before = ResidentMebibytes();
    mapped.pPlant = std::make_unique<MappedPlant>(static_cast<int>(ioState.range(0)));
    mapped.modelMebibytes = ResidentMebibytes() - before;
    CheckAllMapped(mapped.pPlant->Map());
    mapped.mappedMebibytes = ResidentMebibytes() - before;
  }
  ioState.counters["model_MiB"] = mapped.modelMebibytes;
  ioState.counters["mapped_MiB"] = mapped.mappedMebibytes;
  for (auto _ : ioState) benchmark::DoNotOptimize(mapped.pPlant->Map().Get());
}

/// A row of the summary: the benchmark timed over the one it is compared with, and the highest ratio allowed.
struct Row {
  const char* name;
  std::string measured;
  std::string reference;
  double bound;
};

double PeakMebibytes()
{
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

/// The machine's load average over the last minute.
double Load()
{
  double load = 0;
  return getloadavg(&load, 1) == 1 ? load : 0;
}

/// Repeats a benchmark of short iterations: 20 repetitions of at least 50 ms of its own time each.
benchmark::internal::Benchmark* Quick(benchmark::internal::Benchmark* ipBenchmark)
{
  return ipBenchmark->MinTime(0.05)->Repetitions(20);
}

/// The benchmarks that the command line's `--benchmark_filter=` selects, as the library reads it: a regular
/// expression that a name contains, the names that do not contain it after a "-", every name for "all" or none.
class Filter {
public:
  Filter(int iArgc, char** iArgv)
  {
    static constexpr std::string_view option = "--benchmark_filter=";
    for (int i = 1; i < iArgc; ++i)
      if (std::string_view argument = iArgv[i]; argument.starts_with(option)) {
        argument.remove_prefix(option.size());
        m_bNegated = argument.starts_with("-");
        if (m_bNegated) argument.remove_prefix(1);
        m_expression = std::regex(argument == "all" ? "" : std::string(argument), std::regex::extended);
      }
  }

  bool Selects(std::string_view iName) const
  {
    return std::regex_search(iName.begin(), iName.end(), m_expression) != m_bNegated;
  }

private:
  std::regex m_expression{""};
  bool m_bNegated = false;
};

/// Runs the benchmarks of these names that the filter selects, their repetitions shuffled together.
void RunTogether(benchmark::BenchmarkReporter& ioReporter, const Filter& iFilter,
                 std::initializer_list<std::string_view> iNames)
{
  std::string names;
  for (const std::string_view name : iNames)
    if (iFilter.Selects(name)) names += (names.empty() ? "" : "|") + std::string(name);
  if (names.empty()) return;
  std::printf("timing %s\n", names.c_str());
  std::fflush(stdout);
  benchmark::RunSpecifiedBenchmarks(&ioReporter, "^(" + names + ")(/|$)");
}

/// Runs the mapping rows in turns, so that both sizes meet the same spells of a busy machine: a repetition of a small
/// plant built anew, then one of the large plant, three times over. Each plant has a session of its own: its
/// implement links are stored in the session and keep the whole plant, and the session's end frees them; a small
/// plant's session nests in the large one's, which is idle meanwhile.
void RunMappings(benchmark::BenchmarkReporter& ioReporter, const Filter& iFilter)
{
  const ZORSession largeSession;
  DiscardTraces();
  for (int turn = 0; turn < 3; ++turn) {
    {
      const ZORSession smallSession;
      DiscardTraces();
      RunTogether(ioReporter, iFilter, {"mapping/10000"});
      mappedPlants.erase(10000);
    }
    RunTogether(ioReporter, iFilter, {"mapping/100000"});
  }
  mappedPlants.clear();
}

} // namespace

int main(int iArgc, char** iArgv)
{
  const ZORSession session;
  DiscardTraces();

  Quick(benchmark::RegisterBenchmark("query", Query));
  Quick(benchmark::RegisterBenchmark("cross_cast", CrossCast));
  Quick(benchmark::RegisterBenchmark("slices", Slices)->Arg(100)->Arg(1000));
  Quick(benchmark::RegisterBenchmark("edit", Edit)->Arg(100)->Arg(1000));
  Quick(benchmark::RegisterBenchmark("connections", Connections)->Arg(1000)->Arg(100000));
  Quick(benchmark::RegisterBenchmark("spool", Spool)->Arg(1000)->Arg(100000));
  // A split, made untimed before each undo, takes longer than the undo among many items: a fixed count of iterations
  // keeps the run short however quick the undo is.
  benchmark::RegisterBenchmark("split_undo", SplitUndo)->Arg(1000)->Iterations(200)->Repetitions(10);
  benchmark::RegisterBenchmark("split_undo", SplitUndo)->Arg(100000)->Iterations(30)->Repetitions(10);
  // A mapping of the large plant takes about eight seconds, of the small one under one. A repetition of the small
  // plant's maps it twelve times, a little more work than one mapping of the large plant: a quiet spell that holds a
  // whole repetition of the small plant holds one of the large plant's too.
  benchmark::RegisterBenchmark("mapping", Mapping)->Arg(10000)->Iterations(12)->Repetitions(1);
  benchmark::RegisterBenchmark("mapping", Mapping)->Arg(100000)->Iterations(1)->Repetitions(1);
  const std::vector<Row> rows = {
      {"query", "query", "cross_cast", 2}, // a query of an existing extension, over a cross cast
      {"connections", "connections/100000", "connections/1000", 2}, // one pipe's, among 100,000 items over 1,000
      {"edit", "edit/1000", "edit/100", 13},                        // a point added to a hose of 1,000 points over 100
      {"slices", "slices/1000", "slices/100", 13},                  // initialised and listed, 1,000 points over 100
      {"spool", "spool/100000", "spool/1000", 2},                   // 50 members, among 100,000 items over 1,000
      {"split_undo", "split_undo/100000", "split_undo/1000", 2},    // a split's undo, among 100,000 items over 1,000
      {"mapping", "mapping/100000", "mapping/10000", 15},           // a plant of 100,000 items over 10,000
  };

  const Filter filter(iArgc, iArgv);
  // Each group's repetitions are shuffled together; the flag is the library's own, given as on its command line.
  std::vector<char*> arguments(iArgv, iArgv + iArgc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  arguments.insert(arguments.begin() + 1, interleave);
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;

  const double loadBefore = Load();
  try {
    Recorder recorder;
    // The rows on small models of their own run first, while the process holds little. The plants' rows then share
    // the two plants; the split's undo, which changes them for a while, runs after the rows that only read them.
    RunTogether(recorder, filter, {"query", "cross_cast", "slices/100", "slices/1000", "edit/100", "edit/1000"});
    RunTogether(recorder, filter, {"connections/1000", "connections/100000", "spool/1000", "spool/100000"});
    RunTogether(recorder, filter, {"split_undo/1000", "split_undo/100000"});
    plants.clear();
    RunMappings(recorder, filter);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  std::printf("peak memory of the run %.0f MiB; load average %.2f at the start, %.2f at the end\n", PeakMebibytes(),
              loadBefore, Load());
  benchmark::Shutdown();

  std::printf("\n");
  for (const Row& row : rows)
    for (const std::string& name : {row.reference, row.measured})
      if (timings.contains(name)) Print(name, timings[name]);
  std::printf("\nEach time is the CPU time of one iteration in the fastest repetition; the spread, how much slower the "
              "median repetition ran.\n");
  std::printf("%-12s %-12s %7s   %-12s %7s   %6s %6s\n", "row", "measured", "spread", "over", "spread", "ratio",
              "bound");
  std::vector<std::pair<const char*, double>> ratios;
  for (const Row& row : rows) {
    if (!timings.contains(row.measured) || !timings.contains(row.reference)) continue;
    const Timing &measured = timings[row.measured], &reference = timings[row.reference];
    const double ratio = measured.Fastest() / reference.Fastest();
    ratios.emplace_back(row.name, ratio);
    std::printf("%-12s %-12s %6.1f%%   %-12s %6.1f%%   %6.2f %6g%s\n", row.name, Duration(measured.Fastest()).c_str(),
                100 * measured.Spread(), Duration(reference.Fastest()).c_str(), 100 * reference.Spread(), ratio,
                row.bound, ratio > row.bound ? "  above its bound" : "");
  }
  std::printf("\n");
  for (const Row& row : rows) std::printf("bound %s %g\n", row.name, row.bound);
  for (const auto& [pName, ratio] : ratios) std::printf("ratio %s %.2f\n", pName, ratio);
  return 0;
}
