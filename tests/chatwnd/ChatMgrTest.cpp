// The chat-window manager with the real toolkit: styles, pane rectangles in config.ini, the
// window's docking, visibility rules and the per-frame tooltip placement.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chatwnd/ChatHost.h"
#include "chatwnd/ChatMgr.h"
#include "host/Global.h"
#include "sdk/IParley.h"
#include "sdk/IScene.h"
#include "sdk/XDesktop.h"
#include "sdk/XWindow.h"
#include "tests/chatwnd/ImageFiles.h"

namespace {

// The panes' rectangles in the game picture, as the toolkit starts them.
constexpr RECT kNormalChat{10, 420, 330, 580};
constexpr RECT kSystemPane{10, 300, 330, 420};
constexpr RECT kLoudspeaker{10, 200, 330, 300};
constexpr RECT kInputBar{10, 580, 330, 600};
constexpr RECT kToolTip{0, 0, 200, 40};

// Independent rectangles when config.ini has none.
constexpr RECT kNormalChatIndependent{16, 382, 267, 545};
constexpr RECT kSystemPaneIndependent{16, 216, 267, 384};
constexpr RECT kLoudspeakerIndependent{16, 43, 267, 216};

std::string Text(const RECT& rect) {
  char text[64];
  std::snprintf(text, sizeof text, "%ld,%ld,%ld,%ld", rect.left, rect.top, rect.right,
                rect.bottom);
  return text;
}

XWindow* Pane(int32_t id) { return XDesktop::GetInstance()->GetWindowById(id); }

std::string PaneRect(int32_t id) {
  RECT rect{};
  Pane(id)->GetRect(&rect);
  return Text(rect);
}

std::string WindowRectText(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return Text(rect);
}

class TestHost final : public IChatHost {
 public:
  XDesktop* Desktop() override { return m_Desktop; }
  IParley* Parley() override { return m_Parley; }
  bool IsFullScreen() override { return m_FullScreen; }
  void OnMessage(const GameMessage& message) override {
    if (message.message != kChatDockMessage) return;
    ++m_DockMessages;
    m_RectAtDockMessage = WindowRectText(reinterpret_cast<HWND>(message.window));
  }

  XDesktop* m_Desktop = XDesktop::GetInstance();
  IParley* m_Parley = nullptr;
  bool m_FullScreen = false;
  int m_DockMessages = 0;
  std::string m_RectAtDockMessage;
};

class RecordingParley final : public IParley {
 public:
  void Release() override {}
  void Draw(ICanvas*) override {}
  void AttachChatMgr(IChatMgr* manager) override { m_Attached.push_back(manager); }
  void ShowNotice(int32_t, const char*) override {}

  std::vector<IChatMgr*> m_Attached;
};

class RecordingScene final : public IScene {
 public:
  int32_t OnMessage(uint32_t, uint32_t, uint32_t) override { return 1; }
  void Notify(int32_t code, int32_t kind, int32_t value, int32_t reserved) override {
    m_Notices.push_back({code, kind, value, reserved});
  }

  std::vector<std::vector<int32_t>> m_Notices;
};

// Each test runs in a fresh working folder of its own (with its own config.ini), over a main
// window at (100, 50) and the toolkit's panes put back where the toolkit starts them.
class ChatMgrTest : public testing::Test {
 protected:
  void SetUp() override {
    GetCurrentDirectoryA(sizeof m_OldDirectory, m_OldDirectory);
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    static int s_Run = 0;
    std::snprintf(m_Folder, sizeof m_Folder, "%schatwnd_%lu_%d", temp, GetCurrentProcessId(),
                  ++s_Run);
    ASSERT_TRUE(CreateDirectoryA(m_Folder, nullptr));
    ASSERT_TRUE(SetCurrentDirectoryA(m_Folder));
    ResetToolkit();
    m_MainWindow = MakeMainWindow();
    ASSERT_NE(m_MainWindow, nullptr);
  }

  void TearDown() override {
    m_Manager.reset();
    DestroyWindow(m_MainWindow);
    DeleteFileA("config.ini");
    for (auto made = m_Made.rbegin(); made != m_Made.rend(); ++made)
      if (!DeleteFileA(made->c_str())) RemoveDirectoryA(made->c_str());
    SetCurrentDirectoryA(m_OldDirectory);
    RemoveDirectoryA(m_Folder);
  }

