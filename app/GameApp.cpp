// CGameApp's frame tick (pacing, drawing, cursor, presentation, canvas swap), the info line,
// input routing and the numbered application commands.
#include "app/GameApp.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>

#include "app/FlagLayer.h"
#include "app/FramePainter.h"
#include "app/NoticeText.h"
#include "app/TimerAxisTunner.h"
#include "chatwnd/ChatMgr.h"
#include "diag/Cp936Cut.h"
#include "diag/Profiler.h"
#include "host/LiveData.h"
#include "sdk/IInputDriver.h"
#include "sdk/IPlayer.h"
#include "sdk/IScene.h"
#include "sdk/ITerrainView.h"
#include "sdk/ITimerAxis.h"
#include "shell/DisplayMode.h"
#include "shell/ShellState.h"

namespace {

// One profiled section of the frame tick.
class ProfileSection {
 public:
  explicit ProfileSection(const char* name) { ProfileStart(name); }
  ~ProfileSection() { ProfileStop(); }
  ProfileSection(const ProfileSection&) = delete;
  ProfileSection& operator=(const ProfileSection&) = delete;
};

bool IsMinimized(HWND window) {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  return GetWindowPlacement(window, &placement) && placement.showCmd == SW_SHOWMINIMIZED;
}

constexpr int32_t kPlayerPositionKind = 2;

constexpr int32_t kPlayerPositionWhat = 6;

// The hot-key table: a key the input module lets through runs its command.
struct HotKey {
  uint32_t key;
  int command;
};
constexpr HotKey kHotKeys[] = {{VK_F11, kCommandFullScreen}};

// The full-screen mode, and the refresh rate used where the desktop or the chosen mode reports
// none.
constexpr int32_t kPictureWidth = 800;
constexpr int32_t kPictureHeight = 600;
constexpr int32_t kFullScreenBits = 16;
constexpr int32_t kFallbackFrequency = 75;
constexpr int32_t kSceneFullScreenKind = 4;

// The input module's own command numbers: 2528 when refused starts the timer tuner; message
// 4026 reaches the input module as command 2530.
constexpr int kCommandTuneTimerAxis = 2528;
constexpr int32_t kCommandFromInputMessage = 2530;
constexpr uint32_t kInputCommandMessage = 4026;

// The full-screen command's data: ask for the state, or ask for the state in out.
constexpr uintptr_t kFullScreenQuery = 1;
constexpr uintptr_t kFullScreenWanted = 2;

// A reader of the title text has room for 255 characters and the terminator.
constexpr size_t kTitleReaderBytes = 256;

}  // namespace

int CGameApp::Tick() {
  TheLiveData().BetweenFrames();  // reloads changed data files, never inside a frame
  ITimerAxis* axis = m_Services.TimerAxis();
  if (axis != nullptr && m_FirstCanvas != nullptr)
    m_Pacer.Tick(*axis, InputActiveFlag() != 0, *this);
  return 1;
}

void CGameApp::RunFrame() {
  {
    ProfileSection section("Timer::OnCheck");
    if (ITimerAxis* axis = m_Services.TimerAxis()) axis->CheckTimers();
  }
  {
    ProfileSection section("ScrolltoCenter");
    ScrollToPlayer();
  }
  if (IsMinimized(m_Window)) return;
  {
    ProfileSection section("Update");
    Render(1);
    m_Services.ChatManager().RenderIfIndependent();
  }
  PresentAndSwap();
}

void CGameApp::ScrollToPlayer() {
  IPlayer* player = m_Services.Player();
  ITerrainView* mapView = m_Services.MapView();
  if (player == nullptr || mapView == nullptr) return;
  POINT position{0, 0};
  if (IPositionReply* reply = player->QueryPosition(kPlayerPositionKind, kPlayerPositionWhat,
                                                    &position))
    reply->Release();
  mapView->CenterOn(position.x, position.y);
}

