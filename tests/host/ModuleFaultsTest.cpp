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

enum class Family { kDebugOutput, kErrorText, kMessageBox, kSilent, kCatchAllOnly, kLoadOnly };
enum class Fault { kMissing, kNoExport, kZero, kThrows };

struct ModuleCase {
  const char* module;  // the probe's name of the helper
  Family family;
  const char* load;
  const char* exportMissing;
  const char* factoryFailed;  // null: a zero result is not reported
  const char* catchAll;
  const char* catchAllTail;  // a second debugger-output call after the catch-all text
  const char* firstCaption;
  const char* secondCaption;
  bool unloadsAtClose;
};

constexpr Family D = Family::kDebugOutput;
constexpr Family E = Family::kErrorText;
constexpr Family B = Family::kMessageBox;

const ModuleCase kModules[] = {
    {"Tickline", Family::kCatchAllOnly, "", "", nullptr, "Create timer axis catch error\r\n",
     nullptr, nullptr, "ERROR!! load Tickline.dll failed", false},
    {"Depot", D, "Can not load Depot.dll", "Can not GetProcAddress('CreateDepot')",
     "CreateDepot() error", "CIResMgrHelper::Create() : catch error\r\n", nullptr, nullptr, nullptr,
     true},
    {"Tablekeep", E, "Can't load Tablekeep.dll", "Can't GetProcAddress('CreateTablekeepManager')",
     "CreateTablekeepManager() error!", nullptr, nullptr, nullptr, nullptr, true},
    {"Herald", E, "Can't load Herald.dll", "Can't GetProcAddress('CreateHerald')",
     "CreateHerald() error!", nullptr, nullptr, nullptr, nullptr, true},
    {"Techne", D, "Can not load Techne.dll", "Can not GetProAddress('CreateTechneManager')",
     "CreateTechneManager() catch error!", "CreateTechneManager() catch error\r\n", nullptr,
     nullptr, nullptr, false},
    {"Wares", D, "Can not load Wares.dll", "Can not GetProAddress('CreateWaresFactory')",
     "CreateWaresFactory() catch error!", "CreateWaresFactory() catch error\r\n", nullptr, nullptr,
     nullptr, true},
    {"Beings", B, "Can not load Beings.dll", "Can not GetProAddress('CreateBeingsFactory')",
     "CreateBeingsFactory() catch error!", "CreateBeingsFactory() catch error\r\n", nullptr,
     "ERROR!! ThingClassFactory Create()!", "ThingClassFactory Create Error", true},
    {"Recharge", E, "Can't load Recharge.dll", "Can't GetProcAddress('CreateRechargeObject')",
     "CreateRechargeObject() error!", nullptr, nullptr, nullptr, nullptr, false},
    {"Sonance", D, "Can not load Sonance.dll", "Can not GetProcAddress('CreateSonance')",
     "call fail in function : CreateSonance()", "CreateSonance::Create() : catch error\r\n",
     nullptr, nullptr, nullptr, true},
    {"Duel", E, "Can't load Duel.dll", "Can't GetProcAddress('CreateDuelSystem')",
     "CreateDuelSystem() error!", nullptr, nullptr, nullptr, nullptr, true},
    {"Afflict", E, "Can't load Afflict.dll", "Can't GetProcAddress('CreateAfflictObject')",
     "CreateAfflictObject() error!", nullptr, nullptr, nullptr, nullptr, false},
    {"Visuals", E, "Can't load Visuals.dll", "Can't GetProcAddress('CreateVisualsFactory')",
     "CreateVisualsFactory() error!", nullptr, nullptr, nullptr, nullptr, false},
    {"Potion", B, "Can not load Potion.dll", "Can not GetProAddress('CreatePotionClient')",
     "CreatePotionClient() catch error!", "CreatePotionClient() catch error\r\n", nullptr,
     "ERROR!! load Potion.dll failed", "ERROR!! load Potion.dll failed", true},
    {"Craft", E, "Can't load Craft.dll", "Can't GetProcAddress('CreateCraftObject')",
     "CreateCraftObject() error!", nullptr, nullptr, nullptr, nullptr, false},
    {"Wordguard", D, "Cann't load Wordguard.dll!", "Cann't get process CreateWordguard!",
     "Create Wordguard error!", "Wordguard unknow error!", "\r\n", nullptr, nullptr, false},
    {"Steer", D, "Can not load Steer.dll", "Can not GetProAddress('dllCreateSteer')",
     "dllCreateSteer() catch error", "dllCreateSteer() catch error\r\n", nullptr, nullptr, nullptr,
     true},
    {"Realm", B, "Can not load Realm.dll", "Can not GetProAddress('CreateRealmModule')",
     "CreateRealmModule() catch error!", "CreateRealmModule() catch error\r\n", nullptr,
     "ERROR!! Realm Create()!", "Realm Create Error", true},
    {"Parley", D, "Can not load Parley.dll", "Can not GetProAddress('CreateParleyClient')",
     "CreateParleyClient() catch error!", "CreateParleyClient() catch error\r\n", nullptr, nullptr,
     nullptr, true},
    {"Kinship", D, "Can not load Kinship.dll", "Can not GetProAddress('CreateKinshipClient')",
     "CreateKinshipClient() catch error!", "CreateKinshipClient() catch error\r\n", nullptr,
     nullptr, nullptr, true},
    {"Party", D, "Can not load Party.dll", "Can not GetProAddress('CreatePartyClient')",
     "CreatePartyClient() catch error!", "CreatePartyClient() catch error\r\n", nullptr, nullptr,
     nullptr, true},
    {"Contact", D, "Can not load Contact.dll", "Can not GetProAddress('CreateContactClient')",
     "CreateContactClient() catch error!", "CreateContactClient() catch error\r\n", nullptr,
     nullptr, nullptr, true},
    {"Satchel", E, "Can't load Satchel.dll", "Can't GetProcAddress('CreateSatchelMgr')",
     "CreateSatchelMgr() error!", nullptr, nullptr, nullptr, nullptr, true},
    {"Barter", D, "Can not load Barter.dll", "Can not GetProAddress('CreateNpcBarterClient')",
     "CreateNpcBarterClient() catch error!", "CreateNpcBarterClient() catch error\r\n", nullptr,
     nullptr, nullptr, true},
    {"Guild", D, "Load Guild.dll failed !", "Not Find getGuildClientInstance !",
     "getGuildClientInstance() Failed!", "getGuildClientInstance() catch error\r\n", nullptr,
     nullptr, nullptr, true},
    {"Ledger", D, "Can not load Ledger.dll", "Can not GetProAddress('CreateLedgerClient')",
     "CreateLedgerClient() catch error!", "CreateLedgerClient() catch error\r\n", nullptr, nullptr,
     nullptr, true},
    {"Easel", Family::kSilent, "Can not load Easel.dll", "Can not Get CreateICanvas!", nullptr,
     nullptr, nullptr, nullptr, nullptr, false},
    {"EaselBitmap", Family::kSilent, "Can not load Easel.dll", "Can not Get CreateIBitmap!",
     nullptr, nullptr, nullptr, nullptr, nullptr, false},
    {"Terrain", Family::kLoadOnly, "can not load Terrain.dll",
     "Can not GetProcAddress() : dllLoadTerrain\r\n", nullptr, nullptr, nullptr, nullptr, nullptr,
     true},
    {"Vault", D, "Can not load Vault.dll", "Can not GetProcAddress('ProcCreateVault')",
     "CreateVault() catch error!", "CreateVault() catch error\r\n", nullptr, nullptr, nullptr,
     false},
};

