// Parley.dll as the program uses it: the welcome lines, notices landing in the system pane as
// bounded copies, the notice banner, and drawing the panes only while they live in the game
// picture.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "sdk/IChatMgr.h"
#include "sdk/IParley.h"
#include "sdk/ITTFont.h"
#include "sdk/XDesktop.h"
#include "sdk/XFontCreate.h"
#include "sdk/XWindow.h"
#include "tests/support/RecordingCanvas.h"

namespace {

// Drives a client made by the module's exported factory and checks what comes out of it: lines in
// the desktop's panes, calls recorded by a canvas, and show commands received by this fake chat
// manager. Creating the client already writes the greeting. A notice of kind 2 goes to pane 474
// and starts a banner, while kind 1 goes to pane 451. Nothing reaches a canvas until Draw is
// called, and the independent style decides then whether the panes are included. The panes belong
// to the shared desktop, so the fixture empties them around each test.
class StyleChatMgr final : public IChatMgr {
 public:
  explicit StyleChatMgr(uint8_t independent) : m_Independent(independent) {}
  // Keeps the commands in order of arrival, so a test can see both how many came and which.
  void SetVisible(int32_t showCommand) override { m_Shown.push_back(showCommand); }
  void SetIndependentStyle(int32_t) override {}
  uint8_t IsIndependentStyle() override { return m_Independent; }
  void SetFullScreen(int32_t) override {}
  int32_t IsFullScreen() override { return 0; }

  // Not part of the interface: it lets a test change the style between two frames, as the
  // interface's own setter is ignored here.
  void SetIndependent(uint8_t independent) { m_Independent = independent; }
  const std::vector<int32_t>& Shown() const { return m_Shown; }

 private:
  uint8_t m_Independent;
  std::vector<int32_t> m_Shown;
};

XWindow* Pane(int id) { return XDesktop::GetInstance()->GetWindowById(id); }

// Copies the texts, so a result stays valid after the pane gets new lines or is cleared.
std::vector<std::string> Lines(int id) {
  std::vector<std::string> lines;
  for (int32_t i = 0; i < Pane(id)->GetLineCount(); ++i) lines.push_back(Pane(id)->GetLineText(i));
  return lines;
}

bool HasDoubleByte(const std::string& text) {
  // In the double-byte Chinese code page a lead byte is 0x81 or higher. The cast matters where
  // char is signed: a byte such as 0xCD would be negative and never pass the comparison.
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x81; });
}

// A fresh client of the real module for each test; the panes start empty.
class Parley : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_Module = LoadLibraryA("Parley.dll");
    ASSERT_NE(s_Module, nullptr);
    s_Create = reinterpret_cast<CreateParleyClientFn>(
        reinterpret_cast<void*>(GetProcAddress(s_Module, "CreateParleyClient")));
    ASSERT_NE(s_Create, nullptr);
  }

  void SetUp() override {
    // Must come before the client is created, because creation writes the greeting and clearing
    // afterwards would wipe it.
    for (int id : {451, 474}) Pane(id)->ClearLines();
    ASSERT_EQ(s_Create(1, nullptr, &m_Client), 1);
    ASSERT_NE(m_Client, nullptr);
  }
  void TearDown() override {
    m_Client->Release();
    for (int id : {451, 474}) Pane(id)->ClearLines();
    // Some tests switch the shared desktop to the independent style, which would stop the panes
    // being drawn in the next test.
    XDesktop::GetInstance()->SetIndependentStyle(false);
  }

  // The texts drawn on the canvas's surface outside the panes: the banner.
  static std::vector<TextCall> BannerTexts(const RecordingCanvas& canvas) {
    std::vector<TextCall> texts;
    for (const TextCall& text : canvas.surface.texts) {
      // A text belongs to a pane if its starting point lies in that pane's rectangle, hidden or
      // not. A banner starting inside a pane would therefore be missed.
      bool inPane = false;
      for (int id : {451, 472, 474, 501}) {
        RECT rect{};
        Pane(id)->GetRect(&rect);
        const POINT at{text.x, text.y};
        inPane = inPane || PtInRect(&rect, at);
      }
      if (!inPane) texts.push_back(text);
    }
    return texts;
  }

  // Owned by the fixture: created in SetUp and given back with Release in TearDown.
  IParley* m_Client = nullptr;
  static HMODULE s_Module;
  static CreateParleyClientFn s_Create;
};

