// The world's receivers under load: 1,000,000 messages (10 % of them too short) over 10,000
// filed things, counted so that no message is lost and every malformed one is refused with its
// buffer-size line; the same messages through the recording wrappers with flight rings of 64,
// 512 and 4096 KB (the default), in pairs of passes with the plain receivers, each pair's
// throughput ratio kept and the heap allocations per message counted; and the thing registry's Find beside a plain std::unordered_map holding the
// same things (its baseline). Prints the throughputs and ratios at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "diag/TraceHelper.h"
#include "sdk/IThing.h"
#include "sdk/IThingFactory.h"
#include "world/ThingRegistry.h"
#include "world/WorldServices.h"
#include "world/receivers/ChangeMapDataReceiver.h"
#include "world/receivers/ContextDataReceivers.h"
#include "world/receivers/CountFeeDataReceiver.h"
#include "world/receivers/MainActionDataReceiver.h"
#include "world/recorder/RecordingReceiver.h"
#include "world/recorder/SessionRecorder.h"

// Every allocation of the process is counted, with its bytes.
std::atomic<uint64_t> g_Allocations{0};
std::atomic<uint64_t> g_AllocatedBytes{0};

void* operator new(size_t size) {
  ++g_Allocations;
  g_AllocatedBytes += size;
  if (void* p = std::malloc(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

namespace {

constexpr size_t kMessages = 1000000;
constexpr size_t kThings = 10000;
constexpr size_t kLookups = 1000000;
constexpr size_t kFlightBytes = 4096 * 1024;  // the default [Session] FlightKB
constexpr int kPairs = 21;  // plain and recorded passes of each ring size, in turn

// A thing that counts what reaches it.
class CountingThing final : public IThing {
 public:
  CountingThing(uint64_t uid, IThingRegistry* registry) : m_Uid(uid), m_Registry(registry) {}
  void Release() override {
    m_Registry->Remove(this);
    delete this;
  }
  uint64_t GetUid() override { return m_Uid; }
  void ApplyPrivateContext(const void*, uint32_t length) override { s_Bytes += length + 1; }
  void ApplyPublicContext(const void*, uint32_t length) override { s_Bytes += length + 1; }
  void HandleAction(uint32_t action, const void*, uint32_t length) override {
    s_Bytes += action + length;
  }
  int32_t GetMapId() override { return 0; }
  void GetPosition(int32_t* x, int32_t* y) override { *x = *y = 0; }
  static uint64_t s_Bytes;

 private:
  uint64_t m_Uid;
  IThingRegistry* m_Registry;
};
uint64_t CountingThing::s_Bytes = 0;

class Factory final : public IThingFactory {
 public:
  explicit Factory(IThingRegistry* registry) : m_Registry(registry) {}
  IThing* CreatePrivate(uint32_t, uint32_t low, uint32_t high, const void*, uint32_t) override {
    return new CountingThing((uint64_t{high} << 32) | low, m_Registry);
  }
  IThing* CreatePublic(uint32_t c, uint32_t low, uint32_t high, const void* d,
                       uint32_t n) override {
    return CreatePrivate(c, low, high, d, n);
  }
  void Release() override {}

 private:
  IThingRegistry* m_Registry;
};

// Counts the trace lines; the refused messages' lines are recognised by their ending.
class CountingLogbook final : public ILogbook {
 public:
  void SetLevel(int) override {}
  int GetLevel() override { return 11; }
  void Write(const char* text, uint32_t, int, int, int, int) override {
    const size_t length = std::strlen(text);
    const char kEnd[] = "buffer size error!";
    if (length >= sizeof kEnd - 1 && std::memcmp(text + length - (sizeof kEnd - 1), kEnd,
                                                 sizeof kEnd - 1) == 0)
      ++sizeErrors;
    else
      ++otherLines;
  }
  void Flush() override {}
  void Release() override {}
  uint64_t sizeErrors = 0;
  uint64_t otherLines = 0;
};

class Services final : public IWorldServices {
 public:
  Services(IThingRegistry* registry, IThingFactory* factory) : m_Registry(registry), m_Factory(factory) {
    m_Trace.Attach(&log);
  }
  IThingRegistry* ThingRegistry() override { return m_Registry; }
  IThingFactory* ThingFactory() override { return m_Factory; }
  ITraceHelper* Trace() override { return &m_Trace; }
  int32_t LoadMap(int32_t, int32_t, int32_t) override { return 1; }
  void ShowWarning(const char*, const char*) override {}
  void ShowPlayTimeNotice(const char*, uint32_t) override { ++notices; }
  uint32_t TickCount() override { return 0; }
  IInputDriver* InputDriver() override { return nullptr; }
  IHerald* EventServer() override { return nullptr; }
  ITerrainView* MapView() override { return nullptr; }
  int32_t CurrentMapId() override { return 0; }
  CountingLogbook log;
  uint64_t notices = 0;

 private:
  IThingRegistry* m_Registry;
  IThingFactory* m_Factory;
  ITraceHelper m_Trace;
};

struct Message {
  IDataReceiver* receiver;
  std::vector<uint8_t> body;
  bool malformed;
  IDataReceiver* recorded = nullptr;  // the same receiver behind its recording wrapper
};

// Things' uids: low halves that climb by 7 (so that the low 10 bits spread), high halves that
// repeat.
uint64_t UidOf(size_t i) { return (uint64_t{i % 13} << 32) | static_cast<uint32_t>(i * 7 + 1); }

void PutU32(std::vector<uint8_t>& b, uint32_t v) {
  for (int s = 0; s < 32; s += 8) b.push_back(static_cast<uint8_t>(v >> s));
}

std::vector<uint8_t> Uid(uint64_t uid) {
  std::vector<uint8_t> b;
  PutU32(b, static_cast<uint32_t>(uid));
  PutU32(b, static_cast<uint32_t>(uid >> 32));
  return b;
}

struct World {
  CThingRegistry registry;
  Factory factory{&registry};
  Services services{&registry, &factory};
  CMainActionDataReceiver mainAction{services};
  CPrivateContextDataReceiver privateContext{services};
  CPublicContextDataReceiver publicContext{services};
  CChangeMapDataReceiver changeMap{services};
  CCountFeeDataReceiver countFee{services};
  CSessionRecorder recorder{services};
  // as the client world registers them
  CRecordingReceiverOf<CMainActionDataReceiver> recordedMainAction{mainAction, 5, 5, recorder};
  CRecordingReceiverOf<CPrivateContextDataReceiver> recordedPrivateContext{privateContext, 5, 1,
                                                                           recorder};
  CRecordingReceiverOf<CPublicContextDataReceiver> recordedPublicContext{publicContext, 5, 2,
                                                                         recorder};
  CRecordingReceiverOf<CChangeMapDataReceiver> recordedChangeMap{changeMap, 5, 4, recorder};
  CRecordingReceiverOf<CCountFeeDataReceiver> recordedCountFee{countFee, 5, 11, recorder};
  std::vector<Message> messages;
  size_t malformed = 0;
  uint64_t ringAllocatedBytes = 0;  // what the last start of the recorder took from the heap

  IDataReceiver* RecordedOf(IDataReceiver* receiver) {
    if (receiver == &mainAction) return &recordedMainAction;
    if (receiver == &privateContext) return &recordedPrivateContext;
    if (receiver == &publicContext) return &recordedPublicContext;
    if (receiver == &changeMap) return &recordedChangeMap;
    return &recordedCountFee;
  }

  World() {
    std::vector<uint8_t> ctx;
    for (size_t i = 0; i < kThings; ++i) {
      ctx = Uid(UidOf(i));
      ctx.insert(ctx.end(), {2, 0, 0, 0, 1, 2, 3, 4});
      privateContext.OnReceived(ctx.data(), static_cast<uint32_t>(ctx.size()));
    }
    std::mt19937 random(20261218);
    IDataReceiver* const byKind[] = {&mainAction, &privateContext, &publicContext, &changeMap,
                                     &countFee};
    const uint32_t minimum[] = {10, 12, 12, 16, 140};
    messages.reserve(kMessages);
    for (size_t i = 0; i < kMessages; ++i) {
      const uint32_t pick = random() % 100;
      const uint64_t uid = UidOf(random() % kThings);
      Message m{nullptr, Uid(uid), false};
      if (pick < 10) {  // malformed: one byte short of its receiver's minimum
        const uint32_t kind = pick % 5;
        m.receiver = byKind[kind];
        m.body.resize(minimum[kind] - 1);
        m.malformed = true;
        ++malformed;
      } else if (pick < 70) {
        m.receiver = &mainAction;
        m.body.insert(m.body.end(), {1, 0, 10, 0, 0, 0, 20, 0, 0, 0});
      } else if (pick < 88) {
        m.receiver = &privateContext;
        m.body.insert(m.body.end(), {2, 0, 0, 0, 9, 9, 9, 9, 8, 8, 8, 8});
      } else if (pick < 98) {
        m.receiver = &publicContext;
        m.body.insert(m.body.end(), {2, 0, 0, 0, 7, 7});
      } else if (pick < 99) {
        m.receiver = &changeMap;
        m.body.assign(16, 0);  // change kind 0: acknowledged, nothing loaded
      } else {
        m.receiver = &countFee;
        m.body.assign(140, 'n');
      }
      m.recorded = RecordedOf(m.receiver);
      messages.push_back(std::move(m));
    }
  }
};

World& TheWorld() {
  static World world;
  return world;
}

// Delivers every message once, plain or through the recording wrappers; false when a message
// was lost or refused without its line.
bool DeliverPass(World& world, bool recorded) {
  uint64_t handled = 0, refused = 0;
  world.services.log.sizeErrors = 0;
  for (const Message& m : world.messages) {
    IDataReceiver* receiver = recorded ? m.recorded : m.receiver;
    if (receiver->OnReceived(m.body.data(), static_cast<uint32_t>(m.body.size())) != 0)
      ++handled;
    else
      ++refused;
  }
  return handled == kMessages - world.malformed && refused == world.malformed &&
         world.services.log.sizeErrors == world.malformed &&
         world.services.log.otherLines == 0 && world.registry.Count() == kThings;
}

double SecondsOfPass(World& world, bool recorded, bool& exact) {
  const auto start = std::chrono::steady_clock::now();
  exact = DeliverPass(world, recorded) && exact;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_Receivers(benchmark::State& state) {
  World& world = TheWorld();
  bool exact = true;
  uint64_t allocations = 0;
  for (auto _ : state) {
    const uint64_t before = g_Allocations;
    exact = DeliverPass(world, false) && exact;
    allocations += g_Allocations - before;
  }
  if (!exact) state.SkipWithError("messages lost or refused without their line");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kMessages));
  state.counters["malformed"] = static_cast<double>(world.malformed);
  state.counters["refused_lines"] = static_cast<double>(world.services.log.sizeErrors);
  state.counters["allocs_per_msg"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations() * kMessages);
}

// Argument: the flight ring's size in KB. Every iteration is a pair: one pass of all messages
// through the plain receivers and one through the recording wrappers, in turn first (so that
// neither side always follows the other), timed apart; the iteration's time is the recorded
// pass's. The ratio of each pair (plain time / recorded time, the recorded throughput as a
// share of the plain one) is kept; the pairs' min, median and max are the counters, so that a
// change of the machine's load during the run touches both sides alike. Beside them the ratio
// of the fastest plain pass to the fastest recorded one: the passes least disturbed by the
// machine.
void BM_ReceiversRecorded(benchmark::State& state) {
  World& world = TheWorld();
  const uint64_t before = g_AllocatedBytes;
  world.recorder.Start(static_cast<size_t>(state.range(0)) * 1024, nullptr);
  const uint64_t ringBytes = g_AllocatedBytes - before;
  bool exact = DeliverPass(world, true);  // fills the ring: every pair then drops as it records
  std::vector<double> ratios;
  double fastestPlain = 0, fastestRecorded = 0;
  uint64_t allocations = 0;
  for (auto _ : state) {
    const bool recordedFirst = ratios.size() % 2 == 1;
    double plain = 0, recorded = 0;
    if (!recordedFirst) plain = SecondsOfPass(world, false, exact);
    const uint64_t allocationsBefore = g_Allocations;
    recorded = SecondsOfPass(world, true, exact);
    allocations += g_Allocations - allocationsBefore;
    if (recordedFirst) plain = SecondsOfPass(world, false, exact);
    state.SetIterationTime(recorded);
    ratios.push_back(plain / recorded);
    if (fastestPlain == 0 || plain < fastestPlain) fastestPlain = plain;
    if (fastestRecorded == 0 || recorded < fastestRecorded) fastestRecorded = recorded;
  }
  if (!exact) state.SkipWithError("messages lost or refused without their line");
  if (world.recorder.Flight().View().messages == 0) state.SkipWithError("nothing recorded");
  std::sort(ratios.begin(), ratios.end());
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kMessages));
  state.counters["allocs_per_msg"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations() * kMessages);
  state.counters["ring_bytes"] = static_cast<double>(ringBytes);
  state.counters["ratio_min"] = ratios.front();
  state.counters["ratio_median"] = ratios[ratios.size() / 2];
  state.counters["ratio_max"] = ratios.back();
  state.counters["ratio_fastest"] = fastestPlain / fastestRecorded;
}

std::vector<uint64_t> LookupOrder() {
  std::mt19937 random(7);
  std::vector<uint64_t> uids(kLookups);
  for (uint64_t& uid : uids) uid = UidOf(random() % kThings);
  return uids;
}

void BM_RegistryFind(benchmark::State& state) {
  World& world = TheWorld();
  const std::vector<uint64_t> uids = LookupOrder();
  for (auto _ : state)
    for (uint64_t uid : uids) benchmark::DoNotOptimize(world.registry.Find(uid));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kLookups));
}

