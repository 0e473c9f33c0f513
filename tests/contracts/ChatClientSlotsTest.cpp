// The program's interfaces that the chat client calls by position: the chat-window manager it
// is handed and the game application; each has its destructor (two slots under this compiler)
// after its operations.
#include <gtest/gtest.h>

#include "sdk/IChatMgr.h"
#include "sdk/IGameApp.h"
#include "tests/support/VtableSlot.h"

namespace {

#define ZO_SLOT(type, index, name) EXPECT_EQ((SlotOf)(&type::name), index) << #type "::" #name

TEST(ChatMgrSlots, FiveOperationsBeforeTheDestructor) {
  ZO_SLOT(IChatMgr, 0, SetVisible);
  ZO_SLOT(IChatMgr, 1, SetIndependentStyle);
  ZO_SLOT(IChatMgr, 2, IsIndependentStyle);
  ZO_SLOT(IChatMgr, 3, SetFullScreen);
  ZO_SLOT(IChatMgr, 4, IsFullScreen);
}

TEST(GameAppSlots, FourOperationsBeforeTheDestructor) {
  ZO_SLOT(IGameApp, 0, InitGame);
  ZO_SLOT(IGameApp, 1, Tick);
  ZO_SLOT(IGameApp, 2, OnMessage);
  ZO_SLOT(IGameApp, 3, OnCommand);
}

#undef ZO_SLOT

}  // namespace