struct Expected {
  std::vector<std::string> debug;
  std::vector<ShownBox> boxes;
  std::string error;
};

const char* RaisedText(const ModuleCase& m, Fault fault) {
  switch (fault) {
    case Fault::kMissing:
      return m.load;
    case Fault::kNoExport:
      return m.exportMissing;
    case Fault::kZero:
      return m.factoryFailed;
    case Fault::kThrows:
      return nullptr;
  }
  return nullptr;
}

// The last error the catch-all box shows for a fault of the catch-all-only module.
DWORD CatchAllError(Fault fault) {
  switch (fault) {
    case Fault::kMissing:
      return ERROR_MOD_NOT_FOUND;
    case Fault::kNoExport:
      return ERROR_PROC_NOT_FOUND;
    default:
      return kFaultDoubleLastError;
  }
}

Expected CatchAll(const ModuleCase& m, Fault fault) {
  Expected e;
  switch (m.family) {
    case Family::kDebugOutput:
      e.debug.push_back(m.catchAll);
      if (m.catchAllTail != nullptr) e.debug.push_back(m.catchAllTail);
      break;
    case Family::kErrorText:
      e.error = "Unknown Error!";
      break;
    case Family::kMessageBox:
    case Family::kCatchAllOnly:
      e.debug.push_back(m.catchAll);
      e.boxes.push_back(ShownBox{SystemText(CatchAllError(fault)), m.secondCaption, true});
      break;
    case Family::kSilent:
    case Family::kLoadOnly:
      break;
  }
  return e;
}

