// Every module of the table with its file missing, its export missing, its factory returning 0
// and its factory raising an exception: exactly the specified debugger output, message boxes,
// error text or silence, a false result, and what stays loaded.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/host/ProbeRun.h"
#include "tests/host/doubles/FaultDouble.h"

namespace {

// The ways a create can fail, in the order it meets them: loading the file, looking up the export,
// calling the factory. A new value needs its own field in ModuleCase, a case in both switches
// below and a place in the list in AllCases.
enum class Fault { kMissing, kNoExport, kZero, kThrows };

// What one fault leaves behind: the debugger output (one entry per call), the message boxes
// and the helper's error text.
struct Expected {
  // Compared call by call: a text and a line end sent separately are two entries, while a text
  // that carries its own "\r\n" is one. Joining or splitting them here fails the test even though
  // the output would read the same.
  std::vector<std::string> debug;
  // In the order shown. The last value of a box says whether it has an icon; in this table the
  // boxes with the system's text have one and the boxes with a fixed text do not.
  std::vector<ShownBox> boxes;
  // Expected in both state reports, so the text has to survive the close. It stays empty for
  // modules that report by debugger output or box.
  std::string error;
};

// One row of kModules, filled by position: the name, four Expected values in the order of Fault,
// then the two flags. Swapping two fields of the same type would still compile and silently
// exchange their expectations.
struct ModuleCase {
  // Also becomes part of the test's name, so it has to be unique in the table and keep to letters,
  // digits and underscores. Easel and EaselBitmap name the same Easel.dll but have their own rows
  // because they look up different exports.
  const char* module;  // the probe's name of the helper
  Expected missing;    // the file is absent
  Expected noExport;   // the factory export is absent
  // May be wholly empty, as for Tickline or Terrain: the failure then shows in the "create 0"
  // report alone.
  Expected zero;       // the factory returns 0
  // The catch-all text often differs from the one for a zero result by a few characters, such as
  // "catch error!" with a separate line end against "catch error\r\n" in one piece, so the two
  // can't be shared.
  Expected throws;     // the factory raises an exception
  // False for Tickline, whose library is expected to stay loaded while the helper reports held=0.
  bool keepsHandle;    // the helper keeps the handle of a library it loaded
  // False means the library is still loaded after the close, and the handle still held if
  // keepsHandle is true. Neither flag matters for a missing file, where nothing was loaded.
  bool unloadsAtClose;
};

// Grouped by reporting family. The catch-all boxes show the system's text for the last error
// of the failed step (the fault doubles raise with kFaultDoubleLastError).
const ModuleCase kModules[] = {
    // Debugger output: the text, then a line end; the catch-all text carries its own.
    {"Depot",
     {{"Can not load Depot.dll", "\r\n"}, {}, ""},
     {{"Can not GetProcAddress('CreateDepot')", "\r\n"}, {}, ""},
     {{"CreateDepot() error", "\r\n"}, {}, ""},
     {{"CIResMgrHelper::Create() : catch error\r\n"}, {}, ""},
     true,
     true},
    {"Techne",
     {{"Can not load Techne.dll", "\r\n"}, {}, ""},
     {{"Can not GetProAddress('CreateTechneManager')", "\r\n"}, {}, ""},
     {{"CreateTechneManager() catch error!", "\r\n"}, {}, ""},
     {{"CreateTechneManager() catch error\r\n"}, {}, ""},
     true,
     false},
    {"Wares",
     {{"Can not load Wares.dll", "\r\n"}, {}, ""},
     {{"Can not GetProAddress('CreateWaresFactory')", "\r\n"}, {}, ""},
     {{"CreateWaresFactory() catch error!", "\r\n"}, {}, ""},
     {{"CreateWaresFactory() catch error\r\n"}, {}, ""},
     true,
     true},
    {"Sonance",
     {{"Can not load Sonance.dll", "\r\n"}, {}, ""},
     {{"Can not GetProcAddress('CreateSonance')", "\r\n"}, {}, ""},
     {{"call fail in function : CreateSonance()", "\r\n"}, {}, ""},
     {{"CreateSonance::Create() : catch error\r\n"}, {}, ""},
     true,
     true},
    {"Wordguard",
     {{"Cann't load Wordguard.dll!", "\r\n"}, {}, ""},
     {{"Cann't get process CreateWordguard!", "\r\n"}, {}, ""},
     {{"Create Wordguard error!", "\r\n"}, {}, ""},
     {{"Wordguard unknow error!", "\r\n"}, {}, ""},
     true,
     false},
    {"Steer",
     {{"Can not load Steer.dll", "\r\n"}, {}, ""},
     {{"Can not GetProAddress('dllCreateSteer')", "\r\n"}, {}, ""},
     {{"dllCreateSteer() catch error", "\r\n"}, {}, ""},
     {{"dllCreateSteer() catch error\r\n"}, {}, ""},
     true,
     true},
    {"Parley",
     {{"Can not load Parley.dll", "\r\n"}, {}, ""},
     {{"Can not GetProAddress('CreateParleyClient')", "\r\n"}, {}, ""},
     {{"CreateParleyClient() catch error!", "\r\n"}, {}, ""},
     {{"CreateParleyClient() catch error\r\n"}, {}, ""},
     true,
     true},
    {"Kinship",
     {{"Can not load Kinship.dll", "\r\n"}, {}, ""},
     {{"Can not GetProAddress('CreateKinshipClient')", "\r\n"}, {}, ""},
     {{"CreateKinshipClient() catch error!", "\r\n"}, {}, ""},
     {{"CreateKinshipClient() catch error\r\n"}, {}, ""},
     true,
     true},
    {"Party",
     {{"Can not load Party.dll", "\r\n"}, {}, ""},
     {{"Can not GetProAddress('CreatePartyClient')", "\r\n"}, {}, ""},
     {{"CreatePartyClient() catch error!", "\r\n"}, {}, ""},
     {{"CreatePartyClient() catch error\r\n"}, {}, ""},
     true,
     true},
    {"Contact",
     {{"Can not load Contact.dll", "\r\n"}, {}, ""},
     {{"Can not GetProAddress('CreateContactClient')", "\r\n"}, {}, ""},
     {{"CreateContactClient() catch error!", "\r\n"}, {}, ""},
     {{"CreateContactClient() catch error\r\n"}, {}, ""},
     true,
     true},
    {"Barter",
     {{"Can not load Barter.dll", "\r\n"}, {}, ""},
     {{"Can not GetProAddress('CreateNpcBarterClient')", "\r\n"}, {}, ""},
     {{"CreateNpcBarterClient() catch error!", "\r\n"}, {}, ""},
     {{"CreateNpcBarterClient() catch error\r\n"}, {}, ""},
     true,
     true},
    {"Guild",
     {{"Load Guild.dll failed !", "\r\n"}, {}, ""},
     {{"Not Find getGuildClientInstance !", "\r\n"}, {}, ""},
     {{"getGuildClientInstance() Failed!", "\r\n"}, {}, ""},
     {{"getGuildClientInstance() catch error\r\n"}, {}, ""},
     true,
     true},
    {"Ledger",
     {{"Can not load Ledger.dll", "\r\n"}, {}, ""},
     {{"Can not GetProAddress('CreateLedgerClient')", "\r\n"}, {}, ""},
     {{"CreateLedgerClient() catch error!", "\r\n"}, {}, ""},
     {{"CreateLedgerClient() catch error\r\n"}, {}, ""},
     true,
     true},
    {"Vault",
     {{"Can not load Vault.dll", "\r\n"}, {}, ""},
     {{"Can not GetProcAddress('ProcCreateVault')", "\r\n"}, {}, ""},
     {{"CreateVault() catch error!", "\r\n"}, {}, ""},
     {{"CreateVault() catch error\r\n"}, {}, ""},
     true,
     false},
    // Error text: kept by the helper; the catch-all keeps "Unknown Error!".
    {"Tablekeep",
     {{}, {}, "Can't load Tablekeep.dll"},
     {{}, {}, "Can't GetProcAddress('CreateTablekeepManager')"},
     {{}, {}, "CreateTablekeepManager() error!"},
     {{}, {}, "Unknown Error!"},
     true,
     true},
    {"Herald",
     {{}, {}, "Can't load Herald.dll"},
     {{}, {}, "Can't GetProcAddress('CreateHerald')"},
     {{}, {}, "CreateHerald() error!"},
     {{}, {}, "Unknown Error!"},
     true,
     true},
    {"Recharge",
     {{}, {}, "Can't load Recharge.dll"},
     {{}, {}, "Can't GetProcAddress('CreateRechargeObject')"},
     {{}, {}, "CreateRechargeObject() error!"},
     {{}, {}, "Unknown Error!"},
     true,
     false},
    {"Duel",
     {{}, {}, "Can't load Duel.dll"},
     {{}, {}, "Can't GetProcAddress('CreateDuelSystem')"},
     {{}, {}, "CreateDuelSystem() error!"},
     {{}, {}, "Unknown Error!"},
     true,
     true},
    {"Afflict",
     {{}, {}, "Can't load Afflict.dll"},
     {{}, {}, "Can't GetProcAddress('CreateAfflictObject')"},
     {{}, {}, "CreateAfflictObject() error!"},
     {{}, {}, "Unknown Error!"},
     true,
     false},
    {"Visuals",
     {{}, {}, "Can't load Visuals.dll"},
     {{}, {}, "Can't GetProcAddress('CreateVisualsFactory')"},
     {{}, {}, "CreateVisualsFactory() error!"},
     {{}, {}, "Unknown Error!"},
     true,
     false},
    {"Craft",
     {{}, {}, "Can't load Craft.dll"},
     {{}, {}, "Can't GetProcAddress('CreateCraftObject')"},
     {{}, {}, "CreateCraftObject() error!"},
     {{}, {}, "Unknown Error!"},
     true,
     false},
    {"Satchel",
     {{}, {}, "Can't load Satchel.dll"},
     {{}, {}, "Can't GetProcAddress('CreateSatchelMgr')"},
     {{}, {}, "CreateSatchelMgr() error!"},
     {{}, {}, "Unknown Error!"},
     true,
     true},
    // Message box: the text on the debugger output and in a box; the catch-all shows the
    // system's text of the last error under the second caption.
    {"Beings",
     {{"Can not load Beings.dll", "\r\n"},
      {{"Can not load Beings.dll", "ERROR!! ThingClassFactory Create()!", false}},
      ""},
     {{"Can not GetProAddress('CreateBeingsFactory')", "\r\n"},
      {{"Can not GetProAddress('CreateBeingsFactory')", "ERROR!! ThingClassFactory Create()!",
        false}},
      ""},
     {{"CreateBeingsFactory() catch error!", "\r\n"},
      {{"CreateBeingsFactory() catch error!", "ERROR!! ThingClassFactory Create()!", false}},
      ""},
     {{"CreateBeingsFactory() catch error\r\n"},
      {{SystemText(kFaultDoubleLastError), "ThingClassFactory Create Error", true}},
      ""},
     true,
     true},
    {"Potion",
     {{"Can not load Potion.dll", "\r\n"},
      {{"Can not load Potion.dll", "ERROR!! load Potion.dll failed", false}},
      ""},
     {{"Can not GetProAddress('CreatePotionClient')", "\r\n"},
      {{"Can not GetProAddress('CreatePotionClient')", "ERROR!! load Potion.dll failed", false}},
      ""},
     {{"CreatePotionClient() catch error!", "\r\n"},
      {{"CreatePotionClient() catch error!", "ERROR!! load Potion.dll failed", false}},
      ""},
     {{"CreatePotionClient() catch error\r\n"},
      {{SystemText(kFaultDoubleLastError), "ERROR!! load Potion.dll failed", true}},
      ""},
     true,
     true},
    {"Realm",
     {{"Can not load Realm.dll", "\r\n"},
      {{"Can not load Realm.dll", "ERROR!! Realm Create()!", false}},
      ""},
     {{"Can not GetProAddress('CreateRealmModule')", "\r\n"},
      {{"Can not GetProAddress('CreateRealmModule')", "ERROR!! Realm Create()!", false}},
      ""},
     {{"CreateRealmModule() catch error!", "\r\n"},
      {{"CreateRealmModule() catch error!", "ERROR!! Realm Create()!", false}},
      ""},
     {{"CreateRealmModule() catch error\r\n"},
      {{SystemText(kFaultDoubleLastError), "Realm Create Error", true}},
      ""},
     true,
     true},
    // Catch-all only: every failure but a zero result ends in the catch-all and its box.
    {"Tickline",
     {{"Create timer axis catch error\r\n"},
      {{SystemText(ERROR_MOD_NOT_FOUND), "ERROR!! load Tickline.dll failed", true}},
      ""},
     {{"Create timer axis catch error\r\n"},
      {{SystemText(ERROR_PROC_NOT_FOUND), "ERROR!! load Tickline.dll failed", true}},
      ""},
     {{}, {}, ""},
     {{"Create timer axis catch error\r\n"},
      {{SystemText(kFaultDoubleLastError), "ERROR!! load Tickline.dll failed", true}},
      ""},
     false,
     false},
    // Silent: the text on the debugger output without a line end; a zero result is not
    // reported.
    {"Easel",
     {{"Can not load Easel.dll"}, {}, ""},
     {{"Can not Get CreateICanvas!"}, {}, ""},
     {{}, {}, ""},
     {{}, {}, ""},
     true,
     false},
    {"EaselBitmap",
     {{"Can not load Easel.dll"}, {}, ""},
     {{"Can not Get CreateIBitmap!"}, {}, ""},
     {{}, {}, ""},
     {{}, {}, ""},
     true,
     false},
    // Load only: the missing file with a line end, the missing export with its own.
    {"Terrain",
     {{"can not load Terrain.dll", "\r\n"}, {}, ""},
     {{"Can not GetProcAddress() : dllLoadTerrain\r\n"}, {}, ""},
     {{}, {}, ""},
     {{}, {}, ""},
     true,
     true},
};

// Picks the row's expectation for one fault. The result refers into m and is not a copy, so it is
// valid as long as the row is; the rows of kModules last for the whole program.
const Expected& ExpectedFor(const ModuleCase& m, Fault fault) {
  switch (fault) {
    case Fault::kMissing:
      return m.missing;
    case Fault::kNoExport:
      return m.noExport;
    case Fault::kZero:
      return m.zero;
    case Fault::kThrows:
      return m.throws;
  }
  // Reached only by a value outside the enumerators; it gives the function a result on that path
  // too.
  return m.missing;
}

// The word serves twice: it selects the folder of doubles the probe runs with, and it ends the
// test's name. Changing one therefore renames the tests and needs a folder of the same name.
const char* FaultFolder(Fault fault) {
  switch (fault) {
    case Fault::kMissing:
      return "missing";
    case Fault::kNoExport:
      return "noexport";
    case Fault::kZero:
      return "zero";
    case Fault::kThrows:
      return "throws";
  }
  return "";
}

// Builds the exact line the probe has to report for its state command. Tablekeep with its file
// missing gives "state loaded=0 held=0 interfaces=0 error=Can't load Tablekeep.dll"; with an empty
// error the line ends right after "error=". The interface count is fixed at 0 because every case
// here is a failed create.
std::string State(bool loaded, bool held, const std::string& error) {
  return "state loaded=" + std::to_string(loaded ? 1 : 0) +
         " held=" + std::to_string(held ? 1 : 0) + " interfaces=0 error=" + error;
}

// One test parameter. It points at its row in kModules rather than copying it, which holds because
// the table outlives the tests.
struct FaultCase {
  const ModuleCase* module;
  Fault fault;
};

// GoogleTest finds this by argument-dependent lookup and shows a failed parameter as, say, "Depot
// noexport"; without it the parameter would be printed as raw bytes.
void PrintTo(const FaultCase& c, std::ostream* out) {
  *out << c.module->module << " " << FaultFolder(c.fault);
}

// Needs no set-up of its own, since everything a case uses comes from its parameter and the probe
// run.
class ModuleFaults : public ::testing::TestWithParam<FaultCase> {};

// Takes one module with one fault through a create that has to fail and a close after it, then
// compares what was reported, where it was reported and what stayed loaded.
TEST_P(ModuleFaults, ReportsThroughItsFamilyAndFails) {
  const ModuleCase& m = *GetParam().module;
  const Fault fault = GetParam().fault;
  // The state is asked before and after the close, which separates what the failed create left
  // behind from what the close released.
  const ProbeOutcome run =
      RunProbe(m.module, DoublesFolder(FaultFolder(fault)), {"create", "state", "close", "state"});
  // Stops the case here, because the output of a probe that did not end may be cut short and would
  // only add misleading failures.
  ASSERT_TRUE(run.exited) << "the probe did not end";
  EXPECT_EQ(run.exitCode, 0u);
  const Expected& expected = ExpectedFor(m, fault);

  // Compares the whole list, so an extra, missing or reordered entry fails as well as a wrong
  // text. For the silent cases this proves that nothing was written.
  EXPECT_EQ(run.debug, expected.debug);
  // Has to be an ASSERT: the loop below indexes both lists by the same i and would run past the
  // expected ones if more boxes were shown.
  ASSERT_EQ(run.boxes.size(), expected.boxes.size());
  for (size_t i = 0; i < run.boxes.size(); ++i) {
    EXPECT_EQ(run.boxes[i].text, expected.boxes[i].text);
    EXPECT_EQ(run.boxes[i].caption, expected.boxes[i].caption);
    EXPECT_EQ(run.boxes[i].icon, expected.boxes[i].icon);
  }
  // A missing file leaves nothing loaded; otherwise the library stays until a Close that
  // unloads it.
  const bool loaded = fault != Fault::kMissing;
  // Worked through for a factory returning 0: Depot gives loaded=1 held=1 and after the close
  // loaded=0 held=0; Vault gives loaded=1 held=1 both times; Tickline gives loaded=1 held=0 both
  // times.
  const bool held = loaded && m.keepsHandle;
  const bool loadedAfterClose = loaded && !m.unloadsAtClose;
  // Four commands yield three lines, as close reports nothing. The ASSERT also guards the three
  // indexes below.
  ASSERT_EQ(run.report.size(), 3u);
  // A false result is required for every fault, including those that are reported nowhere else.
  EXPECT_EQ(run.report[0], "create 0");
  EXPECT_EQ(run.report[1], State(loaded, held, expected.error));
  // The handle can be held after the close only if the library is still loaded, hence the combined
  // condition. The error text is the same as before, since a close must not clear it.
  EXPECT_EQ(run.report[2],
            State(loadedAfterClose, loadedAfterClose && m.keepsHandle, expected.error));
}

// Crosses each row with the four faults: 29 rows give 116 cases. A new row is covered without
// further changes. The loop variable has to stay a reference, because the address of a copy would
// dangle once the loop moves on.
std::vector<FaultCase> AllCases() {
  std::vector<FaultCase> cases;
  for (const ModuleCase& m : kModules)
    for (Fault fault : {Fault::kMissing, Fault::kNoExport, Fault::kZero, Fault::kThrows})
      cases.push_back(FaultCase{&m, fault});
  return cases;
}

// Joins module and fault with an underscore, as in "Depot_missing". GoogleTest accepts only
// letters, digits and underscores here and requires unique names.
std::string CaseName(const ::testing::TestParamInfo<FaultCase>& info) {
  return std::string(info.param.module->module) + "_" + FaultFolder(info.param.fault);
}

// Yields full names such as AllModules/ModuleFaults.ReportsThroughItsFamilyAndFails/Tickline_zero,
// so a filter like *Tickline_* runs the four faults of one module.
INSTANTIATE_TEST_SUITE_P(AllModules, ModuleFaults, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