  // Writes bytes to relative (below the working folder), making its folders.
  void WriteGameFile(const std::string& relative, const std::vector<uint8_t>& bytes) {
    for (size_t slash = relative.find('\\'); slash != std::string::npos;
         slash = relative.find('\\', slash + 1)) {
      const std::string folder = relative.substr(0, slash);
      if (CreateDirectoryA(folder.c_str(), nullptr)) m_Made.push_back(folder);
    }
    FILE* file = std::fopen(relative.c_str(), "wb");
    ASSERT_NE(file, nullptr) << relative;
    EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fclose(file);
    m_Made.push_back(relative);
  }

  // The chat window's pixel at client (x, y) as a 5-6-5 colour.
  uint16_t WindowPixel(int x, int y) const {
    HDC dc = GetDC(m_Manager->GetWindow());
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(m_Manager->GetWindow(), dc);
    return static_cast<uint16_t>((GetRValue(colour) >> 3) << 11 | (GetGValue(colour) >> 2) << 5 |
                                 GetBValue(colour) >> 3);
  }

  static void ResetToolkit() {
    const std::pair<int32_t, RECT> panes[] = {
        {451, kNormalChat}, {474, kSystemPane}, {501, kLoudspeaker}, {472, kInputBar}};
    for (const auto& [id, rect] : panes) {
      Pane(id)->SetRect(&rect);
      Pane(id)->SetAlpha(0);
      Pane(id)->SetWndTraits(kWndTraitIndependent, 0);
    }
    XWindow* tip = XDesktop::GetInstance()->GetSysToolTip();
    tip->SetRect(&kToolTip);
    tip->Show(0);
    XDesktop::GetInstance()->SetIndependentStyle(false);
    XDesktop::GetInstance()->SetInIndependentChat(false);
  }

  static HWND MakeMainWindow() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "ChatTestMain";
    RegisterClassA(&windowClass);
    return CreateWindowExA(0, "ChatTestMain", "main", WS_POPUP, 100, 50, 894, 678, nullptr,
                           nullptr, GetModuleHandleA(nullptr), nullptr);
  }

  void WriteSetting(const char* key, const char* value) {
    ASSERT_TRUE(WritePrivateProfileStringA("Option", key, value, ".\\config.ini"));
  }

  std::string ReadSetting(const char* key) {
    char text[128] = {};
    GetPrivateProfileStringA("Option", key, "<absent>", text, sizeof text, ".\\config.ini");
    return text;
  }

  // A manager started on the main window with the settings written so far.
  ChatMgr& Start() {
    m_Manager = std::make_unique<ChatMgr>(m_Host);
    EXPECT_EQ(m_Manager->Init(GetModuleHandleA(nullptr), m_MainWindow), 1);
    return *m_Manager;
  }

  // Starts the manager over a chat background of one colour (0xRRGGBB), with the window on the
  // screen, shown, and its canvases made.
  ChatMgr& StartShownOver(uint32_t background) {
    WriteGameFile("Data\\Pic\\Chat\\ChatBk.bmp",
                  chattest::BmpFile(286, 569, [background](int, int) { return background; }));
    PlaceOnScreen();
    ChatMgr& manager = Start();
    manager.SetVisible(SW_SHOW);
    manager.CreateSurfaces(nullptr);
    return manager;
  }

  bool ChatVisible() const { return IsWindowVisible(m_Manager->GetWindow()) != FALSE; }

