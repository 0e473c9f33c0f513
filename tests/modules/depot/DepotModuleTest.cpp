// Depot.dll as Game loads it: the factory's arguments and LoadScript's failures in the trace.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "sdk/ILogbook.h"
#include "sdk/IResMgr.h"
#include "platform/Platform.h"
#include "tools/dataload/RecordingLogbook.h"

namespace {

// Loads the module anew for each test and unloads it afterwards. Whatever the factory made must be
// released inside the test, while the module's code is still mapped.
class DepotModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string path = DEPOT_MODULE_PATH;
    for (char& c : path) c = c == '/' ? '\\' : c;
    module = platform::LoadModule(path.c_str());
    ASSERT_NE(module, nullptr) << path;
    // The symbol comes back untyped, so nothing but CreateDepotFn itself guards the signature.
    factory = reinterpret_cast<CreateDepotFn>(platform::ModuleSymbol(module, "CreateDepot"));
    ASSERT_NE(factory, nullptr);
  }
  void TearDown() override { platform::UnloadModule(module); }

  platform::ModuleHandle module = nullptr;
  CreateDepotFn factory = nullptr;
  CRecordingLogbook trace;
};

// A refused call returns 0, whether the version differs or there is nowhere to put the object.
TEST_F(DepotModuleTest, FactoryWantsVersion5AndAnOutPointer) {
  IResMgr* resMgr = nullptr;
  EXPECT_EQ(factory(4, &trace, &resMgr), 0);
  EXPECT_EQ(factory(kDepotVersion, &trace, nullptr), 0);
  ASSERT_NE(factory(kDepotVersion, &trace, &resMgr), 0);
  ASSERT_NE(resMgr, nullptr);
  resMgr->Release();
}

TEST_F(DepotModuleTest, LoadScriptReadsResWithTheKeyAndTracesFailures) {
  IResMgr* resMgr = nullptr;
  ASSERT_NE(factory(kDepotVersion, &trace, &resMgr), 0);
  std::string text = "a { b = 1 }\n";
  const std::string key = "wolk";
  // The key repeats every four bytes, one per letter of "wolk"; the first byte becomes 'a' ^ 'w' =
  // 0x16.
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(text[i] ^ key[i % 4]);
  // Binary mode keeps "\n" one byte, as a carriage return put in after scrambling would shift the
  // key against the text. The temporary stream closes at the end of the statement, before
  // LoadScript opens the file.
  std::ofstream("depot_test.res", std::ios::binary) << text;
  std::ofstream("depot_bad.scp", std::ios::binary) << "a {\n  b = \n}\n";

  ResScriptNode* root = resMgr->LoadScript("depot_test.res", 0, "wolk");
  ASSERT_NE(root, nullptr);
  int32_t b = 0;
  EXPECT_TRUE(root->Item(0)->GetInt("b", &b, 0));
  EXPECT_EQ(b, 1);
  root->Release();
  EXPECT_TRUE(trace.Writes().empty());

  EXPECT_EQ(resMgr->LoadScript("depot_bad.scp", 0, nullptr), nullptr);
  EXPECT_EQ(resMgr->LoadScript(nullptr, 0, nullptr), nullptr);
  ASSERT_EQ(trace.Writes().size(), 2u);
  EXPECT_EQ(trace.Lines()[0],
            "Error : CDepot::LoadScript() : depot_bad.scp:2:7: a value expected for 'b'");
  resMgr->Release();
  std::remove("depot_test.res");
  std::remove("depot_bad.scp");
}

}  // namespace
