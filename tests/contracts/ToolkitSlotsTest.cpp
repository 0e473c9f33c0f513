// The window toolkit's virtual operations that the program calls through its objects' vtables:
// desktop, window, cursor and cursor image (the toolkit's exported functions are reached by
// name instead).
#include <gtest/gtest.h>

#include "sdk/XCursor.h"
#include "sdk/XCursorImage.h"
#include "sdk/XDesktop.h"
#include "sdk/XWindow.h"
#include "tests/support/VtableSlot.h"

namespace {

#define ZO_SLOT(type, index, name) EXPECT_EQ((SlotOf)(&type::name), index) << #type "::" #name

TEST(ToolkitSlots, DesktopOperationsInTheirFixedSlots) {
  ZO_SLOT(XDesktop, 0, GetTraitChangeDepth);
  ZO_SLOT(XDesktop, 1, EndTraitChange);
  ZO_SLOT(XDesktop, 2, BeginTraitChange);
  ZO_SLOT(XDesktop, 3, GetWindowById);
  ZO_SLOT(XDesktop, 4, DrawTo);
}

TEST(ToolkitSlots, WindowOperationsInTheirFixedSlots) {
  ZO_SLOT(XWindow, 0, GetId);
  ZO_SLOT(XWindow, 1, Show);
  ZO_SLOT(XWindow, 2, SetRect);
  ZO_SLOT(XWindow, 3, GetRect);
  ZO_SLOT(XWindow, 4, GetAlpha);
  ZO_SLOT(XWindow, 5, GetTraits);
}

TEST(ToolkitSlots, CursorAndItsImageInTheirFixedSlots) {
  ZO_SLOT(XCursor, 0, GetRect);
  ZO_SLOT(XCursor, 1, GetHotSpot);
  ZO_SLOT(XCursor, 2, GetImage);
  ZO_SLOT(XCursor, 3, DrawOn);
  ZO_SLOT(XCursor, 4, SetPosition);
  ZO_SLOT(XCursorImage, 0, GetWidth);
  ZO_SLOT(XCursorImage, 1, GetHeight);
}

#undef ZO_SLOT

}  // namespace