HMODULE Parley::s_Module = nullptr;
CreateParleyClientFn Parley::s_Create = nullptr;

TEST_F(Parley, GreetsInBothPanesInChineseAndEnglish) {
  for (int id : {451, 474}) {
    SCOPED_TRACE(id);
    const std::vector<std::string> lines = Lines(id);
    // Each pane needs a line of both sorts. Empty lines are ruled out in the second check, as they
    // would otherwise pass for English.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), HasDoubleByte));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
      return !line.empty() && !HasDoubleByte(line);
    }));
  }
}

TEST_F(Parley, SystemNoticesLandInTheSystemPaneAsBoundedCopies) {
  // The kept length is in bytes, and npos keeps the whole text. The limit is 255, but double-byte
  // text stops at 254: 127 characters fill 254 bytes and the next would be cut in half.
  const struct {
    const char* name;
    std::string text;
    size_t kept;
  } cases[] = {
      {"screenshot notice", "屏幕已保存至C:\\Game\\Screenshots\\screen_1218204500.jpg",
       std::string::npos},
      {"5000 bytes", std::string(5000, 'n'), 255},
      {"5000 bytes of double-byte text", [] {
         std::string s;
         while (s.size() < 5000) s += "通知";
         return s;
       }(), 254},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t normalBefore = Lines(451).size();
    std::string source = c.text;
    m_Client->ShowNotice(2, source.c_str());
    // Overwrites the caller's buffer at the same length. A pane that had kept the pointer would
    // now show only x, so the comparison proves it holds a copy.
    source.assign(source.size(), 'x');
    const std::vector<std::string> system = Lines(474);
    ASSERT_FALSE(system.empty());
    EXPECT_EQ(system.back(), c.text.substr(0, c.kept));
    EXPECT_EQ(Lines(451).size(), normalBefore);
  }
}

TEST_F(Parley, OtherNoticesAreChatLinesWithoutABanner) {
  const size_t systemBefore = Lines(474).size();
  m_Client->ShowNotice(1, "hello there");
  // A null text must add no line, even for the kind that normally goes to the system pane.
  m_Client->ShowNotice(2, nullptr);
  EXPECT_EQ(Lines(451).back(), "hello there");
  EXPECT_EQ(Lines(474).size(), systemBefore);
  RecordingCanvas canvas;
  m_Client->Draw(&canvas);
  EXPECT_TRUE(BannerTexts(canvas).empty());
}

TEST_F(Parley, ShowsASystemNoticeCentredForAFewSeconds) {
  RecordingCanvas before;
  m_Client->Draw(&before);
  EXPECT_TRUE(BannerTexts(before).empty());

  // Taken before the notice, so the banner may start slightly later than this. Waiting for more
  // than 3100 ms leaves a margin over its three seconds, and the unsigned difference stays right
  // if the tick count wraps.
  const DWORD shownAt = GetTickCount();
  m_Client->ShowNotice(2, "Screen saved");
  RecordingCanvas canvas(800, 600);
  m_Client->Draw(&canvas);
  const std::vector<TextCall> banner = BannerTexts(canvas);
  ASSERT_EQ(banner.size(), 1u);
  EXPECT_EQ(banner[0].text, "Screen saved");
  const int32_t width =
      XFontCreate::GetInstance()->GetTextWidth(banner[0].font, "Screen saved", 12);
  // Halving whole numbers can lose a pixel. With a width of 73, a start at (800 - 73) / 2 = 363
  // plus 36 gives 399, one off the middle of 400.
  EXPECT_LE(std::abs(banner[0].x + width / 2 - 400), 1);

  // Past the banner's three seconds on the clock it reads (which can lag a loaded machine's
  // sleeps under Wine).
  while (GetTickCount() - shownAt <= 3100) Sleep(50);
  RecordingCanvas later;
  m_Client->Draw(&later);
  EXPECT_TRUE(BannerTexts(later).empty());
}