  // Puts the chat window on the screen, at (160, 100), so that the cursor can reach it.
  void PlaceOnScreen() {
    SetWindowPos(m_MainWindow, nullptr, 400, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }

  // Moves the mouse to (x, y) of the chat window's client area and waits until the system
  // reports it there (a busy display takes the move a little later).
  void PointAt(int x, int y) {
    POINT cursor{x, y};
    ClientToScreen(m_Manager->GetWindow(), &cursor);
    ASSERT_TRUE(SetCursorPos(cursor.x, cursor.y));
    POINT now{};
    for (int waited = 0; waited < 1000; waited += 5, Sleep(5)) {
      if (GetCursorPos(&now) && now.x == cursor.x && now.y == cursor.y) return;
    }
    FAIL() << "the mouse did not reach " << cursor.x << "," << cursor.y;
  }

  static std::string ToolTipRect() {
    RECT placed{};
    XDesktop::GetInstance()->GetSysToolTip()->GetRect(&placed);
    return Text(placed);
  }

  void ExpectNormalLayout() {
    EXPECT_EQ(PaneRect(451), Text(kNormalChat));
    EXPECT_EQ(PaneRect(474), Text(kSystemPane));
    EXPECT_EQ(PaneRect(501), Text(kLoudspeaker));
    for (int32_t id : {451, 474, 501}) EXPECT_EQ(Pane(id)->GetAlpha(), 128) << id;
    EXPECT_EQ(Pane(472)->GetTraits() & kWndTraitIndependent, 0);
    EXPECT_EQ(XDesktop::GetInstance()->GetTraitChangeDepth(Pane(472)), 0);
  }

  char m_OldDirectory[MAX_PATH] = {};
  char m_Folder[MAX_PATH] = {};
  HWND m_MainWindow = nullptr;
  std::vector<std::string> m_Made;  // files and folders made below m_Folder, in order
  TestHost m_Host;
  std::unique_ptr<ChatMgr> m_Manager;
};

TEST_F(ChatMgrTest, CreatesTheFramelessDockedWindowOwnedByTheMainWindow) {
  ChatMgr& manager = Start();
  HWND window = manager.GetWindow();
  ASSERT_NE(window, nullptr);
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  EXPECT_STREQ(name, "IndepentChat");
  GetWindowTextA(window, name, sizeof name);
  EXPECT_STREQ(name, "IndepentChat");
  const LONG style = GetWindowLongA(window, GWL_STYLE);
  EXPECT_EQ(style & 0x020B0000, 0x020B0000);
  EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME | WS_POPUP), 0);
  EXPECT_EQ(GetWindow(window, GW_OWNER), m_MainWindow);
  EXPECT_FALSE(ChatVisible());
  // Main window at (100, 50): the chat window's left edge 240 further left, 286 x 569.
  EXPECT_EQ(WindowRectText(window), "-140,50,146,619");
}

TEST_F(ChatMgrTest, CutsTheWindowOutlineFromBitmap243) {
  // This program's bitmap 243: a grey panel (10, 5)-(40, 35) and one near-white pixel at (0, 0)
  // in a white 50 x 40 picture.
  ChatMgr& manager = Start();
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  ASSERT_EQ(GetWindowRgn(manager.GetWindow(), region), COMPLEXREGION);
  const struct {
    int x, y;
    bool inside;
  } points[] = {{20, 20, true}, {10, 5, true},   {39, 34, true},  {0, 0, true},
                {1, 0, false},  {9, 20, false},  {40, 20, false}, {20, 35, false},
                {100, 300, false}};
  for (const auto& point : points)
    EXPECT_EQ(PtInRegion(region, point.x, point.y) != FALSE, point.inside)
        << point.x << "," << point.y;
  DeleteObject(region);
}

