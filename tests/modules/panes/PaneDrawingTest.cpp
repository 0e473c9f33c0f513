// The desktop drawing its windows onto a recording canvas: which windows, their panels' blend,
// their text lines (newest at the bottom, inside the window) and the lines' bounded history.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "sdk/ITTFont.h"
#include "sdk/XDesktop.h"
#include "sdk/XFontCreate.h"
#include "sdk/XWindow.h"
#include "tests/support/RecordingCanvas.h"

namespace {

// Draws the desktop's four panes and its tooltip onto a canvas that records calls instead of
// painting, then compares the recorded fills and texts with the windows' state. The windows belong
// to the shared desktop object and live on between tests, so the fixture saves their rectangle,
// visibility and alpha, clears their lines, and restores them afterwards. A test changes windows,
// calls DrawTo with a fresh recording canvas and reads the result: mode 3 fills are panels, mode 0
// fills are borders, and text rows are found on the canvas's surface.
constexpr int kPaneIds[] = {451, 472, 474, 501};

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Repeated(const std::string& part, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

// The blended panels (mode 3) drawn, in order.
std::vector<RECT> Panels(const RecordingCanvas& canvas) {
  std::vector<RECT> panels;
  for (const FillCall& fill : canvas.fills)
    if (fill.mode == 3) panels.push_back(fill.rect);
  return panels;
}

// Puts every pane and the tooltip back as they were and empties their lines.
class PaneDrawing : public ::testing::Test {
 protected:
  struct Saved {
    RECT rect;
    int32_t visible;
    int32_t alpha;
  };

  void SetUp() override {
    for (XWindow* window : AllWindows()) {
      Saved saved{};
      window->GetRect(&saved.rect);
      saved.visible = window->IsVisible();
      saved.alpha = window->GetAlpha();
      // Keyed by window pointer, which stays usable because the windows outlive the test.
      m_Saved[window] = saved;
      window->ClearLines();
    }
  }

  // Runs after a failed assertion too, so a test that stops halfway does not pass its changes on
  // to the next one. The loop at the end closes trait changes that are still open, since a window
  // inside one is not drawn.
  void TearDown() override {
    for (auto& [window, saved] : m_Saved) {
      window->SetRect(&saved.rect);
      window->Show(saved.visible);
      window->SetAlpha(saved.alpha);
      window->ClearLines();
      while (Desktop()->GetTraitChangeDepth(window) > 0) Desktop()->EndTraitChange(window);
    }
  }

  static XDesktop* Desktop() { return XDesktop::GetInstance(); }
  // Looks the pane up by id on each call, so the ids in kPaneIds must exist on the desktop.
  static XWindow* Pane(int id) { return Desktop()->GetWindowById(id); }
  static std::vector<XWindow*> AllWindows() {
    std::vector<XWindow*> windows;
    for (int id : kPaneIds) windows.push_back(Pane(id));
    windows.push_back(Desktop()->GetSysToolTip());
    return windows;
  }

  std::map<XWindow*, Saved> m_Saved;
};

struct WhichCase {
  const char* name;
  std::set<int> hidden;
  std::set<int> inTraitChange;
  bool toolTip;
  std::vector<int> drawn;  // ids in drawing order; 0 the tooltip
};

TEST_F(PaneDrawing, DrawsExactlyTheShownWindowsNotInATraitChange) {
  // A window must be both shown and outside a trait change to be drawn. In the second case 474 is
  // hidden and 472 is changing, which leaves 451 and 501.
  const WhichCase cases[] = {
      {"all panes", {}, {}, false, {451, 472, 474, 501}},
      {"one hidden, one changing", {474}, {472}, false, {451, 501}},
      {"tooltip on top", {451, 472, 501}, {}, true, {474, 0}},
      {"everything away", {451, 474, 501}, {472}, false, {}},
  };
  const RECT tipRect{400, 100, 560, 140};
  for (const WhichCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Sets each pane's visibility both ways, so a case does not inherit what the previous one hid.
    for (int id : kPaneIds) Pane(id)->Show(c.hidden.count(id) == 0);
    for (int id : c.inTraitChange) Desktop()->BeginTraitChange(Pane(id));
    XWindow* tip = Desktop()->GetSysToolTip();
    tip->SetRect(&tipRect);
    tip->Show(c.toolTip);

    RecordingCanvas canvas;
    Desktop()->DrawTo(&canvas);
    // Closed before the assertions, so the next case starts without open trait changes even when a
    // check here fails.
    for (int id : c.inTraitChange) Desktop()->EndTraitChange(Pane(id));

    const std::vector<RECT> panels = Panels(canvas);
    // Stops on a differing count, because the loop below indexes both lists with the same i.
    ASSERT_EQ(panels.size(), c.drawn.size());
    for (size_t i = 0; i < panels.size(); ++i) {
      RECT expected{};
      (c.drawn[i] == 0 ? tip : Pane(c.drawn[i]))->GetRect(&expected);
      EXPECT_TRUE(SameRect(panels[i], expected)) << "panel " << i;
    }
  }
}

TEST_F(PaneDrawing, AWindowsAlphaReachesTheBlendedFill) {
  struct AlphaCase {
    int32_t windowAlpha;
    int32_t fillAlpha;
  };
  // A window alpha of 0 reaches the fill as 255, so 0 stands for fully opaque here and not for
  // invisible, while 128 passes through unchanged.
  for (const AlphaCase c : {AlphaCase{0, 255}, AlphaCase{128, 128}}) {
    Pane(501)->SetAlpha(c.windowAlpha);
    RecordingCanvas canvas;
    Desktop()->DrawTo(&canvas);
    RECT rect{};
    Pane(501)->GetRect(&rect);
    int found = 0;
    for (const FillCall& fill : canvas.fills) {
      // The panel is recognised by having exactly the window's rectangle; border edges are one
      // pixel thin and do not match. Requiring one match below rules out a panel that is missing
      // or drawn twice.
      if (!SameRect(fill.rect, rect)) continue;
      ++found;
      EXPECT_EQ(fill.mode, 3);
      EXPECT_EQ(fill.alpha, c.fillAlpha) << "window alpha " << c.windowAlpha;
    }
    EXPECT_EQ(found, 1);
  }
}

TEST_F(PaneDrawing, ABorderOfPlainFillsLiesOnTheWindowsEdge) {
  // With the other panes hidden, the plain fills left over belong to pane 474 alone.
  for (int id : {451, 472, 501}) Pane(id)->Show(0);
  RecordingCanvas canvas;
  Desktop()->DrawTo(&canvas);
  RECT rect{};
  Pane(474)->GetRect(&rect);
  std::vector<FillCall> plain;
  for (const FillCall& fill : canvas.fills)
    if (fill.mode == 0) plain.push_back(fill);
  ASSERT_EQ(plain.size(), 4u);
  for (const FillCall& edge : plain) {
    const bool thin =
        edge.rect.right - edge.rect.left == 1 || edge.rect.bottom - edge.rect.top == 1;
    EXPECT_TRUE(thin);
    EXPECT_GE(edge.rect.left, rect.left);
    EXPECT_GE(edge.rect.top, rect.top);
    EXPECT_LE(edge.rect.right, rect.right);
    EXPECT_LE(edge.rect.bottom, rect.bottom);
    // Being thin and inside the window is not enough, since a line through the middle would pass
    // too, so an edge must also share a side with the window.
    const bool onEdge = edge.rect.left == rect.left || edge.rect.top == rect.top ||
                        edge.rect.right == rect.right || edge.rect.bottom == rect.bottom;
    EXPECT_TRUE(onEdge);
  }
}

TEST_F(PaneDrawing, ShowsTheNewestLinesAtTheBottomAsFarAsTheyFit) {
  for (int id : {451, 472, 501}) Pane(id)->Show(0);
  // 50 pixels high: inside the 2-pixel padding three 14-pixel rows fit.
  const RECT rect{10, 300, 330, 350};
  Pane(474)->SetRect(&rect);
  const char* texts[] = {"first", "second", "third", "fourth", "fifth"};
  const Colour565 colours[] = {0x1111, 0x2222, 0x3333, 0x4444, 0x5555};
  for (int i = 0; i < 5; ++i) Pane(474)->AddLine(texts[i], colours[i]);

  RecordingCanvas canvas;
  Desktop()->DrawTo(&canvas);
  const std::vector<TextCall>& drawn = canvas.surface.texts;
  ASSERT_EQ(drawn.size(), 3u);
  // Rows are drawn from the bottom up: 350 - 2 - 14 = 334, then 320 and 306. A fourth would start
  // at 292, above the top padding at 302, so "second" and "first" are left out.
  const struct {
    const char* text;
    int32_t y;
    Colour565 colour;
  } expected[] = {{"fifth", 334, 0x5555}, {"fourth", 320, 0x4444}, {"third", 306, 0x3333}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(drawn[i].text, expected[i].text);
    // The window's left side 10 plus a side padding of 4.
    EXPECT_EQ(drawn[i].x, 14);
    EXPECT_EQ(drawn[i].y, expected[i].y);
    EXPECT_EQ(drawn[i].colour, expected[i].colour);
    EXPECT_EQ(drawn[i].font, Desktop()->GetTextFont());
    EXPECT_EQ(canvas.surface.flags[i], 1);
  }
  // The rows go through the surface with the desktop's font, and none through the canvas's own
  // text call.
  EXPECT_TRUE(canvas.texts.empty());
}

TEST_F(PaneDrawing, WithoutASurfaceOnlyThePanelsAreDrawn) {
  Pane(451)->AddLine("hello", 0x1234);
  RecordingCanvas canvas;
  canvas.hasSurface = false;
  Desktop()->DrawTo(&canvas);
  // Counts the four panes, so it relies on them being shown and the tooltip hidden when the test
  // starts.
  EXPECT_EQ(Panels(canvas).size(), 4u);
  EXPECT_TRUE(canvas.surface.texts.empty());
  Desktop()->DrawTo(nullptr);  // draws nothing, and does not fail
}

// Long lines wrap into rows that each fit between the paddings and never split a character.
TEST_F(PaneDrawing, WrapsLongLinesIntoRowsThatFitTheWindow) {
  for (int id : {472, 474, 501}) Pane(id)->Show(0);
  const RECT rect{10, 200, 110, 580};  // 92 pixels between the paddings
  Pane(451)->SetRect(&rect);
  const std::string latin = Repeated("abcdefghij", 8);
  const std::string chinese = Repeated("聊天窗口测试", 6);
  ITTFont* font = Desktop()->GetTextFont();
  ASSERT_NE(font, nullptr);

  const struct {
    std::string text;
    bool doubleByte;
  } cases[] = {{latin, false}, {chinese, true}};
  for (const auto& c : cases) {
    const std::string& text = c.text;
    Pane(451)->ClearLines();
    Pane(451)->AddLine(text.c_str(), 0x0F0F);
    RecordingCanvas canvas;
    Desktop()->DrawTo(&canvas);
    const std::vector<TextCall>& rows = canvas.surface.texts;
    ASSERT_GT(rows.size(), 1u);
    std::string joined;
    // The rows are recorded from the bottom up, so walking them backwards gives the reading order.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
      EXPECT_LE(XFontCreate::GetInstance()->GetTextWidth(font, row->text.c_str(),
                                                        static_cast<int32_t>(row->text.size())),
                92);
      // An odd byte count would mean that a two-byte character was split between rows.
      if (c.doubleByte) {
        EXPECT_EQ(row->text.size() % 2, 0u) << row->text;
      }
      joined += row->text;
    }
    // Nothing may be lost, repeated or added where a line breaks, not even a space or hyphen.
    EXPECT_EQ(joined, text);
  }
}

TEST_F(PaneDrawing, KeepsTheNewestHundredLines) {
  XWindow* pane = Pane(474);
  char text[32];
  for (int i = 0; i < 150; ++i) {
    snprintf(text, sizeof text, "line %d", i);
    pane->AddLine(text, static_cast<Colour565>(i));
  }
  ASSERT_EQ(pane->GetLineCount(), 100);
  EXPECT_STREQ(pane->GetLineText(0), "line 50");
  EXPECT_EQ(pane->GetLineColour(0), 50);
  EXPECT_STREQ(pane->GetLineText(99), "line 149");
  EXPECT_EQ(pane->GetLineText(100), nullptr);
  EXPECT_EQ(pane->GetLineText(-1), nullptr);
}

TEST_F(PaneDrawing, CopiesLinesCutOnACharacterBoundary) {
  // A line keeps at most 255 bytes, and fewer if the cut would split a character. One "a" and 127
  // two-byte characters make exactly 255, but without the "a" byte 255 would be half of the 128th
  // character, so only 254 remain.
  const struct {
    const char* name;
    std::string text;
    size_t kept;
  } cases[] = {
      {"short", "ok", 2},
      {"latin overlong", std::string(300, 'a'), 255},
      {"double-byte at the limit", "a" + Repeated("中", 150), 255},
      {"double-byte past the limit", Repeated("中", 150), 254},
  };
  XWindow* pane = Pane(451);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string source = c.text;
    pane->AddLine(source.c_str(), 1);
    source.assign(source.size(), 'x');  // the window keeps its own copy
    const char* kept = pane->GetLineText(pane->GetLineCount() - 1);
    EXPECT_EQ(std::string(kept), c.text.substr(0, c.kept));
  }
  // A null text still adds a line, an empty one, so readers get a valid string for it.
  pane->AddLine(nullptr, 2);
  EXPECT_STREQ(pane->GetLineText(pane->GetLineCount() - 1), "");
}

}  // namespace