TEST_F(Parley, CutsAWideBannerToTheCanvas) {
  // 250 bytes stay under the 255-byte limit on notices, so any shortening seen here comes from the
  // canvas width.
  m_Client->ShowNotice(2, std::string(250, 'W').c_str());
  XDesktop::GetInstance()->SetIndependentStyle(true);  // only the banner is drawn
  RecordingCanvas canvas(320, 240);
  m_Client->Draw(&canvas);
  const std::vector<TextCall> banner = BannerTexts(canvas);
  ASSERT_EQ(banner.size(), 1u);
  EXPECT_LT(banner[0].text.size(), 250u);
  EXPECT_EQ(banner[0].text, std::string(banner[0].text.size(), 'W'));
  const int32_t width = XFontCreate::GetInstance()->GetTextWidth(
      banner[0].font, banner[0].text.c_str(), static_cast<int32_t>(banner[0].text.size()));
  EXPECT_GE(banner[0].x, 0);
  EXPECT_LE(banner[0].x + width, 320);
  ASSERT_FALSE(canvas.fills.empty());
  // With the panes left out, these fills are the banner's, and its background must also stay
  // within the 320 pixels.
  for (const FillCall& fill : canvas.fills) {
    EXPECT_GE(fill.rect.left, 0);
    EXPECT_LE(fill.rect.right, 320);
  }
}

// The panes are drawn into the game picture unless they live in the independent window; with
// a manager attached its answer counts, otherwise the desktop's.
TEST_F(Parley, DrawsThePanesOnlyWhileTheyLiveInTheGamePicture) {
  StyleChatMgr independent(1);
  StyleChatMgr normal(0);
  // The last two rows set the manager against the desktop, so they pass only if the manager's
  // answer wins.
  const struct {
    const char* name;
    bool desktopIndependent;
    IChatMgr* manager;
    bool panesDrawn;
  } cases[] = {
      {"desktop normal", false, nullptr, true},
      {"desktop independent", true, nullptr, false},
      {"manager independent", false, &independent, false},
      {"manager normal", true, &normal, true},
  };
  RECT normalChat{};
  Pane(451)->GetRect(&normalChat);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    XDesktop::GetInstance()->SetIndependentStyle(c.desktopIndependent);
    m_Client->AttachChatMgr(c.manager);
    RecordingCanvas canvas;
    m_Client->Draw(&canvas);
    // The pane counts as drawn when some fill has exactly the rectangle of pane 451.
    const bool drawn =
        std::any_of(canvas.fills.begin(), canvas.fills.end(),
                    [&](const FillCall& f) { return EqualRect(&f.rect, &normalChat) != 0; });
    EXPECT_EQ(drawn, c.panesDrawn);
  }
  m_Client->Draw(nullptr);  // nothing to draw on: nothing happens
}

// The client opens the independent chat window once, at its first frame in that style; later
// frames leave showing and hiding to the player (boss key, style changes).
TEST_F(Parley, OpensTheIndependentChatWindowAtItsFirstFrameInThatStyle) {
  StyleChatMgr manager(0);
  m_Client->AttachChatMgr(&manager);
  RecordingCanvas canvas;
  m_Client->Draw(&canvas);
  EXPECT_TRUE(manager.Shown().empty()) << "normal style: the panes are in the game picture";
  manager.SetIndependent(1);
  m_Client->Draw(&canvas);
  m_Client->Draw(&canvas);
  // Two frames in the independent style must give a single command. SW_SHOWNA shows a window
  // without activating it, so the focus stays where it was.
  EXPECT_EQ(manager.Shown(), std::vector<int32_t>{SW_SHOWNA});
}

}  // namespace