TEST_F(ChatMgrTest, DocksAgainWhenTheMainWindowMoves) {
  ChatMgr& manager = Start();
  SetWindowPos(m_MainWindow, nullptr, 300, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  SendMessageA(manager.GetWindow(), kChatDockMessage, 0, 0);
  // The game application's hook sees the message before the window moves.
  EXPECT_EQ(m_Host.m_DockMessages, 1);
  EXPECT_EQ(m_Host.m_RectAtDockMessage, "-140,50,146,619");
  EXPECT_EQ(WindowRectText(manager.GetWindow()), "60,80,346,649");
}

struct StyleCase {
  const char* chatStyle;  // null: no ChatStyle key
  bool fullScreen;
  bool independent;
};

class ChatStyleTest : public ChatMgrTest, public testing::WithParamInterface<StyleCase> {};

TEST_P(ChatStyleTest, SelectsTheStyleAndLaysThePanesOut) {
  const StyleCase& c = GetParam();
  if (c.chatStyle != nullptr) WriteSetting("ChatStyle", c.chatStyle);
  m_Host.m_FullScreen = c.fullScreen;
  ChatMgr& manager = Start();
  EXPECT_EQ(manager.IsIndependentStyle(), c.independent ? 1 : 0);
  EXPECT_EQ(manager.IsFullScreen(), c.fullScreen ? 1 : 0);
  EXPECT_EQ(XDesktop::GetInstance()->IsIndependentStyle(), c.independent);
  if (c.independent) {
    EXPECT_EQ(PaneRect(451), Text(kNormalChatIndependent));
    EXPECT_EQ(PaneRect(474), Text(kSystemPaneIndependent));
    EXPECT_EQ(PaneRect(501), Text(kLoudspeakerIndependent));
    for (int32_t id : {451, 474, 501}) EXPECT_EQ(Pane(id)->GetAlpha(), 0) << id;
    EXPECT_EQ(Pane(472)->GetTraits() & kWndTraitIndependent, kWndTraitIndependent);
  } else {
    ExpectNormalLayout();
  }
  // Showing works only in the independent style outside full screen.
  manager.SetVisible(SW_SHOW);
  EXPECT_EQ(ChatVisible(), c.independent);
}

INSTANTIATE_TEST_SUITE_P(Settings, ChatStyleTest,
                         testing::Values(StyleCase{nullptr, false, true},
                                         StyleCase{"2", false, true},
                                         StyleCase{"1", false, false},
                                         StyleCase{"0", false, false},
                                         StyleCase{nullptr, true, false},
                                         StyleCase{"2", true, false}));

struct PositionCase {
  const char* text;
  RECT expected;  // pane 451 in the independent style
};

class PanePositionTest : public ChatMgrTest, public testing::WithParamInterface<PositionCase> {};

TEST_P(PanePositionTest, ReadsTheIndependentRectangleOverTheCurrentOne) {
  WriteSetting("NorWndPos", GetParam().text);
  Start();
  EXPECT_EQ(PaneRect(451), Text(GetParam().expected));
  EXPECT_EQ(PaneRect(474), Text(kSystemPaneIndependent));
}

INSTANTIATE_TEST_SUITE_P(Texts, PanePositionTest,
                         testing::Values(PositionCase{"30,40,250,500", {30, 40, 250, 500}},
                                         PositionCase{"5,6", {5, 6, 330, 580}},
                                         PositionCase{"7,x", {7, 420, 330, 580}},
                                         PositionCase{"none", kNormalChat}));

TEST_F(ChatMgrTest, LeavingTheIndependentStyleStoresThePanesAndRestoresTheGamePicture) {
  ChatMgr& manager = Start();
  const RECT moved{20, 30, 270, 540};
  Pane(451)->SetRect(&moved);
  manager.SetVisible(SW_SHOW);
  ASSERT_TRUE(ChatVisible());

  manager.SetIndependentStyle(0);
  EXPECT_EQ(ReadSetting("NorWndPos"), "20,30,270,540");
  EXPECT_EQ(ReadSetting("SysWndPos"), Text(kSystemPaneIndependent));
  EXPECT_EQ(ReadSetting("LabaWndPos"), Text(kLoudspeakerIndependent));
  EXPECT_FALSE(ChatVisible());
  EXPECT_FALSE(XDesktop::GetInstance()->IsIndependentStyle());
  ExpectNormalLayout();

  // Asking for the normal style again keeps the stored independent places.
  manager.SetIndependentStyle(0);
  EXPECT_EQ(ReadSetting("NorWndPos"), "20,30,270,540");

  manager.SetIndependentStyle(1);
  EXPECT_TRUE(ChatVisible());
  EXPECT_EQ(PaneRect(451), "20,30,270,540");
  EXPECT_EQ(Pane(451)->GetAlpha(), 0);
}

TEST_F(ChatMgrTest, EnteringFullScreenForcesTheNormalStyle) {
  ChatMgr& manager = Start();
  const RECT moved{18, 220, 260, 380};
  Pane(474)->SetRect(&moved);
  manager.SetVisible(SW_SHOW);
  ASSERT_TRUE(ChatVisible());

  manager.SetFullScreen(1);
  EXPECT_EQ(manager.IsFullScreen(), 1);
  EXPECT_EQ(manager.IsIndependentStyle(), 0);
  EXPECT_EQ(ReadSetting("SysWndPos"), "18,220,260,380");
  EXPECT_FALSE(ChatVisible());
  ExpectNormalLayout();

  // In full screen the panes stay in the game picture, whoever asks.
  manager.SetIndependentStyle(1);
  EXPECT_EQ(manager.IsIndependentStyle(), 0);
  EXPECT_FALSE(ChatVisible());
  ExpectNormalLayout();

  // Leaving full screen leaves the style as it is.
  manager.SetFullScreen(0);
  EXPECT_EQ(manager.IsIndependentStyle(), 0);
  manager.SetIndependentStyle(1);
  EXPECT_EQ(PaneRect(474), "18,220,260,380");
}

TEST_F(ChatMgrTest, HidingWhileIndependentStoresThePanes) {
  ChatMgr& manager = Start();
  const RECT moved{12, 50, 250, 210};
  Pane(501)->SetRect(&moved);
  manager.SetVisible(SW_SHOW);
  EXPECT_EQ(ReadSetting("LabaWndPos"), "<absent>");
  manager.SetVisible(0);
  EXPECT_FALSE(ChatVisible());
  EXPECT_EQ(ReadSetting("LabaWndPos"), "12,50,250,210");
  EXPECT_EQ(ReadSetting("NorWndPos"), Text(kNormalChatIndependent));
}

struct ToggleCase {
  const char* name;
  int askedShow;       // SetVisible with this first
  bool shownDirectly;  // then Show(SW_SHOW), bypassing the hidden mark
  bool afterFirst;     // visible after one ToggleVisible
  bool afterSecond;    // and after another
};

class ToggleVisibleTest : public ChatMgrTest, public testing::WithParamInterface<ToggleCase> {};

TEST_P(ToggleVisibleTest, FollowsTheLastAskedVisibility) {
  const ToggleCase& c = GetParam();
  ChatMgr& manager = Start();
  manager.SetVisible(c.askedShow);
  if (c.shownDirectly) manager.Show(SW_SHOW);
  manager.ToggleVisible();
  EXPECT_EQ(ChatVisible(), c.afterFirst);
  manager.ToggleVisible();
  EXPECT_EQ(ChatVisible(), c.afterSecond);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToggleVisibleTest,
    testing::Values(ToggleCase{"ShownComesBack", SW_SHOW, false, false, true},
                    ToggleCase{"HiddenStaysHidden", 0, false, false, false},
                    ToggleCase{"HiddenButShownIsHidden", 0, true, false, false}),
    [](const testing::TestParamInfo<ToggleCase>& info) { return info.param.name; });

TEST_F(ChatMgrTest, HandsItselfToTheChatClientAndTellsTheSceneOfStyleChanges) {
  RecordingParley parley;
  RecordingScene scene;
  m_Host.m_Parley = &parley;
  TheGlobal().SetScene(&scene);
  ChatMgr& manager = Start();
  manager.SetIndependentStyle(0);
  manager.SetIndependentStyle(1);
  // Full screen: the style stays normal, and the scene hears so.
  manager.SetFullScreen(1);
  manager.SetIndependentStyle(1);
  TheGlobal().SetScene(nullptr);

  ASSERT_EQ(parley.m_Attached.size(), 1u);
  EXPECT_EQ(parley.m_Attached[0], static_cast<IChatMgr*>(&manager));
  const std::vector<std::vector<int32_t>> expected{
      {71, 3, 0, 0}, {71, 3, 1, 0}, {71, 3, 0, 0}, {71, 3, 0, 0}};
  EXPECT_EQ(scene.m_Notices, expected);
}

TEST_F(ChatMgrTest, WithoutTheDesktopPositionsAreLeftAlone) {
  m_Host.m_Desktop = nullptr;
  ChatMgr& manager = Start();
  EXPECT_EQ(manager.IsIndependentStyle(), 1);
  EXPECT_EQ(PaneRect(451), Text(kNormalChat));
  manager.SetIndependentStyle(0);
  EXPECT_EQ(ReadSetting("NorWndPos"), "<absent>");
  EXPECT_EQ(Pane(451)->GetAlpha(), 0);
}

TEST_F(ChatMgrTest, TellsTheDesktopWhenTheMouseIsInTheWindow) {
  ChatMgr& manager = Start();
  manager.SetInIndependentChat(true);
  EXPECT_TRUE(manager.IsInIndependentChat());
  EXPECT_TRUE(XDesktop::GetInstance()->IsInIndependentChat());
  manager.SetInIndependentChat(false);
  EXPECT_FALSE(manager.IsInIndependentChat());
  EXPECT_FALSE(XDesktop::GetInstance()->IsInIndependentChat());
}

// The game application marks the mouse as inside when the chat window sees it move; leaving the
// window for the desktop beside it sends no message to the game, so the window itself must
// clear the mark, or its frames keep drawing the hand at their edge.
TEST_F(ChatMgrTest, TheMouseLeavingTheWindowClearsTheInsideMark) {
  PlaceOnScreen();
  ChatMgr& manager = Start();
  manager.SetVisible(SW_SHOW);
  HWND window = manager.GetWindow();
  PointAt(20, 20);
  manager.SetInIndependentChat(true);
  SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(20, 20));
  ASSERT_TRUE(manager.IsInIndependentChat());

  PointAt(-30, 20);  // the desktop left of the window
  MSG message{};
  for (int waited = 0; waited < 2000 && manager.IsInIndependentChat(); waited += 10) {
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    Sleep(10);
  }
  EXPECT_FALSE(manager.IsInIndependentChat());
  EXPECT_FALSE(XDesktop::GetInstance()->IsInIndependentChat());
}

