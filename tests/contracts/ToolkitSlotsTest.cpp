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

TEST(ToolkitSlots, DesktopOperationsInTheirFixedSlots) {
  EXPECT_SLOT(XDesktop, 0, GetTraitChangeDepth);
  EXPECT_SLOT(XDesktop, 1, EndTraitChange);
  EXPECT_SLOT(XDesktop, 2, BeginTraitChange);
  EXPECT_SLOT(XDesktop, 3, GetWindowById);
  EXPECT_SLOT(XDesktop, 4, DrawTo);
}

TEST(ToolkitSlots, WindowOperationsInTheirFixedSlots) {
  EXPECT_SLOT(XWindow, 0, GetId);
  EXPECT_SLOT(XWindow, 1, Show);
  EXPECT_SLOT(XWindow, 2, SetRect);
  EXPECT_SLOT(XWindow, 3, GetRect);
  EXPECT_SLOT(XWindow, 4, GetAlpha);
  EXPECT_SLOT(XWindow, 5, GetTraits);
}

TEST(ToolkitSlots, CursorAndItsImageInTheirFixedSlots) {
  EXPECT_SLOT(XCursor, 0, GetRect);
  EXPECT_SLOT(XCursor, 1, GetHotSpot);
  EXPECT_SLOT(XCursor, 2, GetImage);
  EXPECT_SLOT(XCursor, 3, DrawOn);
  EXPECT_SLOT(XCursor, 4, SetPosition);
  EXPECT_SLOT(XCursorImage, 0, GetWidth);
  EXPECT_SLOT(XCursorImage, 1, GetHeight);
}

}  // namespace
