// The program's interfaces that the chat client calls by position: the chat-window manager it
// is handed and the game application; each has its destructor (two slots under this compiler)
// after its operations.
#include <gtest/gtest.h>

#include "sdk/IChatMgr.h"
#include "sdk/IGameApp.h"
#include "tests/support/VtableSlot.h"

namespace {

TEST(ChatMgrSlots, FiveOperationsBeforeTheDestructor) {
  EXPECT_SLOT(IChatMgr, 0, SetVisible);
  EXPECT_SLOT(IChatMgr, 1, SetIndependentStyle);
  EXPECT_SLOT(IChatMgr, 2, IsIndependentStyle);
  EXPECT_SLOT(IChatMgr, 3, SetFullScreen);
  EXPECT_SLOT(IChatMgr, 4, IsFullScreen);
}

TEST(GameAppSlots, FourOperationsBeforeTheDestructor) {
  EXPECT_SLOT(IGameApp, 0, InitGame);
  EXPECT_SLOT(IGameApp, 1, Tick);
  EXPECT_SLOT(IGameApp, 2, OnMessage);
  EXPECT_SLOT(IGameApp, 3, OnCommand);
}

}  // namespace
