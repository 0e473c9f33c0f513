// Load throughput of the table library against two baselines, on the same files in one run:
//   tight_pass  one pass over the bytes in memory counting line ends and separators
//   libcsv      the same CSV read and parsed by libcsv (fields and rows counted)
// Each load is measured twice: cold (every iteration gets fresh pages from the kernel, as the
// one load of a table in a new process does) and warm (freed heap stays in the process, so
// the iterations measure the reader's own work). Prints MB/s, page faults per load, the peak
// heap of one load, and the ratios at the end.
#include <benchmark/benchmark.h>
#include <csv.h>
#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "SampleFiles.h"
#include "TrackedHeap.h"
#include "tablekeep/CseTable.h"
#include "tablekeep/CsvTable.h"

namespace {

const int kSizes[] = {1, 10, 50};
const int kColumns[] = {20, 100};

enum class Heap { kCold, kWarm };
const char* const kHeapNames[] = {"cold", "warm"};

// Cold: blocks of 128 KB and more are mapped afresh and returned on free, and the heap is
// trimmed after every iteration. Warm: nothing is returned to the kernel.
void UseHeap(Heap heap) {
  const bool warm = heap == Heap::kWarm;
  mallopt(M_MMAP_THRESHOLD, warm ? 256 << 20 : 128 << 10);
  mallopt(M_TRIM_THRESHOLD, warm ? 1 << 30 : 128 << 10);
  if (!warm) malloc_trim(0);
}

long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

template <typename Table>
int32_t LoadOnce(const std::string& path) {
  auto* table = new Table();
  if (!table->LoadFile(path.c_str())) {
    table->Release();
    return -1;
  }
  const int32_t rows = table->GetCount();
  table->Release();
  return rows;
}

void ReportPeak(benchmark::State& state, const std::function<void()>& once) {
  bench::StartHeapCount();
  once();
  state.counters["peak_MB"] = static_cast<double>(bench::StopHeapCount()) / (1 << 20);
}

template <typename Table>
void LoadTable(benchmark::State& state, const std::string* path, size_t bytes, Heap heap) {
  UseHeap(heap);
  long faults = 0;
  for (auto _ : state) {
    const long before = MinorFaults();
    const int32_t rows = LoadOnce<Table>(*path);
    faults += MinorFaults() - before;
    if (rows < 0) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(rows);
    if (heap == Heap::kCold) {
      state.PauseTiming();
      malloc_trim(0);
      state.ResumeTiming();
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["faults"] = static_cast<double>(faults) / static_cast<double>(state.iterations());
  ReportPeak(state, [path] { LoadOnce<Table>(*path); });
}

void TightPass(benchmark::State& state, const std::string* text) {
  for (auto _ : state) {
    size_t lines = 0;
    size_t separators = 0;
    for (const char c : *text) {
      lines += c == '\n';
      separators += c == ',';
    }
    benchmark::DoNotOptimize(lines);
    benchmark::DoNotOptimize(separators);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text->size()));
}

struct CsvCounts {
  size_t fields = 0;
  size_t rows = 0;
};

size_t ParseWithLibcsv(const std::string& path) {
  csv_parser parser;
  if (csv_init(&parser, CSV_APPEND_NULL) != 0) return 0;
  CsvCounts counts;
  auto field = [](void*, size_t, void* data) { ++static_cast<CsvCounts*>(data)->fields; };
  auto row = [](int, void* data) { ++static_cast<CsvCounts*>(data)->rows; };
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file != nullptr) {
    std::vector<char> chunk(1 << 16);
    size_t n;
    while ((n = std::fread(chunk.data(), 1, chunk.size(), file)) > 0) {
      csv_parse(&parser, chunk.data(), n, field, row, &counts);
    }
    std::fclose(file);
  }
  csv_fini(&parser, field, row, &counts);
  csv_free(&parser);
  return counts.rows;
}

void Libcsv(benchmark::State& state, const std::string* path, size_t bytes) {
  for (auto _ : state) benchmark::DoNotOptimize(ParseWithLibcsv(*path));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  ReportPeak(state, [path] { ParseWithLibcsv(*path); });
}

// Collects bytes per second by name and prints the ratios after the table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}  // plain text: the output goes to files
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      auto found = run.counters.find("bytes_per_second");
      if (found != run.counters.end()) m_rates[run.benchmark_name()] = found->second.value;
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const char* heap : kHeapNames) {
      std::printf("\n%s heap: %-14s %9s %9s %11s %11s %10s %10s\n", heap, "file", "cse MB/s",
                  "csv MB/s", "cse/libcsv", "csv/libcsv", "cse/tight", "csv/tight");
      for (int columns : kColumns) {
        for (int size : kSizes) {
          const std::string file = std::to_string(columns) + "cols/" + std::to_string(size) + "MB";
          const double cse = m_rates["cse_load/" + file + "/" + heap];
          const double csv = m_rates["csv_load/" + file + "/" + heap];
          const double libcsv = m_rates["libcsv/" + file];
          const double tight = m_rates["tight_pass/" + file];
          if (libcsv <= 0 || tight <= 0) continue;
          std::printf("%*s %-14s %9.0f %9.0f %11.2f %11.2f %10.3f %10.3f\n",
                      static_cast<int>(std::strlen(heap) + 6), "", file.c_str(), cse / 1e6,
                      csv / 1e6, cse / libcsv, csv / libcsv, cse / tight, csv / tight);
        }
      }
    }
  }

 private:
  std::map<std::string, double> m_rates;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const std::string directory =
      (std::filesystem::temp_directory_path() / "tablekeep_bench").string();
  std::filesystem::create_directories(directory);
  static std::vector<bench::SampleFile> files;  // outlives the benchmarks that point into it
  files.reserve(std::size(kSizes) * std::size(kColumns));
  for (int columns : kColumns) {
    for (int size : kSizes) {
      files.push_back(bench::MakeSampleFile(directory, size, columns));
      const bench::SampleFile& f = files.back();
      const std::string suffix = "/" + std::to_string(columns) + "cols/" + std::to_string(size) + "MB";
      for (Heap heap : {Heap::kCold, Heap::kWarm}) {
        const std::string name = suffix + "/" + kHeapNames[static_cast<int>(heap)];
        benchmark::RegisterBenchmark(("cse_load" + name).c_str(), LoadTable<tablekeep::CCseTable>,
                                     &f.csePath, f.cseText.size(), heap)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("csv_load" + name).c_str(), LoadTable<tablekeep::CCsvTable>,
                                     &f.csvPath, f.csvText.size(), heap)
            ->Unit(benchmark::kMillisecond);
      }
      benchmark::RegisterBenchmark(("tight_pass" + suffix).c_str(), TightPass, &f.csvText)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("libcsv" + suffix).c_str(), Libcsv, &f.csvPath,
                                   f.csvText.size())->Unit(benchmark::kMillisecond);
    }
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::filesystem::remove_all(directory);
  return 0;
}
