// CGlobal::Create over a copy of the game folder: the start-up lines in order, the arguments
// the modules received, the release order of Close and of the exit, and the runs without a
// trace service and with a null font.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/host_e2e/RegistryFolder.h"

namespace {

std::vector<std::string> Starting(const std::vector<std::string>& log, const std::string& prefix) {
  std::vector<std::string> lines;
  for (const std::string& line : log)
    if (line.rfind(prefix, 0) == 0) lines.push_back(line);
  return lines;
}

std::vector<std::string> Ends(const std::vector<std::string>& log) {
  std::vector<std::string> lines;
  for (const std::string& line : log)
    if (line.rfind("release ", 0) == 0 || line.rfind("unload ", 0) == 0) lines.push_back(line);
  return lines;
}

bool Reports(const RegistryOutcome& run, const std::string& line) {
  for (const std::string& reported : run.report)
    if (reported == line) return true;
  return false;
}

TEST(RegistryStart, CreatesEveryServiceInOrderAndClosesInOrder) {
  const std::string folder = PrepareFolder("complete", {});
  const RegistryOutcome run = RunRegistry(folder, "");
  ASSERT_TRUE(run.exited);
  EXPECT_EQ(run.exitCode, 0u);
  EXPECT_TRUE(run.boxes.empty());
  EXPECT_EQ(StepLines(run.trace), AllStepLines());
  ASSERT_FALSE(run.report.empty());
  EXPECT_EQ(run.report[0], "create 1");
  for (const char* present :
       {"GetRecharge 1", "GetSonance 1", "GetDuel 1", "GetAfflict 1", "GetVisuals 1", "GetPotion 1",
        "GetCraft 1", "GetWordguard 1", "TimerAxis 1", "ResMgr 1", "TableManager 1",
        "EventServer 1", "SkillManager 1", "ItemFactory 1", "ThingFactory 1", "Config 1"})
    EXPECT_TRUE(Reports(run, present)) << present;
  // The last step points the registry at its embedded client world.
  EXPECT_TRUE(Reports(run, "ClientWorld 1"));
  // Modules of the game application's start-up are not the registry's.
  for (const char* absent : {"GetParley 0", "GetInputDriver 0", "GetKinship 0", "GetGuild 0",
                             "GetLedger 0"})
    EXPECT_TRUE(Reports(run, absent)) << absent;

  // Each factory received its fixed arguments and the registry (whose user value it read).
  const std::vector<std::string> created = Starting(run.moduleLog, "create ");
  const std::vector<std::string> expectedCreated = {
      "create Tickline 1",
      "create Herald " + folder + "\\Data\\Scp\\Event.res 1",
      "create Techne 1 user=4242",
      "create Wares 3 user=4242",
      "create Beings 2 user=4242",
      "create Recharge data\\scp\\Recharge.res tables=1 user=4242",
      "create Sonance 16 user=4242",
      "create Duel user=4242",
      "create Afflict 0 user=4242",
      "create Visuals 0 user=4242",
      "create Potion 2 user=4242",
      "create Craft 0 user=4242",
      "create Wordguard"};
  EXPECT_EQ(created, expectedCreated);

  // Close in its fixed order; what is left goes at exit; the keyword filter never ends.
  const std::vector<std::string> atClose = {
      "release Craft",    "unload Potion",  "release Visuals", "release Afflict",
      "release Duel",     "unload Duel",    "release Sonance", "unload Sonance",
      "release Recharge", "release Beings", "unload Beings",   "release Wares",
      "unload Wares",     "release Techne", "release Tickline"};
  EXPECT_EQ(Ends(Before(run.moduleLog, "registry closed")), atClose);
  const std::vector<std::string> atExit = {"unload Craft",    "unload Visuals", "unload Afflict",
                                           "unload Recharge", "unload Techne",  "release Herald",
                                           "unload Herald"};
  EXPECT_EQ(Ends(After(run.moduleLog, "registry closed")), atExit);
  for (const char* line : {"closed Tickline.dll 1", "closed Depot.dll 0", "closed Tablekeep.dll 0",
                           "closed Wordguard.dll 1", "closed Herald.dll 1"})
    EXPECT_TRUE(Reports(run, line)) << line;
}

// Without a trace service the start-up writes no trace lines: each goes to the debugger output,
// followed by a line break, and the start-up succeeds.
TEST(RegistryStart, WithoutATraceServiceTheLinesGoToTheDebugger) {
  const std::string folder = PrepareFolder("notrace", {});
  const RegistryOutcome run = RunRegistry(folder, "notrace");
  ASSERT_TRUE(run.exited);
  EXPECT_TRUE(run.trace.empty());
  std::vector<std::string> steps;
  for (size_t i = 0; i + 1 < run.debug.size(); ++i)
    if (run.debug[i + 1] == "\r\n") steps.push_back(run.debug[i]);
  EXPECT_EQ(StepLines(steps), AllStepLines());
  EXPECT_TRUE(run.boxes.empty());
  EXPECT_EQ(run.exitCode, 0u);
}

// The registry points at its client world only once every step succeeded: a start-up that
// fails at its last step (the keyword filter) leaves the pointer null.
TEST(RegistryStart, AFailedStartLeavesNoClientWorld) {
  const std::string folder = PrepareFolder("nowordguard", {"Wordguard.dll"});
  const RegistryOutcome run = RunRegistry(folder, "");
  ASSERT_TRUE(run.exited);
  EXPECT_EQ(run.exitCode, 1u);
  ASSERT_FALSE(run.report.empty());
  EXPECT_EQ(run.report[0], "create 0");
  EXPECT_TRUE(Reports(run, "ClientWorld 0"));
  EXPECT_FALSE(Reports(run, "ClientWorld 1"));
  EXPECT_TRUE(Reports(run, "Config 1"));  // the steps before it all ran
}

TEST(RegistryStart, ANullFontStopsAfterTheTableManagerWithoutABox) {
  const std::string folder = PrepareFolder("nullfont", {});
  const RegistryOutcome run = RunRegistry(folder, "nullfont");
  ASSERT_TRUE(run.exited);
  EXPECT_EQ(run.exitCode, 1u);
  EXPECT_TRUE(run.boxes.empty());
  const std::vector<std::string> expected(AllStepLines().begin(), AllStepLines().begin() + 6);
  EXPECT_EQ(StepLines(run.trace), expected);
  EXPECT_EQ(Starting(run.moduleLog, "create "), std::vector<std::string>{"create Tickline 1"});
  EXPECT_EQ(Ends(Before(run.moduleLog, "registry closed")),
            std::vector<std::string>{"release Tickline"});
}

}  // namespace
