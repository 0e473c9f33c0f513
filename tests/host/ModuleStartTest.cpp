// The start and release policies of the module table, seen through the stand-ins' module log:
// reuses, closes first (with and without unloading), fails when loaded, loads again, release at
// exit, and Kinship's three interfaces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/host/ProbeRun.h"

namespace {

// Each row is one run in a process of its own. The operations go to the probe in order, and the
// three expected lists are compared whole, so an extra, missing or swapped line fails the case.
struct StartCase {
  const char* name;
  const char* module;
  const char* folder;  // "dist" or a doubles folder
  // Joined with spaces into the probe's command line without quotes, so an entry must not contain
  // a space.
  std::vector<std::string> operations;
  // "create" and "state" write one line each and "close" writes none. The operations create,
  // state, close, state therefore expect three lines.
  std::vector<std::string> report;
  std::vector<std::string> logDuringRun;
  // An empty list is an expectation too: after "probe end" nothing more may be logged, as for
  // Tickline, whose library is still loaded at that point.
  std::vector<std::string> logAtExit;
};

// Mirrors the arguments HostProbe.cpp passes to the Terrain helper: the two rectangles, the bitmap
// path, 1 and 20. Change both together. It must stay above kCases, which copies it while the
// globals of this file are initialized in order.
const std::string kTerrainCall =
    "create Terrain 4 grid map (0,0,800,600) (650,0,800,150) grid\\mini.bmp 1 20 files=000";

// The log shows which policy applied to a second create. Herald logs nothing for it, Recharge logs
// release then create, and Duel logs release, unload, load, create. In KinshipWithOneNullFails
// create reports 0, yet state still counts interfaces=2, so a failed create leaves the library and
// two interfaces in place until close releases them.
const StartCase kCases[] = {
    {"HeraldReusesItsInterface",
     "Herald",
     "dist",
     {"create", "create", "close"},
     {"create 1", "create 1"},
     {"load Herald", "create Herald probe\\Data\\Scp\\Event.res 1", "release Herald",
      "unload Herald"},
     {}},
    {"KinshipReusesWhenAllThreeExist",
     "Kinship",
     "dist",
     {"create", "create", "state", "close"},
     {"create 1", "create 1", "state loaded=1 held=1 interfaces=3 error="},
     {"load Kinship", "create Kinship 1 user=0", "release Kinship", "release KinshipSecond",
      "release KinshipThird", "unload Kinship"},
     {}},
    {"KinshipWithOneNullFails",
     "Kinship",
     "partial",
     {"create", "state", "close", "state"},
     {"create 0",
      "state loaded=1 held=1 interfaces=2 error=", "state loaded=0 held=0 interfaces=0 error="},
     {"load Kinship", "create Kinship partial", "release Kinship", "release KinshipThird",
      "unload Kinship"},
     {}},
    {"DuelClosesFirstAndReloads",
     "Duel",
     "dist",
     {"create", "create", "close"},
     {"create 1", "create 1"},
     {"load Duel", "create Duel user=0", "release Duel", "unload Duel", "load Duel",
      "create Duel user=0", "release Duel", "unload Duel"},
     {}},
    {"RechargeClosesFirstButStaysLoadedUntilExit",
     "Recharge",
     "dist",
     {"create", "create", "close"},
     {"create 1", "create 1"},
     {"load Recharge", "create Recharge data\\scp\\Recharge.res tables=0 user=0",
      "release Recharge", "create Recharge data\\scp\\Recharge.res tables=0 user=0",
      "release Recharge"},
     {"unload Recharge"}},
    {"SonanceClosesFirstAndLoadsAgain",
     "Sonance",
     "dist",
     {"create", "create"},
     {"create 1", "create 1"},
     {"load Sonance", "create Sonance 16 user=0", "release Sonance", "unload Sonance",
      "load Sonance", "create Sonance 16 user=0"},
     {"release Sonance", "unload Sonance"}},
    {"WordguardFailsWhenAlreadyLoadedAndNeverEnds",
     "Wordguard",
     "dist",
     {"create", "create", "close", "state"},
     {"create 1", "create 0", "state loaded=1 held=1 interfaces=0 error="},
     {"load Wordguard", "create Wordguard"},
     {}},
    {"PotionUnloadsWithoutRelease",
     "Potion",
     "dist",
     {"create", "close", "state"},
     {"create 1", "state loaded=0 held=0 interfaces=0 error="},
     {"load Potion", "create Potion 2 user=0", "unload Potion"},
     {}},
    {"TechneLoadsIfNeededAndUnloadsAtExit",
     "Techne",
     "dist",
     {"create", "close", "create", "close"},
     {"create 1", "create 1"},
     {"load Techne", "create Techne 1 user=0", "release Techne", "create Techne 1 user=0",
      "release Techne"},
     {"unload Techne"}},
    {"TicklineLoadsAgainAndIsNeverUnloaded",
     "Tickline",
     "dist",
     {"create", "create", "close", "state"},
     {"create 1", "create 1", "state loaded=1 held=0 interfaces=0 error="},
     {"load Tickline", "create Tickline 1", "release Tickline", "create Tickline 1",
      "release Tickline"},
     {}},
    {"SteerIsReleasedAtExit",
     "Steer",
     "dist",
     {"create"},
     {"create 1"},
     {"load Steer", "create Steer user=0"},
     {"release Steer", "unload Steer"}},
    {"BeingsReleasesAndUnloads",
     "Beings",
     "dist",
     {"create", "close"},
     {"create 1"},
     {"load Beings", "create Beings 2 user=0", "release Beings", "unload Beings"},
     {}},
    {"RealmHoldsNoInterface",
     "Realm",
     "dist",
     {"create", "state", "close"},
     {"create 1", "state loaded=1 held=1 interfaces=0 error="},
     {"load Realm", "create Realm 2 user=0 placed=1", "unload Realm"},
     {}},
    {"TerrainClosesFirstAndReloads",
     "Terrain",
     "dist",
     {"create", "create", "close"},
     {"create 1", "create 1"},
     {"load Terrain", kTerrainCall, "release Terrain", "unload Terrain", "load Terrain",
      kTerrainCall, "release Terrain", "unload Terrain"},
     {}},
    {"VaultBelongsToTheCallerAndStaysLoaded",
     "Vault",
     "dist",
     {"create", "close", "state"},
     {"create 1", "state loaded=1 held=1 interfaces=0 error="},
     {"load Vault", "create Vault 1 probe", "release Vault"},
     {"unload Vault"}},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StartCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class ModuleStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(ModuleStart, FollowsItsPolicies) {
  const StartCase& c = GetParam();
  // Comparing through std::string compares the characters; two const char pointers would compare
  // addresses.
  const std::string folder =
      std::string(c.folder) == "dist" ? DistFolder() : DoublesFolder(c.folder);
  const ProbeOutcome run = RunProbe(c.module, folder, c.operations);
  // Stops the case here, because the exit code and the logs say nothing useful about a process
  // that did not end.
  ASSERT_TRUE(run.exited) << "the probe did not end";
  // The probe returns 2 to 5 when its arguments, module name, dll folder or report file fail,
  // before it runs an operation.
  EXPECT_EQ(run.exitCode, 0u);
  // Compared with an empty vector instead of calling empty(), so that a failure prints the
  // unexpected lines.
  EXPECT_EQ(run.debug, std::vector<std::string>{});
  EXPECT_TRUE(run.boxes.empty());
  EXPECT_EQ(run.report, c.report);
  EXPECT_EQ(BeforeEnd(run.moduleLog), c.logDuringRun);
  EXPECT_EQ(AfterEnd(run.moduleLog), c.logAtExit);
}

INSTANTIATE_TEST_SUITE_P(Policies, ModuleStart, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StartCase>& info) {
                           // The name becomes the last part of the test's name, as in
                           // Policies/ModuleStart.FollowsItsPolicies/SteerIsReleasedAtExit.
                           // GoogleTest needs it unique within the table and made of letters,
                           // digits and underscores.
                           return std::string(info.param.name);
                         });

}  // namespace
