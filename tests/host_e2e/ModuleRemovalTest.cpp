// The module-removal matrix: the registry's start-up with one module file of its steps missing.
// Each removal shows its helper's own report and the step's box, and stops there (what was
// made is released by Close); the sound module is optional and the start-up goes on without it.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/host_e2e/RegistryFolder.h"

namespace {

struct Removal {
  const char* file;
  const char* startLine;              // the step that fails
  const char* stepBox;                // its box text (empty caption), null: none
  std::vector<std::string> debug;     // the helper's debugger output
  std::vector<ShownBox> helperBoxes;  // the helper's own boxes, shown first
};

const char kTicklineCatchAll[] = "Create timer axis catch error\r\n";

std::vector<Removal> Removals() {
  return {
      {"Tickline.dll",
       "Start m_TimerAxisHelper.Create",
       "Create Tickline Failed!",
       {kTicklineCatchAll},
       {ShownBox{SystemText(ERROR_MOD_NOT_FOUND), "ERROR!! load Tickline.dll failed", true}}},
      {"Depot.dll",
       "Start m_ResMgrHelper.Create",
       "Create resmgr Failed!",
       {"Can not load Depot.dll", "\r\n"},
       {}},
      {"Tablekeep.dll",
       "Start TablekeepManagerHelper.Create",
       "Create script Update Failed!",
       {},
       {}},
      {"Herald.dll", "Start m_EventServerHelper.Create", "Create Event Server Failed!", {}, {}},
      {"Techne.dll",
       "Start m_SkillHelper.Create",
       "Create skill module Failed!",
       {"Can not load Techne.dll", "\r\n"},
       {}},
      {"Wares.dll",
       "Start item factory Create",
       "Create item factory Failed!",
       {"Can not load Wares.dll", "\r\n"},
       {}},
      {"Beings.dll",
       "Start thing factory Create",
       "Create thing factory Failed!",
       {"Can not load Beings.dll", "\r\n"},
       {ShownBox{"Can not load Beings.dll", "ERROR!! ThingClassFactory Create()!", false}}},
      {"Recharge.dll",
       "Start Cold Timer system Create",
       "Create Cold Timer system Failed!",
       {},
       {}},
      {"Sonance.dll", nullptr, nullptr, {"Can not load Sonance.dll", "\r\n"}, {}},
      {"Duel.dll", "Start pk system Create", "Create pk system Failed!", {}, {}},
      {"Afflict.dll", "Start state system Create", "Create state system Failed!", {}, {}},
      {"Visuals.dll", "Start effect factory Create", "Create effect factory Failed!", {}, {}},
      {"Potion.dll",
       "Start medicine client Create",
       "Create medicine client Failed!",
       {"Can not load Potion.dll", "\r\n"},
       {ShownBox{"Can not load Potion.dll", "ERROR!! load Potion.dll failed", false}}},
      {"Craft.dll", "Start work skill system Create", "Create work skill system Failed!", {}, {}},
      {"Wordguard.dll",
       "Start keyword filter Create",
       "Create keyword filter Failed!",
       {"Cann't load Wordguard.dll!", "\r\n"},
       {}},
  };
}

// The start-up lines up to and including startLine.
std::vector<std::string> LinesUpTo(const char* startLine) {
  std::vector<std::string> lines;
  for (const std::string& line : AllStepLines()) {
    lines.push_back(line);
    if (line == startLine) break;
  }
  return lines;
}

std::vector<std::string> Releases(const std::vector<std::string>& log) {
  std::vector<std::string> lines;
  for (const std::string& line : log)
    if (line.rfind("release ", 0) == 0) lines.push_back(line);
  return lines;
}

std::vector<std::string> Creations(const std::vector<std::string>& log) {
  std::vector<std::string> names;
  for (const std::string& line : log)
    if (line.rfind("create ", 0) == 0) names.push_back(line.substr(7, line.find(' ', 7) - 7));
  return names;
}

// The stand-ins the registry ends in its Close, in Close's order (Potion and Wordguard are
// never released, Herald only at exit).
std::vector<std::string> ExpectedReleases(const std::vector<std::string>& created) {
  std::vector<std::string> releases;
  for (const char* name : {"Craft", "Visuals", "Afflict", "Duel", "Sonance", "Recharge", "Beings",
                           "Wares", "Techne", "Tickline"})
    for (const std::string& made : created)
      if (made == name) releases.push_back(std::string("release ") + name);
  return releases;
}

void PrintTo(const Removal& removal, std::ostream* out) { *out << removal.file; }

class ModuleRemoval : public ::testing::TestWithParam<Removal> {};

TEST_P(ModuleRemoval, ShowsTheStepsFailureAndStopsThere) {
  const Removal& removal = GetParam();
  std::string name = removal.file;
  name = name.substr(0, name.find('.'));
  const std::string folder = PrepareFolder("without_" + name, {removal.file});
  const RegistryOutcome run = RunRegistry(folder, "");
  ASSERT_TRUE(run.exited) << "the run did not end";
  ASSERT_FALSE(run.report.empty());

  std::vector<ShownBox> boxes = removal.helperBoxes;
  if (removal.stepBox != nullptr) boxes.push_back(ShownBox{removal.stepBox, "", false});
  ASSERT_EQ(run.boxes.size(), boxes.size());
  for (size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_EQ(run.boxes[i].text, boxes[i].text);
    EXPECT_EQ(run.boxes[i].caption, boxes[i].caption);
    EXPECT_EQ(run.boxes[i].icon, boxes[i].icon);
  }
  EXPECT_EQ(run.debug, removal.debug);

  const std::vector<std::string> created = Creations(Before(run.moduleLog, "registry closed"));
  if (removal.startLine == nullptr) {
    // Without sound: the failure line instead of the finish line, and everything else.
    std::vector<std::string> lines = AllStepLines();
    for (std::string& line : lines)
      if (line == "Finish sound system Create") line = "Create sound system Failed!";
    EXPECT_EQ(StepLines(run.trace), lines);
    EXPECT_EQ(run.report[0], "create 1");
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_NE(std::find(run.report.begin(), run.report.end(), "GetSonance 0"), run.report.end());
  } else {
    EXPECT_EQ(StepLines(run.trace), LinesUpTo(removal.startLine));
    EXPECT_EQ(run.report[0], "create 0");
    EXPECT_EQ(run.exitCode, 1u);
    EXPECT_NE(std::find(run.report.begin(), run.report.end(), "ClientWorld 0"), run.report.end());
  }
  if (name == "Wordguard") {
    // Every other service exists when the keyword filter is missing.
    for (const char* present :
         {"GetRecharge 1", "GetSonance 1", "GetDuel 1", "GetAfflict 1", "GetVisuals 1",
          "GetPotion 1", "GetCraft 1", "Config 1", "ThingFactory 1", "ItemFactory 1",
          "SkillManager 1", "EventServer 1", "TableManager 1", "ResMgr 1", "TimerAxis 1"})
      EXPECT_NE(std::find(run.report.begin(), run.report.end(), present), run.report.end())
          << present;
  }
  // Close ends exactly what was made, in its order.
  EXPECT_EQ(Releases(Before(run.moduleLog, "registry closed")), ExpectedReleases(created));
}

INSTANTIATE_TEST_SUITE_P(EachStep, ModuleRemoval, ::testing::ValuesIn(Removals()),
                         [](const ::testing::TestParamInfo<Removal>& info) {
                           std::string name = info.param.file;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
