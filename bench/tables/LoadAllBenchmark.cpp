// The configuration collection's LoadAll over the full-size synthetic data set, beside the
// time the table library alone needs to read the same files (every file LoadAll asks for,
// loaded through the same manager with a sink that keeps nothing). Their ratio is the tables'
// own cost of copying what they keep: the goal is at most 2. The process's peak resident
// memory after each and the heap the loaded collection keeps are reported.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/tables/SyntheticGame.h"
#include "tables/CConfigCollection.h"
#include "tests/tables/TableDoubles.h"

namespace fs = std::filesystem;

namespace {

using tabledoubles::PathRecorder;

// Accepts every notification and keeps nothing: what is left is the library's own reading.
class NullSink : public ITableSink {
 public:
  bool OnLoad(ITableObject*, ResScriptNode*, const char*) override { return true; }
  bool OnUpdate(ITableObject*, ResScriptNode*, const char*) override { return true; }
};

struct Environment : SyntheticGame {
  std::vector<std::string> paths;  // every file LoadAll reads
  bool ready = false;
};

Environment& Env() {
  static Environment env;
  return env;
}

bool Prepare() {
  Environment& env = Env();
  if (!env.Prepare("zo_tables_bench")) return false;
  PathRecorder recorder(env.manager);
  CConfigCollection collection(&recorder, &env.trace);
  const bool loaded = collection.LoadAll();
  collection.Detach();
  if (!loaded || !env.logbook.Lines().empty()) {
    std::fprintf(stderr, "bench: the synthetic set does not load cleanly (%s)\n",
                 collection.StoppedAt() != nullptr ? collection.StoppedAt() : "lines written");
    return false;
  }
  env.paths = recorder.paths;
  env.ready = true;
  return true;
}

// The process's peak resident memory so far, in MB (it only grows: ParseOnly runs first).
double PeakResidentMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;  // small blocks and mmapped ones
}

void ParseOnce(Environment& env, NullSink& sink) {
  for (const std::string& path : env.paths) {
    if (env.manager->Load(path.c_str(), &sink) == 0) std::abort();
  }
}

void BM_ParseOnly(benchmark::State& state) {
  Environment& env = Env();
  NullSink sink;
  for (auto _ : state) ParseOnce(env, sink);
  state.counters["peak_rss_MB"] = PeakResidentMB();
  state.counters["files"] = static_cast<double>(env.paths.size());
  for (const std::string& path : env.paths) env.manager->RemoveSink(path.c_str(), &sink);
}

void BM_LoadAll(benchmark::State& state) {
  Environment& env = Env();
  for (auto _ : state) {
    auto* collection = new CConfigCollection(env.manager, &env.trace);
    if (!collection->LoadAll()) std::abort();
    state.PauseTiming();
    collection->Detach();
    delete collection;
    state.ResumeTiming();
  }
  const size_t before = HeapInUse();
  auto* collection = new CConfigCollection(env.manager, &env.trace);
  collection->LoadAll();
  state.counters["peak_rss_MB"] = PeakResidentMB();
  state.counters["kept_MB"] = static_cast<double>(HeapInUse() - before) / (1 << 20);
  collection->Detach();
  delete collection;
}

// The two passes alternated within one benchmark, so that both see the same machine load;
// the ratio of their summed times is the figure printed at the end.
void BM_Paired(benchmark::State& state) {
  Environment& env = Env();
  NullSink sink;
  double parseSeconds = 0, loadSeconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    ParseOnce(env, sink);
    const auto parsed = std::chrono::steady_clock::now();
    CConfigCollection collection(env.manager, &env.trace);
    if (!collection.LoadAll()) std::abort();
    const auto loaded = std::chrono::steady_clock::now();
    collection.Detach();
    parseSeconds += std::chrono::duration<double>(parsed - start).count();
    loadSeconds += std::chrono::duration<double>(loaded - parsed).count();
  }
  for (const std::string& path : env.paths) env.manager->RemoveSink(path.c_str(), &sink);
  state.counters["parse_ms"] = 1000 * parseSeconds / state.iterations();
  state.counters["loadall_ms"] = 1000 * loadSeconds / state.iterations();
  state.counters["ratio"] = loadSeconds / parseSeconds;
}

// Repeated, so that medians are reported (the machine may be busy with other work).
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(5);
BENCHMARK(BM_LoadAll)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(5);
BENCHMARK(BM_Paired)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Repetitions(5);

// Keeps the median ratio of the paired benchmark for the line printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
      auto found = run.counters.find("ratio");
      if (found != run.counters.end()) ratio = found->second.value;
    }
  }
  double ratio = 0;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Freed heap stays with the process, so that iterations measure reading and copying rather
  // than the kernel clearing fresh pages for every run (a game pays that once, at its one load).
  mallopt(M_MMAP_THRESHOLD, 256 << 20);
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
  if (!Prepare()) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("LoadAll / parse-only = %.2f (goal: at most 2.00) over %zu files; peak RSS %.1f MB\n",
              reporter.ratio, Env().paths.size(), PeakResidentMB());
  Env().manager->Release();
  fs::remove_all(Env().folder);
  return 0;
}