// Cursor, presentation and the swap of the two canvases, all under the frame lock so that the
// cursor thread never sees a canvas in the middle of a swap.
void CGameApp::PresentAndSwap() {
  ChatMgr& chat = m_Services.ChatManager();
  EnterCriticalSection(&FrameLock());
  if (!(chat.IsIndependentStyle() && chat.IsInIndependentChat())) {
    m_cd.SetTarget(m_FirstCanvas);
    m_cd.DrawOnFrame(m_FirstCanvas);
  } else {
    m_cd.ForgetTarget();
  }
  {
    ProfileSection section("UpdateToScreen");
    chat.Paint();
    m_cd.Present(m_FirstCanvas);
  }
  m_Services.SetMainCanvas(m_FirstCanvas);
  std::swap(m_FirstCanvas, m_SecondCanvas);
  m_Services.SetDesktopCanvas(m_FirstCanvas);
  LeaveCriticalSection(&FrameLock());
}

void CGameApp::Render(int clear) {
  FrameParts parts;
  parts.mapView = m_Services.MapView();
  parts.scene = m_Services.Scene();
  parts.chat = m_Services.Parley();
  parts.normalFont = m_Services.NormalFont();
  PaintWorld(m_FirstCanvas, clear != 0, parts);
  DrawInfoLine();
  PaintStatistics(m_FirstCanvas, parts, m_Pacer.Stats(), m_PlayerState);
}

float CGameApp::FrameRate() { return m_Pacer.Stats().fps; }

void CGameApp::DrawInfoLine() {
  ITimerAxis* axis = m_Services.TimerAxis();
  if (axis == nullptr) return;
  const uint32_t now = axis->GetTime();
  const int32_t entry = m_InfoLine.Current(now);
  const char* texts[kInfoEntryCount] = {GetVersionText(), GetTitleText(), nullptr, nullptr,
                                        GetNoticeText()};
  if (entry == kInfoClock) texts[kInfoClock] = GetClockText();
  if (entry == kInfoPing) texts[kInfoPing] = GetPingText();
  const char* text = CInfoLine::Choose(texts[entry], m_TitleText, m_VersionText);
  if (text != nullptr) {
    const Colour565 colour =
        entry == kInfoNotice && m_NoticeText[0] != '\0' ? m_NoticeColour : kInfoLineColour;
    PaintInfoText(m_FirstCanvas, m_Services.SecondFont(), text, colour);
  }
  m_InfoLine.Advance(now);
}