struct ToolTipCase {
  const char* name;
  int cursorY;          // in the chat window's client coordinates (x is 50)
  bool surfaces;        // CreateSurfaces before rendering
  bool mouseInside;     // SetInIndependentChat
  bool tipShown;
  RECT expected;
};

class ToolTipTest : public ChatMgrTest, public testing::WithParamInterface<ToolTipCase> {};

TEST_P(ToolTipTest, RenderPlacesTheShownTooltipBesideTheMouse) {
  const ToolTipCase& c = GetParam();
  PlaceOnScreen();
  ChatMgr& manager = Start();
  if (c.surfaces) manager.CreateSurfaces(nullptr);
  manager.SetInIndependentChat(c.mouseInside);
  XDesktop::GetInstance()->GetSysToolTip()->Show(c.tipShown ? 1 : 0);
  PointAt(50, c.cursorY);

  manager.RenderIfIndependent();
  EXPECT_EQ(ToolTipRect(), Text(c.expected));
  manager.ReleaseSurfaces();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToolTipTest,
    testing::Values(
        ToolTipCase{"AtTheMouse", 100, true, true, true, {20, 100, 220, 140}},
        ToolTipCase{"LiftedAboveTheBottom", 560, true, true, true, {20, 509, 220, 549}},
        ToolTipCase{"JustFits", 529, true, true, true, {20, 529, 220, 569}},
        ToolTipCase{"MouseOutside", 100, true, false, true, kToolTip},
        ToolTipCase{"TipHidden", 100, true, true, false, kToolTip},
        ToolTipCase{"NoSurfaces", 100, false, true, true, kToolTip}),
    [](const testing::TestParamInfo<ToolTipCase>& info) { return info.param.name; });

