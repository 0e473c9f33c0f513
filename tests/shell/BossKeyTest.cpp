// The boss key on a real window: the setting, the hot key F10, hiding and showing, and giving
// the key back.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "shell/BossKey.h"
#include "tests/support/GameFolder.h"

namespace {

class BossKeyTest : public testing::Test {
 protected:
  void SetUp() override {
    m_Window = CreateWindowExA(0, "STATIC", "boss key", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                               nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(m_Window, nullptr);
  }
  void TearDown() override { DestroyWindow(m_Window); }

  std::string Settings(const char* text) {
    m_Folder.Write("config.ini", text);
    return m_Folder.File("config.ini");
  }
  // Whether F10 is free: another owner can take it.
  static bool F10IsFree() {
    if (!RegisterHotKey(nullptr, 7, 0, VK_F10)) return false;
    UnregisterHotKey(nullptr, 7);
    return true;
  }

  testsupport::GameFolder m_Folder;
  HWND m_Window = nullptr;
};

TEST_F(BossKeyTest, WithoutTheSettingF10StaysFree) {
  for (const char* text : {"", "[Option]\r\nBossKey=0\r\n", "[Other]\r\nBossKey=1\r\n"}) {
    CBossKey key;
    key.Register(m_Window, Settings(text).c_str());
    EXPECT_FALSE(key.Registered()) << text;
    EXPECT_TRUE(F10IsFree()) << text;
  }
}

TEST_F(BossKeyTest, TwoPressesHideAndRestoreTheWindow) {
  CBossKey key;
  key.Register(m_Window, Settings("[Option]\r\nBossKey=1\r\n").c_str());
  ASSERT_TRUE(key.Registered());
  EXPECT_FALSE(F10IsFree());
  key.Toggle(m_Window);
  EXPECT_TRUE(key.Hidden());
  EXPECT_FALSE(IsWindowVisible(m_Window));
  key.Toggle(m_Window);
  EXPECT_FALSE(key.Hidden());
  EXPECT_TRUE(IsWindowVisible(m_Window));
  key.Unregister(m_Window);
  EXPECT_FALSE(key.Registered());
  EXPECT_TRUE(F10IsFree());
}

TEST_F(BossKeyTest, F10HeldElsewhereLeavesTheGameWithoutBossKey) {
  ASSERT_TRUE(RegisterHotKey(nullptr, 8, 0, VK_F10));
  CBossKey key;
  key.Register(m_Window, Settings("[Option]\r\nBossKey=2\r\n").c_str());
  EXPECT_FALSE(key.Registered());
  key.Unregister(m_Window);  // nothing to give back: the other owner keeps F10
  EXPECT_FALSE(RegisterHotKey(nullptr, 9, 0, VK_F10));
  UnregisterHotKey(nullptr, 8);
}

}  // namespace
