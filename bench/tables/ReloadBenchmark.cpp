// Reloading one table's file while the game runs, against that table's share of LoadAll, over
// the full-size synthetic data set. The share is the table's own load (its files read into a
// fresh table of its class through the same manager: what LoadAll spends on it); the reload is
// CLiveReload's update of one of its files, the trying in fresh tables and the lint included.
// Both alternate within one benchmark, so a busy machine weighs on both sides alike; the goal for
// every ratio is at most 1.5. Beside them: what one look at the file's last bytes costs (an open
// of the file: the part of the lint the table library's read cannot share).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/tables/SyntheticGame.h"
#include "tables/CConfigCollection.h"
#include "tables/lint/TableFileShape.h"
#include "tables/live/LiveReload.h"
#include "tables/live/ScratchTable.h"

namespace fs = std::filesystem;

namespace {

struct Environment : SyntheticGame {
  std::unique_ptr<CConfigCollection> collection;
  std::unique_ptr<CLiveReload> reload;
};

Environment& Env() {
  static Environment env;
  return env;
}

bool Prepare() {
  Environment& env = Env();
  if (!env.Prepare("zo_reload_bench")) return false;
  env.collection = std::make_unique<CConfigCollection>(env.manager, &env.trace);
  if (!env.collection->LoadAll()) return false;
  env.reload = std::make_unique<CLiveReload>(*env.collection, *env.manager);
  return true;
}

// The member registered for path (as the reloader finds it).
ITableSink* MemberFor(const char* path) {
  for (const TableServices::Registration& registration : Env().collection->Registrations()) {
    if (registration.path == path) return registration.sink;
  }
  return nullptr;
}

// Paired: the table's share of LoadAll, then the reload of one of its files.
void BM_ReloadAgainstShare(benchmark::State& state, const std::string& file) {
  Environment& env = Env();
  const char* path = env.reload->RegisteredPath(file);
  ITableSink* member = path != nullptr ? MemberFor(path) : nullptr;
  if (member == nullptr) {
    state.SkipWithError("no table reads the file");
    return;
  }
  double shareSeconds = 0, reloadSeconds = 0, tailSeconds = 0;
  int32_t rows = 0;
  for (auto _ : state) {
    TableServices services;
    services.manager = env.manager;
    services.trace = &env.trace;
    std::unique_ptr<ScratchTable> fresh = env.collection->FreshTableLike(member, services);
    const auto start = std::chrono::steady_clock::now();
    if (!fresh->Load(path)) std::abort();
    const auto shared = std::chrono::steady_clock::now();
    UnregisterTables(services);
    const auto again = std::chrono::steady_clock::now();
    const ReloadReport report = env.reload->Reload(file);
    const auto reloaded = std::chrono::steady_clock::now();
    if (report.outcome != ReloadOutcome::kReloaded) std::abort();
    benchmark::DoNotOptimize(TableFileEndsLastLine(path));
    const auto tailed = std::chrono::steady_clock::now();
    rows = report.rows;
    shareSeconds += std::chrono::duration<double>(shared - start).count();
    reloadSeconds += std::chrono::duration<double>(reloaded - again).count();
    tailSeconds += std::chrono::duration<double>(tailed - reloaded).count();
  }
  state.counters["share_ms"] = 1000 * shareSeconds / state.iterations();
  state.counters["reload_ms"] = 1000 * reloadSeconds / state.iterations();
  state.counters["tail_ms"] = 1000 * tailSeconds / state.iterations();
  state.counters["ratio"] = reloadSeconds / shareSeconds;
  state.counters["rows"] = rows;
}

// A small table, the large flat tables, a table of several files whose file depends on
// another, a mall of four files, a guardian table and a structured script.
const char* const kFiles[] = {
    "Data\\Scp\\PetTitle.cse",        "Data\\Scp\\WeaponSoulDev.cse",
    "Data\\Scp\\MSUpgrade.cse",       "Data\\Scp\\WeaponSoulExp.cse",
    "Data\\Scp\\AnnualMall.cse",      "Data\\Scp\\WQTrade.cse",
    "data\\scp\\NewDemonInfo.cse",    "Data\\Scp\\secret.res",
};

// Collects each repetition's ratio per benchmark, for its median and its worst.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      auto found = run.counters.find("ratio");
      if (found == run.counters.end()) continue;
      std::vector<double>& list = RatiosOf(run.run_name.str());
      list.push_back(found->second.value);
    }
  }
  void PrintSummary() const {
    for (const auto& entry : m_ratios) {
      std::vector<double> sorted = entry.second;
      std::sort(sorted.begin(), sorted.end());
      std::printf("%-48s reload / share of LoadAll: median %.2f, worst %.2f of %zu (goal: at most 1.50)\n",
                  entry.first.c_str(), sorted[sorted.size() / 2], sorted.back(), sorted.size());
    }
  }

 private:
  std::vector<double>& RatiosOf(const std::string& name) {
    for (auto& entry : m_ratios) {
      if (entry.first == name) return entry.second;
    }
    m_ratios.push_back({name, {}});
    return m_ratios.back().second;
  }

  std::vector<std::pair<std::string, std::vector<double>>> m_ratios;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!Prepare()) return 1;
  for (const char* file : kFiles) {
    benchmark::RegisterBenchmark(("reload/" + std::string(file)).c_str(), BM_ReloadAgainstShare,
                                 std::string(file))
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.5)
        ->Repetitions(5);
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSummary();
  Env().reload->Detach();
  Env().collection->Detach();
  Env().manager->Release();
  fs::remove_all(Env().folder);
  return 0;
}
