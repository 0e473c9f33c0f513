// The guardian tables' base: Create and its three messages, Parse from both notifications, and
// Random with its draw counter and reseed, through a scripted generator.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "sdk/ITablekeepManager.h"
#include "tables/reading/ConfigureBase.h"
#include "tests/tables/TableTestSupport.h"
#include "tests/tables/ScriptedRandom.h"

namespace {

// Counts every Parse with its arguments; answers what it is told.
class CountingTable : public ConfigureBase {
 public:
  CountingTable(TableServices& services, IRandomSource& random) : ConfigureBase(services, random) {}
  // The return value is scripted through accept, so a test can make the table refuse its data. The
  // arguments are reduced to a count and a string copy, which stay valid after the call returns.
  int32_t Parse(ITableObject* table, ResScriptNode* script, const char* path) override {
    ++parses;
    // A null table is recorded as -1, which keeps it apart from a table with 0 rows.
    lastRows = table != nullptr ? table->GetCount() : -1;
    lastPath = path != nullptr ? path : "";
    return accept;
  }
  int parses = 0;
  int32_t lastRows = -1;
  std::string lastPath;
  int32_t accept = 1;
};

// Keeps ConfigureBase's own Parse.
class PlainTable : public ConfigureBase {
 public:
  PlainTable(TableServices& services, IRandomSource& random) : ConfigureBase(services, random) {}
};

// Forwards to the real manager and counts the loads.
class CountingManager : public ITablekeepManager {
 public:
  explicit CountingManager(ITablekeepManager* real) : m_real(real) {}
  // The count goes up before forwarding, so a load that fails in the real manager is counted too.
  int32_t Load(const char* path, ITableSink* sink) override {
    ++loads;
    return m_real->Load(path, sink);
  }
  int32_t Update(const char* path) override { return m_real->Update(path); }
  void AddSink(const char* path, ITableSink* sink) override { m_real->AddSink(path, sink); }
  void RemoveSink(const char* path, ITableSink* sink) override { m_real->RemoveSink(path, sink); }
  // Left empty so that a release of this wrapper does not pass on to the wrapped manager, which
  // other code still uses.
  void Release() override {}
  int loads = 0;