Expected ExpectedOutput(const ModuleCase& m, Fault fault) {
  if (fault == Fault::kThrows) return CatchAll(m, fault);
  if (m.family == Family::kCatchAllOnly)
    return fault == Fault::kZero ? Expected{} : CatchAll(m, fault);
  const char* text = RaisedText(m, fault);
  Expected e;
  if (text == nullptr) return e;
  switch (m.family) {
    case Family::kDebugOutput:
      e.debug = {text, "\r\n"};
      break;
    case Family::kErrorText:
      e.error = text;
      break;
    case Family::kMessageBox:
      e.debug = {text, "\r\n"};
      e.boxes.push_back(ShownBox{text, m.firstCaption, false});
      break;
    case Family::kSilent:
      e.debug = {text};
      break;
    case Family::kLoadOnly:
      e.debug = fault == Fault::kMissing ? std::vector<std::string>{text, "\r\n"}
                                         : std::vector<std::string>{text};
      break;
    case Family::kCatchAllOnly:
      break;
  }
  return e;
}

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

// The helper keeps the handle of a library it loaded (Tickline never keeps one).
bool KeepsHandle(const ModuleCase& m) { return m.family != Family::kCatchAllOnly; }

std::string State(bool loaded, bool held, const std::string& error) {
  return "state loaded=" + std::to_string(loaded ? 1 : 0) +
         " held=" + std::to_string(held ? 1 : 0) + " interfaces=0 error=" + error;
}

struct FaultCase {
  const ModuleCase* module;
  Fault fault;
};

void PrintTo(const FaultCase& c, std::ostream* out) {
  *out << c.module->module << " " << FaultFolder(c.fault);
}

class ModuleFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ModuleFaults, ReportsThroughItsFamilyAndFails) {
  const ModuleCase& m = *GetParam().module;
  const Fault fault = GetParam().fault;
  const ProbeOutcome run =
      RunProbe(m.module, DoublesFolder(FaultFolder(fault)), {"create", "state", "close", "state"});
  ASSERT_TRUE(run.exited) << "the probe did not end";
  EXPECT_EQ(run.exitCode, 0u);
  const Expected expected = ExpectedOutput(m, fault);

  EXPECT_EQ(run.debug, expected.debug);
  ASSERT_EQ(run.boxes.size(), expected.boxes.size());
  for (size_t i = 0; i < run.boxes.size(); ++i) {
    EXPECT_EQ(run.boxes[i].text, expected.boxes[i].text);
    EXPECT_EQ(run.boxes[i].caption, expected.boxes[i].caption);
    EXPECT_EQ(run.boxes[i].icon, expected.boxes[i].icon);
  }
  // A missing file leaves nothing loaded; otherwise the library stays until a Close that
  // unloads it.
  const bool loaded = fault != Fault::kMissing;
  const bool held = loaded && KeepsHandle(m);
  const bool loadedAfterClose = loaded && !m.unloadsAtClose;
  ASSERT_EQ(run.report.size(), 3u);
  EXPECT_EQ(run.report[0], "create 0");
  EXPECT_EQ(run.report[1], State(loaded, held, expected.error));
  EXPECT_EQ(run.report[2],
            State(loadedAfterClose, loadedAfterClose && KeepsHandle(m), expected.error));
}

std::vector<FaultCase> AllCases() {
  std::vector<FaultCase> cases;
  for (const ModuleCase& m : kModules)
    for (Fault fault : {Fault::kMissing, Fault::kNoExport, Fault::kZero, Fault::kThrows})
      cases.push_back(FaultCase{&m, fault});
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<FaultCase>& info) {
  return std::string(info.param.module->module) + "_" + FaultFolder(info.param.fault);
}

INSTANTIATE_TEST_SUITE_P(AllModules, ModuleFaults, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
