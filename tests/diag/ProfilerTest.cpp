// The profiler: node timing on a scripted counter, the tree's lookups and resets, the report
// lines of a subtree and the report file's header, skipping and footer.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "diag/ProfileLog.h"
#include "diag/ProfileNode.h"
#include "diag/Profiler.h"
#include "tests/support/GameFolder.h"

using testsupport::GameFolder;

namespace {

// At ThousandPerSecond's rate one tick is a millisecond, so a test passes time by adding to this:
// 5 ticks are 0.005 s.
int64_t g_Counter = 0;
int64_t ScriptedCounter() { return g_Counter; }
int64_t ThousandPerSecond() { return 1000; }

class Profiler : public testing::Test {
 protected:
  void SetUp() override {
    // The counter is shared by the whole test program, so each test starts it again from the same
    // value, whatever earlier tests added.
    g_Counter = 1000;
    SetProfileClock({ScriptedCounter, ThousandPerSecond});
  }
  // One completed outermost call of ticks counter ticks.
  static void Time(CProfileNode& node, int64_t ticks) {
    node.Call();
    g_Counter += ticks;
    // Return gives true only when the outermost call ends, so this also fails if the node came in
    // with a call still open.
    EXPECT_TRUE(node.Return());
  }
};

TEST_F(Profiler, NodeRecordsCountsTotalsAndExtremes) {
  CProfileNode node("Update", nullptr);
  EXPECT_EQ(node.GetMinTime(), kProfileNoMinimum);
  float noMinimum = node.GetMinTime();
  // The sentinel is checked bit by bit: exponent field 0xBE is 190, less the bias 127 gives 63, so
  // the float is exactly 2^63. The dump test expects the same value in print.
  uint32_t bits;
  std::memcpy(&bits, &noMinimum, sizeof bits);
  EXPECT_EQ(bits, 0x5F000000u);
  EXPECT_EQ(node.GetAverageTime(), 0.0f);
  Time(node, 5);
  EXPECT_FLOAT_EQ(node.GetMinTime(), 0.005f);  // the first completed call sets the minimum
  EXPECT_FLOAT_EQ(node.GetMaxTime(), 0.005f);
  // With the 5 ticks above, the calls of 4 and 6 make 15 ticks over 3 calls: average 5, minimum 4,
  // maximum 6. Each extreme comes from a different call, so neither can simply be the first or the
  // last.
  Time(node, 4);
  Time(node, 6);
  EXPECT_EQ(node.GetTotalCalls(), 3);
  EXPECT_FLOAT_EQ(node.GetTotalTime(), 0.015f);
  EXPECT_FLOAT_EQ(node.GetAverageTime(), 0.005f);
  EXPECT_FLOAT_EQ(node.GetMinTime(), 0.004f);
  EXPECT_FLOAT_EQ(node.GetMaxTime(), 0.006f);
}

TEST_F(Profiler, NestedCallsAreTimedFromTheOutermost) {
  CProfileNode node("Recurse", nullptr);
  node.Call();
  g_Counter += 3;
  node.Call();
  g_Counter += 7;
  // The inner return leaves the total at zero although 10 ticks have passed, because time is
  // booked only when the outermost call ends.
  EXPECT_FALSE(node.Return());
  EXPECT_EQ(node.GetTotalTime(), 0.0f);
  g_Counter += 10;
  EXPECT_TRUE(node.Return());
  // Both calls are counted, but their time is booked once: 3 + 7 + 10 = 20 ticks from the first
  // Call to the last Return.
  EXPECT_EQ(node.GetTotalCalls(), 2);
  EXPECT_FLOAT_EQ(node.GetTotalTime(), 0.020f);
  EXPECT_FLOAT_EQ(node.GetMaxTime(), 0.020f);
}

TEST_F(Profiler, SubNodesAreFoundByExactNameOrAppended) {
  CProfileNode root("_ROOT_", nullptr);
  // Looking up an unknown name creates the node at the end of the sibling chain, so the chain
  // keeps the order of first use. The lookup is case-sensitive: "update" becomes a third node
  // beside "Update".
  CProfileNode* timer = root.GetSubNode("Timer::OnCheck");
  CProfileNode* update = root.GetSubNode("Update");
  CProfileNode* lower = root.GetSubNode("update");
  EXPECT_EQ(root.GetSubNode("Update"), update);
  EXPECT_EQ(root.GetSubNode("Timer::OnCheck"), timer);
  EXPECT_NE(lower, update);
  EXPECT_EQ(root.GetChild(), timer);
  EXPECT_EQ(timer->GetSibling(), update);
  EXPECT_EQ(update->GetSibling(), lower);
  EXPECT_EQ(lower->GetSibling(), nullptr);
  EXPECT_EQ(update->GetParent(), &root);
  EXPECT_EQ(root.GetParent(), nullptr);
  EXPECT_STREQ(lower->GetName(), "update");

  const std::string longName(300, 'n');
  // A name is stored up to 255 characters, so 45 of these 300 are dropped.
  EXPECT_EQ(std::string(root.GetSubNode(longName.c_str())->GetName()), longName.substr(0, 255));
}

TEST_F(Profiler, ResetClearsTheSubtreeAndTheFollowingSiblings) {
  CProfileNode root("_ROOT_", nullptr);
  CProfileNode* first = root.GetSubNode("First");
  CProfileNode* second = root.GetSubNode("Second");
  CProfileNode* inner = second->GetSubNode("Inner");
  CProfileNode* third = root.GetSubNode("Third");
  for (CProfileNode* node : {first, second, inner, third}) Time(*node, 2);
  // Resetting from the middle shows the reach: Second, its child Inner and the later sibling Third
  // are cleared, while First, earlier in the chain, keeps its one call of 2 ticks.
  second->Reset();
  EXPECT_EQ(first->GetTotalCalls(), 1);
  EXPECT_FLOAT_EQ(first->GetTotalTime(), 0.002f);
  for (CProfileNode* node : {second, inner, third}) {
    EXPECT_EQ(node->GetTotalCalls(), 0) << node->GetName();
    EXPECT_EQ(node->GetTotalTime(), 0.0f) << node->GetName();
    EXPECT_EQ(node->GetMaxTime(), 0.0f) << node->GetName();
    EXPECT_EQ(node->GetMinTime(), kProfileNoMinimum) << node->GetName();
  }
}

TEST_F(Profiler, FrameCounterAndTimeSinceReset) {
  ProfileRoot()->GetSubNode("Frame")->Call();
  // Raises the frame count before the reset, so the zero expected below has to come from
  // ProfileReset.
  ProfileIncrementFrame();
  ProfileReset();
  EXPECT_EQ(ProfileFrameCount(), 0);
  EXPECT_EQ(ProfileRoot()->GetSubNode("Frame")->GetTotalCalls(), 0);
  EXPECT_EQ(ProfileIncrementFrame(), 1);
  EXPECT_EQ(ProfileIncrementFrame(), 2);
  EXPECT_EQ(ProfileFrameCount(), 2);
  // The reset was taken at counter 1000 and the counter now stands at 3500, so 2500 ticks at 1000
  // per second give 2.5 s.
  g_Counter += 2500;
  EXPECT_FLOAT_EQ(ProfileTimeSinceReset(), 2.5f);
  EXPECT_STREQ(ProfileRoot()->GetName(), "_ROOT_");
}

// The file's bytes: the stream is in text mode, so every line end is "\r\n".
std::string Lines(const std::string& text) {
  std::string bytes;
  for (char c : text) bytes += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return bytes;
}

const char kHeader[] =
    "//////////////////////////////////////////////////////////////////\n"
    "//                     ***  ZunoOrvia ***                   //\n"
    "//                                                              //\n"
    "//                                             2026-12- 7   //\n"
    "//                                                    09:05:03  //\n"
    "//////////////////////////////////////////////////////////////////\n";
// Single digits show the padding: the day is filled with a space ("12- 7"), the hour, minute and
// second with zeros ("09:05:03").
const ProfileDate kDate{2026, 12, 7, 9, 5, 3};

TEST_F(Profiler, LogWritesHeaderLinesAndFooter) {
  GameFolder folder;
  {
    CProfileLog log;
    log.Open(folder.File("Profile.txt").c_str(), kDate);
    log.WriteLine("value %d of %s", 42, "forty");
    log.WriteLine("%s", std::string(1500, 'w').c_str());
    log.Close();
    log.WriteLine("after close");
  }
  // The long line is cut to 1023 characters. The footer text holds "\r\n" of its own, which text
  // mode turns into "\r\r\n" in the file. The line written after Close must not appear.
  EXPECT_EQ(folder.Read("Profile.txt"),
            Lines(std::string(kHeader) + "value 42 of forty\n" + std::string(1023, 'w') + "\n" +
                  "\r\n****************************** END ********************************\r\n\n"));
}

TEST_F(Profiler, LogInAMissingFolderWritesNothing) {
  GameFolder folder;
  CProfileLog log;
  // Open does not create the missing folder, and the write and close that follow must cope with a
  // log that has no file.
  log.Open(folder.File("log\\Profile.txt").c_str(), kDate);
  log.WriteLine("lost");
  log.Close();
  EXPECT_EQ(GetFileAttributesA(folder.File("log").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(Profiler, DumpWritesTheSubtreeDepthFirst) {
  CProfileNode root("_ROOT_", nullptr);
  // The root line prints the time since this reset, not a sum over nodes, so the reset has to come
  // before the timed calls: 4 + 5 + 6 + 12 + 250 = 277 ticks.
  ProfileReset();
  CProfileNode* update = root.GetSubNode("Update");
  Time(*update, 4);
  Time(*update, 5);
  Time(*update, 6);
  Time(*update->GetSubNode("UpdateToScreen"), 12);
  // At 36 characters the name overruns the 32-column name field; it is printed whole and the
  // figures follow without a space.
  const std::string longName = "ALongerSectionNameThanThirtyTwoChars";
  root.GetSubNode(longName.c_str());
  root.GetSubNode("")->GetSubNode("UnderTheUnnamed");
  g_Counter += 250;  // 0.277 s since the reset in all

  GameFolder folder;
  CProfileLog log;
  log.Open(folder.File("Profile.txt").c_str(), kDate);
  // A null node writes nothing, so the root's line must come straight after the header.
  log.Dump(nullptr);
  log.Dump(&root);
  log.Close();

  // The node with the long name was never timed, so its minimum prints as the untouched sentinel,
  // 2^63.
  const std::string never = "9223372036854775808.0000";
  const std::string expected =
      "_ROOT_" + std::string(26, ' ') + "总时间 = 0.277000秒\n" +
      "Update" + std::string(26, ' ') +
      "调用次数 =        3 总时间 = 0.0150秒 平均 = 0.0050秒 最小 = 0.0040秒 最大 = 0.0060秒\n" +
      "UpdateToScreen" + std::string(18, ' ') +
      "调用次数 =        1 总时间 = 0.0120秒 平均 = 0.0120秒 最小 = 0.0120秒 最大 = 0.0120秒\n" +
      longName + "调用次数 =        0 总时间 = 0.0000秒 平均 = 0.0000秒 最小 = " + never +
      "秒 最大 = 0.0000秒\n";
  const std::string text = folder.Read("Profile.txt");
  const std::string header = Lines(kHeader);
  ASSERT_EQ(text.substr(0, header.size()), header);
  // Only as many bytes as expected are compared, which leaves the footer out of this check.
  EXPECT_EQ(text.substr(header.size(), Lines(expected).size()), Lines(expected));
  EXPECT_EQ(text.find("UnderTheUnnamed"), std::string::npos);
}

TEST_F(Profiler, RootNameIsRecognisedWithoutRegardToCase) {
  CProfileNode root("_root_", nullptr);
  ProfileReset();
  g_Counter += 1500;
  GameFolder folder;
  CProfileLog log;
  log.Open(folder.File("Profile.txt").c_str(), kDate);
  log.Dump(&root);
  log.Close();
  // The root's own line form, with only the time since the reset in six decimals, is used for
  // "_root_" too, and the name keeps its spelling.
  const std::string line = Lines("_root_" + std::string(26, ' ') + "总时间 = 1.500000秒\n");
  EXPECT_NE(folder.Read("Profile.txt").find(line), std::string::npos);
}

}  // namespace