 private:
  ITablekeepManager* m_real;
};

// Records the flags of every line.
class FlagLogbook : public ILogbook {
 public:
  void SetLevel(int) override {}
  int GetLevel() override { return 11; }
  void Write(const char* text, uint32_t, int, int, int lineFlag, int secondFlag) override {
    lines.push_back(text);
    flags.push_back({lineFlag, secondFlag});
  }
  void Flush() override {}
  void Release() override {}
  std::vector<std::string> lines;
  std::vector<std::pair<int, int>> flags;
};

const char kPath[] = "data\\scp\\Probe.cse";

class ConfigureBaseTest : public TableTest {
 protected:
  ScriptedRandom m_random;
};

TEST_F(ConfigureBaseTest, CreateParsesAndUpdatesReachTheSameParse) {
  WriteCse(kPath, Csv({"a,b", "1,2", "3,4"}));
  CountingTable table(m_services, m_random);
  EXPECT_EQ(table.Create(kPath), 1);
  EXPECT_EQ(table.parses, 1);
  // The header line is not part of the count: three lines in the file give 2 rows here, and the
  // four lines written below give 3.
  EXPECT_EQ(table.lastRows, 2);
  EXPECT_EQ(table.lastPath, kPath);
  WriteCse(kPath, Csv({"a,b", "1,2", "3,4", "5,6"}));
  EXPECT_TRUE(Update(kPath));
  EXPECT_EQ(table.parses, 2);
  EXPECT_EQ(table.lastRows, 3);
  EXPECT_TRUE(Lines().empty());
  UnregisterTables(m_services);
}

TEST_F(ConfigureBaseTest, TheBaseParseAcceptsWithoutReading) {
  WriteCse(kPath, Csv({"a", "1"}));
  PlainTable table(m_services, m_random);
  EXPECT_EQ(table.Create(kPath), 1);
  // Null arguments succeed because the base Parse looks at none of them. Both notifications answer
  // with its result, so a derived class only has to override Parse.
  EXPECT_TRUE(table.OnLoad(nullptr, nullptr, nullptr));
  EXPECT_TRUE(table.OnUpdate(nullptr, nullptr, nullptr));
  UnregisterTables(m_services);
}

TEST_F(ConfigureBaseTest, EachCreateFailureWritesItsMessageThroughTheConfigVariant) {
  FlagLogbook logbook;
  ITraceHelper trace;
  trace.Attach(&logbook);
  CountingManager manager(m_manager);
  TableServices services;
  services.manager = &manager;
  services.trace = &trace;
  CountingTable table(services, m_random);

  // The path is checked first, before any use of the manager, which is why loads stays at 0.
  EXPECT_EQ(table.Create(nullptr), 0);
  EXPECT_EQ(manager.loads, 0);  // the manager is never asked
  EXPECT_EQ(logbook.lines,
            std::vector<std::string>{"ConfigureBase::Create(NULL==szScriptFileName)"});

  EXPECT_EQ(table.Create(kPath), 0);  // the file is missing
  EXPECT_EQ(logbook.lines.back(), std::string("ConfigureBase::Create(") + kPath + ")");

  WriteCse(kPath, Csv({"a", "1"}));
  table.accept = 0;  // a refusing Parse fails the manager's load too
  EXPECT_EQ(table.Create(kPath), 0);
  // Only the refused load got as far as Parse; the missing file failed before it.
  EXPECT_EQ(table.parses, 1);
  EXPECT_EQ(logbook.lines.back(), std::string("ConfigureBase::Create(") + kPath + ")");

  // The table was built while the manager was set, yet it sees this change, so it reads the
  // manager from the shared services at each Create.
  services.manager = nullptr;
  EXPECT_EQ(table.Create(kPath), 0);
  EXPECT_EQ(logbook.lines.back(), "ConfigureBase::Create(NULL==pScript)");
  // Two of the four failures reached the manager: the missing file and the refused Parse. The null
  // path and the null manager stop earlier, but each still writes one line.
  EXPECT_EQ(manager.loads, 2);
  ASSERT_EQ(logbook.lines.size(), 4u);
  for (const auto& flag : logbook.flags) EXPECT_EQ(flag, std::make_pair(1, 1));
  // The manager is put back because UnregisterTables is handed these same services.
  services.manager = &manager;
  UnregisterTables(services);
}

TEST_F(ConfigureBaseTest, RandomBounds) {
  CountingTable table(m_services, m_random);
  struct Case {
    int32_t high, low, r, expected;
  };
  // The expected values fit low + (high - low) * r / 32768, with the quotient cut toward zero
  // before low is added. For 10000 and 1, r = 3 gives 0.92, cut to 0, hence 1, while r = 4 gives
  // 1.22, hence 2. The high bound is not reached: r = 32767 gives 9998 + 1 = 9999. With high 0 and
  // low 1 the quotient -0.99 is cut to 0, so the answer is 1.
  const Case cases[] = {
      {1, 1, 0, 1},
      {1, 1, 32767, 1},
      {10000, 1, 0, 1},
      {10000, 1, 32767, 9999},
      {10000, 1, 16384, 5000},
      {10000, 1, 3, 1},
      {10000, 1, 4, 2},
      {2, 1, 32767, 1},
      {0, 1, 32767, 1},
      {100, 50, 32767, 99},
      {-10, 0, 32767, -9},
  };
  for (const Case& c : cases) {
    m_random.Set({c.r});
    EXPECT_EQ(table.Random(c.high, c.low), c.expected) << c.high << " " << c.low << " " << c.r;
  }
}

TEST_F(ConfigureBaseTest, The10001stDrawOfATableReseeds) {
  CountingTable first(m_services, m_random);
  CountingTable second(m_services, m_random);
  // These draws bring the counter to 10000 without a reseed; the check trips on the call after
  // that.
  for (int i = 0; i < 10000; ++i) first.Random(10, 0);
  EXPECT_TRUE(m_random.reseeds.empty());
  EXPECT_EQ(first.DrawCounter(), 10000u);
  second.Random(10, 0);  // each table counts its own draws
  EXPECT_EQ(second.DrawCounter(), 1u);
  first.Random(10, 0);
  EXPECT_EQ(m_random.reseeds.size(), 1u);
  EXPECT_EQ(first.DrawCounter(), 0u);
  // The sum is 10000 draws, one from the second table and one from the call that reseeded.
  EXPECT_EQ(m_random.draws, 10002);  // a reseeding call still draws
  // The reseeding call leaves the counter at 0 and not 1, so another 10000 draws pass quietly and
  // the next one reseeds again.
  for (int i = 0; i < 10000; ++i) first.Random(10, 0);
  EXPECT_EQ(m_random.reseeds.size(), 1u);
  first.Random(10, 0);
  EXPECT_EQ(m_random.reseeds.size(), 2u);
  EXPECT_EQ(second.DrawCounter(), 1u);
}

TEST(RuntimeRandomTest, FifteenBitValuesThatRepeatAfterTheSameSeed) {
  IRandomSource& random = RuntimeRandom();
  std::vector<int32_t> first, second;
  random.Reseed(7);
  for (int i = 0; i < 100; ++i) first.push_back(random.Next());
  random.Reseed(7);
  for (int i = 0; i < 100; ++i) second.push_back(random.Next());
  EXPECT_EQ(first, second);
  for (int32_t value : first) {
    EXPECT_GE(value, 0);
    EXPECT_LE(value, 32767);
  }
  std::srand(7);  // the same process-wide generator as the C runtime's
  // The mask keeps the low 15 bits, 0 to 32767, so the comparison also holds where RAND_MAX is
  // larger.
  EXPECT_EQ(std::rand() & 0x7FFF, first[0]);
}

}  // namespace
