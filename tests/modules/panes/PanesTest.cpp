// The window toolkit as the game links it: desktop, panes by id, tooltip, cursor, fonts and
// the image cache.
#include <gtest/gtest.h>
#include <windows.h>

#include "sdk/CImageLoader.h"
#include "sdk/ITTFont.h"
#include "sdk/XCursor.h"
#include "sdk/XCursorImage.h"
#include "sdk/XDesktop.h"
#include "sdk/XFontCreate.h"
#include "sdk/XWindow.h"

namespace {

// Exercises the window toolkit through its shared singletons: the tests fetch the desktop, font
// factory or image loader, make a change and compare what they read back. These objects outlive a
// single test, so alpha, traits, visibility and style flags are put back before a test that
// changed them ends. Panes are reached by id, while the tooltip and cursor have their own getters.
// For fonts and images the tests look at identity and cache counts, so they depend on what was
// requested earlier in the process.
TEST(PanesDesktop, IsOneObjectWithTheGamesPanes) {
  XDesktop* desktop = XDesktop::GetInstance();
  ASSERT_NE(desktop, nullptr);
  EXPECT_EQ(XDesktop::GetInstance(), desktop);
  for (int id : {451, 474, 472, 501}) {
    XWindow* window = desktop->GetWindowById(id);
    ASSERT_NE(window, nullptr) << id;
    EXPECT_EQ(window->GetId(), id);
    EXPECT_NE(window->IsVisible(), 0);
  }
  // An id without a window must give null rather than some default pane.
  EXPECT_EQ(desktop->GetWindowById(999), nullptr);
  EXPECT_NE(desktop->GetWindowById(451), desktop->GetWindowById(474));
}

TEST(PanesDesktop, KeepsItsCanvasStylesAndTraitChanges) {
  XDesktop* desktop = XDesktop::GetInstance();
  // A made-up address is enough because it is only stored and compared. It must be taken out again
  // before anything draws through the desktop.
  auto* canvas = reinterpret_cast<ICanvas*>(0x1000);
  desktop->SetCanvas(canvas);
  EXPECT_EQ(desktop->GetCanvas(), canvas);
  desktop->SetCanvas(nullptr);
  desktop->SetIndependentStyle(true);
  desktop->SetInIndependentChat(true);
  EXPECT_TRUE(desktop->IsIndependentStyle());
  EXPECT_TRUE(desktop->IsInIndependentChat());
  desktop->SetIndependentStyle(false);
  desktop->SetInIndependentChat(false);
  EXPECT_FALSE(desktop->IsIndependentStyle());

  XWindow* bar = desktop->GetWindowById(472);
  desktop->EndTraitChange(bar);  // without a Begin: nothing
  EXPECT_EQ(desktop->GetTraitChangeDepth(bar), 0);
  desktop->BeginTraitChange(bar);
  // Trait changes nest: two Begins make a depth of 2, and it takes two Ends to return to 0. An
  // unmatched Begin would leave the depth raised for later tests.
  desktop->BeginTraitChange(bar);
  EXPECT_EQ(desktop->GetTraitChangeDepth(bar), 2);
  desktop->EndTraitChange(bar);
  desktop->EndTraitChange(bar);
  EXPECT_EQ(desktop->GetTraitChangeDepth(bar), 0);
}

TEST(PanesWindow, MovesFadesAndSwitchesTraits) {
  XWindow* pane = XDesktop::GetInstance()->GetWindowById(451);
  RECT saved;
  pane->GetRect(&saved);
  const RECT moved{16, 382, 267, 545};
  pane->SetRect(&moved);
  RECT now{};
  pane->GetRect(&now);
  EXPECT_TRUE(EqualRect(&now, &moved));
  pane->SetRect(&saved);

  pane->SetAlpha(128);
  EXPECT_EQ(pane->GetAlpha(), 128);
  // Alpha 0 is the opaque setting here, not the invisible one: a pane with it paints its exact
  // fill colour.
  pane->SetAlpha(0);
  // The first argument selects trait bits and the second switches them on or off. Bits not named
  // keep their state, so the two calls add up to both traits and clearing one leaves the other.
  pane->SetWndTraits(1, 1);
  pane->SetWndTraits(kWndTraitIndependent, 1);
  EXPECT_EQ(pane->GetTraits(), kWndTraitIndependent | 1);
  pane->SetWndTraits(kWndTraitIndependent, 0);
  EXPECT_EQ(pane->GetTraits(), 1);
  pane->SetWndTraits(1, 0);
}

// The draw generation moves with every change of what the desktop draws and only then.
TEST(PanesDesktop, CountsEachChangeOfWhatItDraws) {
  XDesktop* desktop = XDesktop::GetInstance();
  XWindow* pane = desktop->GetWindowById(474);
  XWindow* tip = desktop->GetSysToolTip();
  const RECT moved{12, 34, 156, 78};
  struct Case {
    const char* what;
    // A plain function pointer accepts only lambdas without captures. Taking the address of the
    // outer rectangle would need a capture, so the rows that move the pane repeat its numbers.
    void (*change)(XDesktop*, XWindow*, XWindow*);
    bool counts;
  };
  // The rows run in order and build on each other. The alpha set to 128 makes the next row a
  // change to the same value, and the added line is what the first clearing removes. Reordering
  // them changes which rows must count.
  const Case cases[] = {
      {"moved", [](XDesktop*, XWindow* w, XWindow*) { const RECT r{12, 34, 156, 78}; w->SetRect(&r); }, true},
      {"moved to where it is", [](XDesktop*, XWindow* w, XWindow*) { const RECT r{12, 34, 156, 78}; w->SetRect(&r); }, false},
      {"faded", [](XDesktop*, XWindow* w, XWindow*) { w->SetAlpha(128); }, true},
      {"the same alpha", [](XDesktop*, XWindow* w, XWindow*) { w->SetAlpha(128); }, false},
      {"a line", [](XDesktop*, XWindow* w, XWindow*) { w->AddLine("line", 0x1234); }, true},
      {"lines cleared", [](XDesktop*, XWindow* w, XWindow*) { w->ClearLines(); }, true},
      {"no lines cleared", [](XDesktop*, XWindow* w, XWindow*) { w->ClearLines(); }, false},
      {"trait on", [](XDesktop*, XWindow* w, XWindow*) { w->SetWndTraits(kWndTraitIndependent, 1); }, true},
      {"trait on again", [](XDesktop*, XWindow* w, XWindow*) { w->SetWndTraits(kWndTraitIndependent, 1); }, false},
      {"trait change begun", [](XDesktop* d, XWindow* w, XWindow*) { d->BeginTraitChange(w); }, true},
      {"trait change ended", [](XDesktop* d, XWindow* w, XWindow*) { d->EndTraitChange(w); }, true},
      {"tooltip shown", [](XDesktop*, XWindow*, XWindow* t) { t->Show(1); }, true},
      {"tooltip shown again", [](XDesktop*, XWindow*, XWindow* t) { t->Show(1); }, false},
      {"tooltip hidden", [](XDesktop*, XWindow*, XWindow* t) { t->Show(0); }, true},
      {"a rectangle read", [](XDesktop*, XWindow* w, XWindow*) { RECT r; w->GetRect(&r); }, false},
  };
  for (const Case& c : cases) {
    // Read afresh for each row, so a row is judged by its own change and not by the total so far.
    const uint32_t before = desktop->GetDrawGeneration();
    c.change(desktop, pane, tip);
    // Only a difference is asked for, not a step of one, so a change may advance the counter by
    // more than one.
    EXPECT_EQ(desktop->GetDrawGeneration() != before, c.counts) << c.what;
  }
  RECT now{};
  pane->GetRect(&now);
  EXPECT_TRUE(EqualRect(&now, &moved));
  // The table itself has already cleared the lines, closed the trait change and hidden the
  // tooltip. Alpha and the independent trait are still set and are undone here.
  pane->SetAlpha(0);
  pane->SetWndTraits(kWndTraitIndependent, 0);
}

TEST(PanesDesktop, HasAHiddenSystemTooltip) {
  XWindow* tip = XDesktop::GetInstance()->GetSysToolTip();
  ASSERT_NE(tip, nullptr);
  // This holds only while earlier tests leave the tooltip hidden, which is why those that show it
  // hide it again.
  EXPECT_EQ(tip->IsVisible(), 0);
  tip->Show(1);
  EXPECT_NE(tip->IsVisible(), 0);
  tip->Show(0);
}

TEST(PanesCursor, ShowsACursorWithAnImageAtItsPosition) {
  XCursor* cursor = XDesktop::GetInstance()->GetCurrentCursor();
  ASSERT_NE(cursor, nullptr);
  XCursorImage* image = cursor->GetImage();
  ASSERT_NE(image, nullptr);
  EXPECT_GT(image->GetWidth(), 0);
  EXPECT_GT(image->GetHeight(), 0);
  ASSERT_NE(cursor->GetHotSpot(), nullptr);
  cursor->SetPosition(799, 599);
  // The rectangle has exclusive right and bottom edges: at position 799,599 it ends at 800,600 and
  // so covers exactly one pixel.
  RECT rect{};
  cursor->GetRect(&rect);
  EXPECT_EQ(rect.left, 799);
  EXPECT_EQ(rect.top, 599);
  EXPECT_EQ(rect.right, 800);
  EXPECT_EQ(rect.bottom, 600);
}

TEST(PanesFonts, MakesEachFontOnceOverGdi) {
  XFontCreate* factory = XFontCreate::GetInstance();
  ASSERT_NE(factory, nullptr);
  ITTFont* normal = factory->CreateFontA("宋体", 12, 0, 0, 0, 0, kFontFlagsGame);
  // Only the sixth argument differs from the request above, and that must be enough to get a
  // separate font object.
  ITTFont* second = factory->CreateFontA("宋体", 12, 0, 0, 0, 1, kFontFlagsGame);
  ASSERT_NE(normal, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(normal, second);
  EXPECT_EQ(factory->CreateFontA("宋体", 12, 0, 0, 0, 0, kFontFlagsGame), normal);
  EXPECT_NE(normal->GetHandle(), nullptr);
  EXPECT_EQ(normal->GetHeight(), 12);
  EXPECT_STREQ(normal->GetFaceName(), "宋体");
  // A missing face name or a height of 0 yields null instead of a substitute font.
  EXPECT_EQ(factory->CreateFontA(nullptr, 12, 0, 0, 0, 0, 0), nullptr);
  EXPECT_EQ(factory->CreateFontA("宋体", 0, 0, 0, 0, 0, 0), nullptr);
  // The total is compared exactly: the repeated request and the two refused ones must not add to
  // the two fonts made above.
  EXPECT_EQ(factory->FontCount(), 2);
}

TEST(PanesFonts, FitsTextByWholeCharacters) {
  XFontCreate* factory = XFontCreate::GetInstance();
  ITTFont* font = factory->CreateFontA("宋体", 12, 0, 0, 0, 0, kFontFlagsGame);
  ASSERT_NE(font, nullptr);
  const char mixed[] = "ab中文cd";  // 2 + 2 + 2 + 2 bytes
  const int32_t ab = factory->GetTextWidth(font, mixed, 2);
  // Four bytes are the two letters and the first double-byte character. These measured widths
  // serve as exact limits below, so the test does not depend on the metrics of the installed font.
  const int32_t abZhong = factory->GetTextWidth(font, mixed, 4);
  ASSERT_GT(ab, 0);
  ASSERT_GT(abZhong, ab);
  EXPECT_EQ(factory->GetTextWidth(font, mixed, 0), 0);
  EXPECT_EQ(factory->GetTextWidth(nullptr, mixed, 4), 0);
  // The answer is a byte count that never splits a character. One pixel less than the width of the
  // first four bytes gives 2, not 3, because half of the double-byte character may not be kept. A
  // huge width stops at the text's 8 bytes.
  const struct {
    int32_t width;
    int32_t fitting;
  } cases[] = {{ab, 2}, {abZhong - 1, 2}, {abZhong, 4}, {0, 0}, {100000, 8}};
  for (const auto& c : cases)
    EXPECT_EQ(factory->FitText(font, mixed, c.width), c.fitting) << "width " << c.width;
  EXPECT_EQ(factory->FitText(font, nullptr, 100), 0);
}

TEST(PanesImages, AnswersEachPathOnceAndKeepsFailures) {
  CImageLoader* loader = CImageLoader::GetInstance();
  ASSERT_NE(loader, nullptr);
  // The cache is shared by the process, so growth is measured against this count and not against
  // zero.
  const int before = loader->CachedCount();
  EXPECT_EQ(loader->LoadImageA("Data\\Pic\\none.bmp"), nullptr);
  EXPECT_EQ(loader->LoadImageA("Data\\Pic\\none.bmp"), nullptr);
  // Two requests for a path that fails add one entry: the failure itself is remembered.
  EXPECT_EQ(loader->CachedCount(), before + 1);
  EXPECT_EQ(loader->LoadImageA(nullptr), nullptr);
}

}  // namespace