void BM_UnorderedMapFind(benchmark::State& state) {
  World& world = TheWorld();
  std::unordered_map<uint64_t, IThing*> plain;
  for (IThing* thing : world.registry.ListAll()) plain.emplace(thing->GetUid(), thing);
  const std::vector<uint64_t> uids = LookupOrder();
  for (auto _ : state)
    for (uint64_t uid : uids) {
      const auto found = plain.find(uid);
      benchmark::DoNotOptimize(found != plain.end() ? found->second : nullptr);
    }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kLookups));
}

BENCHMARK(BM_Receivers)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ReceiversRecorded)->Arg(64)->Arg(512)->Arg(kFlightBytes / 1024)
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kPairs);
BENCHMARK(BM_RegistryFind)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnorderedMapFind)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per item for the lines printed at the end.
class RateReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) failed = true;
      const double seconds = run.GetAdjustedRealTime() / 1e3;  // ms per iteration
      const std::string name = run.benchmark_name();
      if (name.rfind("BM_ReceiversRecorded", 0) == 0) {
        const int kb = std::atoi(name.c_str() + std::strlen("BM_ReceiversRecorded/"));
        recorded.push_back({kb, run.counters.at("allocs_per_msg"),
                            run.counters.at("ring_bytes"), run.counters.at("ratio_min"),
                            run.counters.at("ratio_median"), run.counters.at("ratio_max"),
                            run.counters.at("ratio_fastest")});
      } else if (name.rfind("BM_Receivers", 0) == 0) {
        receiverSeconds = seconds;
        plainAllocations = run.counters.at("allocs_per_msg");
      }
      if (name.rfind("BM_RegistryFind", 0) == 0) registrySeconds = seconds;
      if (name.rfind("BM_UnorderedMapFind", 0) == 0) mapSeconds = seconds;
    }
  }
  struct Recorded {
    int ringKB;
    double allocations, ringBytes;
    double ratioMin, ratioMedian, ratioMax;  // over the pairs of passes
    double ratioFastest;                      // the fastest plain pass / the fastest recorded
  };
  double receiverSeconds = 0, registrySeconds = 0, mapSeconds = 0;
  double plainAllocations = 0;
  std::vector<Recorded> recorded;
  bool failed = false;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TheWorld();
  RateReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (reporter.receiverSeconds > 0)
    std::printf("receivers: %.2f M messages/s over %zu things, %zu of %zu malformed and refused "
                "with their line (goal: at least 1.00 M/s)\n",
                kMessages / reporter.receiverSeconds / 1e6, kThings, TheWorld().malformed,
                kMessages);
  for (const RateReporter::Recorded& r : reporter.recorded)
    std::printf("recorded (ring %d KB) / plain receivers' throughput over %d pairs of passes: "
                "min %.3f, median %.3f, max %.3f, fastest passes %.3f (goal: at least 0.95); "
                "allocations a message: %.4f recorded, %.4f plain (goal: none added); ring: %.0f "
                "bytes taken for %d KB (goal: exactly)\n",
                r.ringKB, kPairs, r.ratioMin, r.ratioMedian, r.ratioMax, r.ratioFastest,
                r.allocations,
                reporter.plainAllocations, r.ringBytes, r.ringKB);
  if (reporter.mapSeconds > 0)
    std::printf("registry Find / std::unordered_map find = %.2f (%.1f ns vs %.1f ns a lookup)\n",
                reporter.registrySeconds / reporter.mapSeconds,
                reporter.registrySeconds / kLookups * 1e9, reporter.mapSeconds / kLookups * 1e9);
  return reporter.failed ? 1 : 0;
}