const char* CGameApp::GetClockText() const {
  static char clock[256];
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (const std::tm* converted = std::localtime(&now)) local = *converted;
  std::snprintf(clock, sizeof clock, "%04d.%02d.%02d %02d:%02d:%02d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return clock;
}

const char* CGameApp::GetPingText() const {
  static char ping[256];
  if (m_Ping == 0) return nullptr;
  std::snprintf(ping, sizeof ping, "Ping: %d", m_Ping);
  return ping;
}

int CGameApp::OnMessage(const GameMessage* message) {
  if (message == nullptr) return 0;
  FollowChatWindows(*message);
  IScene* scene = m_Services.Scene();
  if (scene != nullptr && message->message != WM_PAINT && message->message != WM_DISPLAYCHANGE &&
      scene->OnMessage(message->message, message->wParam, message->lParam) == 0)
    return 0;
  if (message->message == WM_SYSKEYUP && message->wParam == VK_RETURN) {
    OnCommand(kCommandFullScreen, 0, 0);
    return 0;
  }
  IInputDriver* input = m_Services.InputDriver();
  if (input == nullptr) return 0;
  switch (message->message) {
    case WM_LBUTTONUP:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MOUSEMOVE:
      RouteMouse(*input, *message);
      break;
    case WM_KEYDOWN:
      RouteKeyDown(*input, *message);
      break;
    case WM_KEYUP:
      input->OnKeyUp(message->wParam, message->lParam);
      break;
    case kInputCommandMessage:
      input->FilterCommand(kCommandFromInputMessage, message->wParam, message->lParam);
      break;
    default:
      break;
  }
  return 0;
}

// Mouse input reaches the input module only while a map point lies under the cursor.
void CGameApp::RouteMouse(IInputDriver& input, const GameMessage& message) {
  TerrainPoint point{};
  if (m_Services.IsCursorOnMap(&point) == 0) return;
  const uint32_t wParam = message.wParam;
  const uint32_t lParam = message.lParam;
  switch (message.message) {
    case WM_LBUTTONUP:
      input.OnLButtonUp(wParam, lParam);
      break;
    case WM_LBUTTONDOWN:
      input.OnLButtonDown(wParam, lParam);
      break;
    case WM_RBUTTONDOWN:
      input.OnRButtonDown(wParam, lParam);
      break;
    case WM_RBUTTONUP:
      input.OnRButtonUp(wParam, lParam);
      break;
    default:
      input.OnMouseMove(wParam, lParam);
      break;
  }
}

// A key the input module lets through runs the hot-key rows for that key.
void CGameApp::RouteKeyDown(IInputDriver& input, const GameMessage& message) {
  if (input.OnKeyDown(message.wParam, message.lParam) == 0) return;
  for (const HotKey& hotKey : kHotKeys)
    if (hotKey.key == message.wParam) OnCommand(hotKey.command, 0, 0);
}

// The chat-window manager learns whether the mouse is over its windows (their procedure passes
// its messages here too) and docks its window again whenever the main window moves.
void CGameApp::FollowChatWindows(const GameMessage& message) {
  const HWND window = reinterpret_cast<HWND>(static_cast<uintptr_t>(message.window));
  ChatMgr& chat = m_Services.ChatManager();
  if (message.message == WM_MOUSEMOVE) {
    const bool outside = window != m_Services.MainWindow();
    if (outside) InputActiveFlag() = 1;
    chat.SetInIndependentChat(outside);
  } else if (message.message == WM_MOVE && window == m_Services.MainWindow() &&
             chat.GetWindow() != nullptr) {
    PostMessageA(chat.GetWindow(), kChatDockMessage, 0, 0);
  }
}

int CGameApp::OnCommand(int command, uintptr_t data, uintptr_t out) {
  IInputDriver* input = m_Services.InputDriver();
  if (input != nullptr && input->FilterCommand(command, data, out) == 0) {
    if (command == kCommandTuneTimerAxis) m_Services.Tuner().Start();
    return 0;
  }
  const char* text = reinterpret_cast<const char*>(data);
  switch (command) {
    case kCommandFullScreen:
      FullScreenCommand(data, out);
      break;
    case kCommandFlagLayer:
      FlagLayerCommand();
      break;
    case kCommandTitleText:
      if (text != nullptr && std::strlen(text) < sizeof m_TitleText - 1)
        std::snprintf(m_TitleText, sizeof m_TitleText, "%s", text);
      break;
    case kCommandPing:
      m_Ping = static_cast<int32_t>(data);
      break;
    case kCommandGetTitleText:
      if (data != 0)
        FormatWholeCp936(reinterpret_cast<char*>(data), kTitleReaderBytes, "%s", m_TitleText);
      break;
    case kCommandPlayTimeNotice:
      PlayTimeNoticeCommand(text, out);
      break;
    case kCommandInputActive:
      InputActiveFlag() = data == 0 ? 1 : 0;
      break;
    default:
      break;
  }
  return -1;
}

// data 1 asks for the state (written to the integer at out); data 2 asks for state out, which
// is nothing to do when it holds already; anything else toggles.
void CGameApp::FullScreenCommand(uintptr_t data, uintptr_t out) {
  CDisplayMode& display = m_Services.DisplayMode();
  if (data == kFullScreenQuery) {
    if (out != 0) *reinterpret_cast<int32_t*>(out) = display.IsFullScreen();
    return;
  }
  if (data == kFullScreenWanted && out == static_cast<uintptr_t>(display.IsFullScreen())) return;
  const HWND window = m_Services.MainWindow();
  SetMenu(window, nullptr);
  display.Toggle(window, kPictureWidth, kPictureHeight, kFullScreenBits, kFallbackFrequency);
  const int32_t state = display.IsFullScreen();
  if (IScene* scene = m_Services.Scene())
    scene->Notify(kSceneNotifyFullScreen, kSceneFullScreenKind, state, 0);
  m_Services.ChatManager().SetFullScreen(state);
}

void CGameApp::FlagLayerCommand() {
  if (ITerrainView* view = m_Services.MapView()) ToggleFlagLayer(*view, m_FlagsBitmap);
}

void CGameApp::PlayTimeNoticeCommand(const char* text, uintptr_t out) {
  m_NoticeText[0] = '\0';
  if (text == nullptr) return;
  m_NoticeColour = static_cast<Colour565>(out & 0xFFFF);
  FormatPlayTimeNotice(text, m_NoticeText, sizeof m_NoticeText);
}