TEST_F(ChatMgrTest, TheCursorMessageDrawsTheWindowAndHidesTheSystemCursor) {
  PlaceOnScreen();
  ChatMgr& manager = Start();
  manager.CreateSurfaces(nullptr);
  manager.SetInIndependentChat(true);
  XDesktop::GetInstance()->GetSysToolTip()->Show(1);
  PointAt(70, 200);
  SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));  // the arrow
  ASSERT_NE(GetCursor(), nullptr);

  SendMessageA(manager.GetWindow(), WM_SETCURSOR,
               reinterpret_cast<WPARAM>(manager.GetWindow()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(GetCursor(), nullptr);
  EXPECT_EQ(ToolTipRect(), "20,200,220,240");

  // Without its canvases the window draws nothing more.
  manager.ReleaseSurfaces();
  PointAt(70, 300);
  SendMessageA(manager.GetWindow(), WM_SETCURSOR,
               reinterpret_cast<WPARAM>(manager.GetWindow()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(ToolTipRect(), "20,200,220,240");
}

TEST_F(ChatMgrTest, PaintShowsTheFrameRenderedBeforeWithTheHandOnTop) {
  WriteGameFile("Data\\Pic\\Cursor\\Hand.tga",
                chattest::TgaFile(4, 4, [](int, int) { return 0x00FF00u; }));
  ChatMgr& manager = StartShownOver(0xFF0000u);

  // The window shows the front canvas: after the first frame that is the untouched one.
  manager.Render();
  manager.Paint();
  EXPECT_EQ(WindowPixel(20, 20), 0x0000);

  manager.SetInIndependentChat(true);
  PointAt(30, 12);
  manager.Render();
  manager.Paint();
  EXPECT_EQ(WindowPixel(20, 20), 0xF800);  // the background of the frame before
  EXPECT_EQ(WindowPixel(31, 13), 0x07E0);  // the hand at the mouse
  EXPECT_EQ(WindowPixel(29, 13), 0xF800);
  manager.ReleaseSurfaces();
}

// Frame ticks present the window only when what it shows changed; WM_PAINT shows it again at
// once. A marker painted over the window by the test shows whether a frame presented.
TEST_F(ChatMgrTest, FramesPresentTheWindowOnlyWhenItsPictureChanged) {
  ChatMgr& manager = StartShownOver(0x0000FFu);
  ASSERT_EQ(manager.IsIndependentStyle(), 1);
  HWND window = manager.GetWindow();
  auto frame = [&] {
    manager.RenderIfIndependent();
    manager.Paint();
  };
  auto mark = [&] {
    HDC dc = GetDC(window);
    const RECT spot{14, 14, 26, 26};
    HBRUSH magenta = CreateSolidBrush(RGB(255, 0, 255));
    FillRect(dc, &spot, magenta);
    DeleteObject(magenta);
    ReleaseDC(window, dc);
  };
  constexpr uint16_t kMarker = 0xF81F, kBackground = 0x001F;
  for (int i = 0; i < 3; ++i) frame();
  ASSERT_EQ(WindowPixel(20, 20), kBackground) << "the first frames show the window";

  struct Step {
    const char* what;
    std::function<void()> change;  // null: nothing changes
    bool presented;
  };
  const Step steps[] = {
      {"nothing changed", nullptr, false},
      {"a new chat line", [] { Pane(451)->AddLine("hello", 0x07E0); }, true},
      {"the same rectangle again", [] { Pane(474)->SetRect(&kSystemPaneIndependent); }, false},
      {"a pane moved", [] { Pane(501)->SetRect(&kLoudspeaker); }, true},
      {"the mouse came in", [&] { manager.SetInIndependentChat(true); PointAt(140, 300); }, true},
      {"the mouse moved inside", [&] { PointAt(150, 310); }, true},
      {"the mouse stands still inside", nullptr, false},
      {"the mouse went out", [&] { manager.SetInIndependentChat(false); }, true},
  };
  for (const Step& step : steps) {
    if (step.change) step.change();
    frame();  // the change is drawn on the back canvas
    mark();
    frame();  // and now shown
    EXPECT_EQ(WindowPixel(20, 20), step.presented ? kBackground : kMarker) << step.what;
    mark();
    frame();
    EXPECT_EQ(WindowPixel(20, 20), kMarker) << step.what << ": shown once is enough";
  }

  // Uncovered, the window shows its picture again without waiting for a frame.
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
  EXPECT_EQ(WindowPixel(20, 20), kBackground);
  manager.ReleaseSurfaces();
}

// The cursor message renders between frames. A change it draws lands on the back canvas, so the
// frames after it must still bring that picture to the window, though nothing changes again.
TEST_F(ChatMgrTest, AChangeDrawnByTheCursorMessageReachesTheWindow) {
  ChatMgr& manager = StartShownOver(0x0000FFu);
  HWND window = manager.GetWindow();
  auto frames = [&] {
    for (int i = 0; i < 3; ++i) {
      manager.RenderIfIndependent();
      manager.Paint();
    }
  };
  constexpr uint16_t kBackground = 0x001F;
  manager.SetInIndependentChat(true);
  PointAt(200, 500);
  // (12, 12) lies in the window's outline; the loudspeaker pane moved over it shows its fill.
  const RECT moved{10, 10, 100, 100};
  Pane(501)->SetRect(&moved);
  frames();
  const uint16_t paneFill = WindowPixel(12, 12);
  ASSERT_NE(paneFill, kBackground);
  Pane(501)->SetRect(&kLoudspeakerIndependent);
  frames();
  ASSERT_EQ(WindowPixel(12, 12), kBackground);

  // The pane moves over (12, 12) again; then the mouse moves and the cursor message comes.
  Pane(501)->SetRect(&moved);
  PointAt(210, 505);
  SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  frames();
  EXPECT_EQ(WindowPixel(12, 12), paneFill);
  manager.ReleaseSurfaces();
}

TEST_F(ChatMgrTest, CloseEndsTheWindow) {
  ChatMgr& manager = Start();
  HWND window = manager.GetWindow();
  manager.Close();
  EXPECT_EQ(manager.GetWindow(), nullptr);
  EXPECT_FALSE(IsWindow(window));
}

}  // namespace
