/*
 * Shows the chat panes in a window of their own beside the main window, or leaves them in the game
 * picture, depending on the independent style. Init creates and docks the window and reads the
 * settings; the canvases come separately from CreateSurfaces, and Render does nothing until both
 * exist. RenderIfIndependent decides whether a Render is owed, Render draws the desktop on the
 * back canvas, and Paint copies the front canvas to the window. The style, the full-screen flag
 * and the pane records are shared by the settings, layout and visibility methods.
 */
#include "chatwnd/ChatMgr.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "chatwnd/ChatHost.h"
#include "host/Global.h"
#include "sdk/CImageLoader.h"
#include "sdk/IBitmap.h"
#include "sdk/ICanvas.h"
#include "sdk/IParley.h"
#include "sdk/IScene.h"
#include "sdk/XDesktop.h"
#include "sdk/XWindow.h"

namespace {

constexpr const char* kChatWindowName = "IndepentChat";
constexpr int32_t kDockOffset = 240;           // the window's left edge left of the main window's
constexpr int32_t kIndependentStyleValue = 2;  // ChatStyle that selects the independent style
constexpr int32_t kIndependentAlpha = 0;
constexpr int32_t kNormalAlpha = 128;
constexpr int32_t kSceneNotifyChatStyle = 71;
constexpr int32_t kToolTipLeft = 20;
constexpr int32_t kToolTipBottomMargin = 20;
constexpr int32_t kOpaqueCopy = 4;  // canvas and bitmap drawing mode
constexpr char kBackgroundImage[] = "Data\\Pic\\Chat\\ChatBk.bmp";

// The manager whose window is being created: its procedure finds it before WM_NCCREATE.
ChatMgr* g_Creating = nullptr;

// The path of a file of the game folder (relative to the working directory).
std::string GameFilePath(const char* relative) {
  char directory[MAX_PATH] = {};
  GetCurrentDirectoryA(sizeof directory, directory);
  return std::string(directory) + "\\" + relative;
}

// An image of the game folder from the toolkit's cache.
IBitmap* LoadGameImage(const char* relative) {
  return CImageLoader::GetInstance()->LoadImageA(GameFilePath(relative).c_str());
}

// One 286 x 569 canvas with its bitmap attached, or null.
ICanvas* CreateSurface(ILogbook* trace) {
  CEaselHelper& easel = TheGlobal().Easel();
  ICanvas* canvas = nullptr;
  if (!easel.CreateCanvas(trace, &canvas) || canvas == nullptr) return nullptr;
  IBitmap* bitmap = nullptr;
  if (!easel.CreateBitmap(&bitmap) || bitmap == nullptr) {
    canvas->Release();
    return nullptr;
  }
  bitmap->SetSize(kChatWindowWidth, kChatWindowHeight);
  canvas->AttachSurface(bitmap);
  return canvas;
}

// CreateSurface keeps no pointer to the bitmap, so it is fetched back from the canvas and must be
// released before the canvas goes. The pointer is nulled, which makes a second call harmless and
// stops Render.
void ReleaseSurface(ICanvas*& canvas) {
  if (canvas == nullptr) return;
  if (IBitmap* surface = canvas->GetSurface()) surface->Release();
  canvas->Release();
  canvas = nullptr;
}

GameMessage MessageRecord(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The position packs two signed 16-bit screen coordinates. The int16_t casts keep those left of
  // or above the primary monitor negative: a low word of 65526 becomes -10.
  const DWORD position = GetMessagePos();
  return GameMessage{static_cast<uint32_t>(reinterpret_cast<uintptr_t>(window)), message,
                     static_cast<uint32_t>(wParam), static_cast<uint32_t>(lParam),
                     static_cast<uint32_t>(GetMessageTime()),
                     static_cast<int16_t>(LOWORD(position)), static_cast<int16_t>(HIWORD(position))};
}

}  // namespace

ChatMgr& ChatMgr::Instance() {
  static ChatMgr manager(GameChatHost());
  return manager;
}

ChatMgr::ChatMgr(IChatHost& host) : m_Host(host) {}

// The window must not reach this manager while it ends.
ChatMgr::~ChatMgr() {
  if (HWND window = m_Window.GetWindow()) SetWindowLongPtrA(window, GWLP_USERDATA, 0);
}

int ChatMgr::Init(HINSTANCE instance, HWND mainWindow) {
  m_MainWindow = mainWindow;
  const std::unique_ptr<COutlineRead> outline = SysWindow::StartOutlineRead(instance);
  m_Window.SetNames(kChatWindowName, kChatWindowName);
  m_Window.RegisterClass(instance, &ChatMgr::WindowProc);
  // Set only around Create, whose first messages arrive before the window carries a manager
  // pointer. Create sends them on this thread, so WindowProc can adopt the manager from here.
  g_Creating = this;
  const int created = m_Window.Create(instance, SW_HIDE, mainWindow);
  g_Creating = nullptr;
  if (created == 0) return 0;
  m_Window.ApplyStyle();
  m_Window.CutOutline(*outline);
  Dock();
  LoadSettings();
  // What the helper throws is dropped: Render's own load then meets it again.
  if (m_IndependentStyle != 0) {
    // The path is built here, before the thread starts, and the lambda owns its copy. The thread's
    // load puts the image in the toolkit's cache ahead of the first Render.
    m_BackgroundRead = std::make_unique<CHelperThread>(
        [path = GameFilePath(kBackgroundImage)] { CImageLoader::GetInstance()->LoadImageA(path.c_str()); });
  }
  return 1;
}

// Drops the old pair first, so it may be called again. If either canvas cannot be made, its
// pointer stays null and Render returns early.
void ChatMgr::CreateSurfaces(ILogbook* trace) {
  ReleaseSurfaces();
  m_FrontCanvas = CreateSurface(trace);
  m_BackCanvas = CreateSurface(trace);
}

void ChatMgr::ReleaseSurfaces() {
  ReleaseSurface(m_FrontCanvas);
  ReleaseSurface(m_BackCanvas);
}

void ChatMgr::Close() {
  m_BackgroundRead.reset();
  m_Window.Destroy();
}

void ChatMgr::SetVisible(int32_t showCommand) {
  m_Hidden = showCommand == 0 ? 1 : 0;
  Show(showCommand);
  // Hiding the window does not move the panes, so they still stand at their independent rectangles
  // when these are saved.
  if (m_IndependentStyle != 0 && showCommand == 0) SavePositions();
}

// Full screen keeps the panes in the game picture. Positions are saved only when the panes
// leave their independent places, so a repeated switch to the normal style cannot store the
// normal rectangles as independent ones.
void ChatMgr::SetIndependentStyle(int32_t on) {
  // Read before the member is overwritten below; afterwards the old style would be lost.
  const bool leaving = m_IndependentStyle != 0;
  const bool independent = on != 0 && m_FullScreen == 0;
  m_IndependentStyle = independent ? 1 : 0;
  if (XDesktop* desktop = m_Host.Desktop()) desktop->SetIndependentStyle(independent);
  if (IScene* scene = TheGlobal().Scene())
    scene->Notify(kSceneNotifyChatStyle, 3, independent ? 1 : 0, 0);
  if (independent) {
    Show(SW_SHOW);
  } else {
    // Must come before ApplyLayout, which moves the panes to their normal rectangles.
    if (leaving) SavePositions();
    Show(SW_HIDE);
  }
  ApplyLayout();
}

// The flag is set first because SetIndependentStyle and Show both consult it. Turning full screen
// off only lifts the ban: the independent style stays off until SetIndependentStyle is called
// again.
void ChatMgr::SetFullScreen(int32_t on) {
  m_FullScreen = on;
  if (on != 0 && m_IndependentStyle != 0) SetIndependentStyle(0);
}

void ChatMgr::SetInIndependentChat(bool inside) {
  m_InIndependentChat = inside ? 1 : 0;
  if (XDesktop* desktop = m_Host.Desktop()) desktop->SetInIndependentChat(inside);
}

// Switches freely between shown and hidden unless SetVisible(0) has hidden the window; then it can
// only hide, and showing again takes a SetVisible with a nonzero command.
void ChatMgr::ToggleVisible() {
  const bool visible = IsWindowVisible(m_Window.GetWindow()) != FALSE;
  if (m_Hidden == 0)
    Show(visible ? SW_HIDE : SW_SHOW);
  else if (visible)
    Show(SW_HIDE);
}

void ChatMgr::Dock() {
  HWND window = m_Window.GetWindow();
  RECT main{};
  if (window == nullptr || !GetWindowRect(m_MainWindow, &main)) return;
  // The window overlaps the main one: with the main window's left edge at 500 it spans 260 to 546,
  // covering 46 pixels.
  MoveWindow(window, main.left - kDockOffset, main.top, kChatWindowWidth, kChatWindowHeight,
             TRUE);
}

void ChatMgr::Show(int showCommand) {
  // Every request to show passes through here, so the window cannot appear in the normal style or
  // in full screen, whatever the caller asks for.
  if (m_IndependentStyle == 0 || m_FullScreen != 0) showCommand = SW_HIDE;
  // The front canvas may hold an old picture, and a new one needs two Renders to reach it.
  if (showCommand != SW_HIDE) m_RendersDue = 2;
  if (HWND window = m_Window.GetWindow()) ShowWindow(window, showCommand);
}

void ChatMgr::LoadSettings() {
  if (IParley* parley = m_Host.Parley()) parley->AttachChatMgr(this);
  m_FullScreen = m_Host.IsFullScreen() ? 1 : 0;
  // A missing ChatStyle entry yields the default and so selects the independent style; full screen
  // overrides either.
  const int32_t style = static_cast<int32_t>(GetPrivateProfileIntA(
      kChatSettingsSection, "ChatStyle", kIndependentStyleValue, kChatSettingsFile));
  m_IndependentStyle = (m_FullScreen == 0 && style == kIndependentStyleValue) ? 1 : 0;
  if (XDesktop* desktop = m_Host.Desktop()) desktop->SetIndependentStyle(m_IndependentStyle != 0);
  LoadPositions();
}

void ChatMgr::LoadPositions() {
  XDesktop* desktop = m_Host.Desktop();
  if (desktop == nullptr) return;
  m_Panes.clear();
  for (const ChatPane& pane : kChatPanes) {
    XWindow* window = desktop->GetWindowById(pane.id);
    if (window == nullptr) continue;
    PaneRecord record{};
    // Whatever rectangle the pane has now becomes its normal one, so this must run before
    // ApplyLayout has moved the panes to their independent places.
    window->GetRect(&record.normal);
    char text[128] = {};
    GetPrivateProfileStringA(kChatSettingsSection, pane.key, "", text, sizeof text,
                             kChatSettingsFile);
    record.independent = pane.independent;
    if (text[0] != '\0') {
      // Saved text replaces the built-in independent rectangle. The normal rectangle is the
      // starting value for anything ParsePaneRect leaves unset.
      record.independent = record.normal;
      ParsePaneRect(text, &record.independent);
    }
    m_Panes[pane.id] = record;
  }
  ApplyLayout();
}

void ChatMgr::ApplyLayout() {
  XDesktop* desktop = m_Host.Desktop();
  if (desktop == nullptr) return;
  const bool independent = m_IndependentStyle != 0;
  // Only panes that existed when LoadPositions ran have a record; others are left where they are.
  for (const auto& [id, record] : m_Panes) {
    XWindow* window = desktop->GetWindowById(id);
    if (window == nullptr) continue;
    window->SetAlpha(independent ? kIndependentAlpha : kNormalAlpha);
    window->SetRect(independent ? &record.independent : &record.normal);
  }
  static XWindow* const traitWindow = desktop->GetWindowById(kChatTraitWindowId);
  if (traitWindow == nullptr) return;
  desktop->BeginTraitChange(traitWindow);
  traitWindow->SetWndTraits(kWndTraitIndependent, independent ? 1 : 0);
  desktop->EndTraitChange(traitWindow);
}

void ChatMgr::SavePositions() {
  XDesktop* desktop = m_Host.Desktop();
  if (desktop == nullptr) return;
  for (const ChatPane& pane : kChatPanes) {
    XWindow* window = desktop->GetWindowById(pane.id);
    if (window == nullptr) continue;
    RECT current{};
    window->GetRect(&current);
    char text[64];
    FormatPaneRect(current, text, sizeof text);
    WritePrivateProfileStringA(kChatSettingsSection, pane.key, text, kChatSettingsFile);
    auto record = m_Panes.find(pane.id);
    // Keeps the record in step with the file, so the next switch to the independent style returns
    // the pane to where the user left it, not to the place read at load.
    if (record != m_Panes.end()) record->second.independent = current;
  }
}

// A change costs two Renders. The frame that sees it sets the count to 2, lowers it to 1 and draws
// the change on the back canvas; the next frame lowers it to 0 and swaps that canvas to the front.
// Further frames draw nothing until something changes again.
void ChatMgr::RenderIfIndependent() {
  if (m_IndependentStyle == 0) return;
  if (ShowsOldContent()) m_RendersDue = 2;
  if (m_RendersDue == 0) return;
  --m_RendersDue;
  Render();
}

bool ChatMgr::ShowsOldContent() const {
  XDesktop* desktop = m_Host.Desktop();
  const bool inside = m_InIndependentChat != 0;
  if (desktop != nullptr && desktop->GetDrawGeneration() != m_DrawnGeneration) return true;
  if (inside != m_DrawnInside) return true;
  // Outside the window no hand is drawn, so cursor movement there is no reason to draw again.
  if (!inside) return false;
  const POINT cursor = CursorInWindow();
  return cursor.x != m_DrawnCursor.x || cursor.y != m_DrawnCursor.y;
}

void ChatMgr::Render() {
  if (m_FrontCanvas == nullptr || m_BackCanvas == nullptr || m_IndependentStyle == 0) return;
  // A change drawn now shows on the front canvas only after the next Render, which the frames
  // owe then even when this one came from the cursor message between them.
  if (ShowsOldContent()) m_RendersDue = std::max(m_RendersDue, 1);
  m_FrontCanvas->Clear();
  // The picture drawn by the previous Render comes to the front, and the canvas just cleared
  // becomes the target for the new one. What is drawn below is therefore shown one Render later.
  std::swap(m_FrontCanvas, m_BackCanvas);
  const RECT whole{0, 0, kChatWindowWidth, kChatWindowHeight};
  m_BackCanvas->FillRect(&whole, 0, 0, 255);
  if (IBitmap* background = LoadGameImage(kBackgroundImage))
    m_BackCanvas->BlitBitmap(0, 0, background, kOpaqueCopy);
  XDesktop* desktop = m_Host.Desktop();
  const bool mouseInside = m_InIndependentChat != 0;
  if (desktop != nullptr) {
    // Comes before DrawTo so that the tooltip is drawn at its new place in this same pass.
    if (mouseInside) PlaceToolTip(desktop);
    desktop->DrawTo(m_BackCanvas);
    // Read after the tooltip is placed and the desktop drawn, so a generation step caused by
    // either is not taken for a new change.
    m_DrawnGeneration = desktop->GetDrawGeneration();
  }
  // Goes on the front canvas, after the swap, so the hand appears with the next Paint instead of
  // lagging a Render behind. That canvas is cleared before it is drawn on again, so no trail
  // remains.
  if (mouseInside) DrawCursor();
  m_DrawnInside = mouseInside;
  m_DrawnCursor = CursorInWindow();
  m_PaintDue = true;
}

void ChatMgr::PlaceToolTip(XDesktop* desktop) {
  XWindow* tip = desktop->GetSysToolTip();
  if (tip == nullptr || tip->IsVisible() == 0) return;
  RECT now{};
  tip->GetRect(&now);
  const POINT cursor = CursorInWindow();
  RECT placed{kToolTipLeft, cursor.y, kToolTipLeft + (now.right - now.left),
              cursor.y + (now.bottom - now.top)};
  RECT client{};
  GetClientRect(m_Window.GetWindow(), &client);
  // A tip that would cross the bottom edge is lifted until it ends 20 pixels above it. With a
  // client height of 569, a tip 60 high at cursor y 540 would end at 600; it moves by -51 and
  // spans 489 to 549. A tip ending at 560 stays.
  if (placed.bottom > client.bottom)
    OffsetRect(&placed, 0, client.bottom - kToolTipBottomMargin - placed.bottom);
  tip->SetRect(&placed);
}

void ChatMgr::Paint() {
  HWND window = m_Window.GetWindow();
  if (!m_PaintDue || window == nullptr) return;
  // Each Render is copied at most once. If no device context can be had, this copy is skipped and
  // the next Render makes another one due.
  m_PaintDue = false;
  HDC dc = GetDC(window);
  if (dc == nullptr) return;
  CopyFrontTo(dc);
  ReleaseDC(window, dc);
}

void ChatMgr::CopyFrontTo(HDC dc) {
  if (m_FrontCanvas != nullptr)
    m_FrontCanvas->CopyToDC(dc, 0, 0, 0, 0, kChatWindowWidth, kChatWindowHeight);
}

void ChatMgr::DrawCursor() {
  const POINT cursor = CursorInWindow();
  SetCursor(nullptr);
  IBitmap* hand = LoadGameImage("Data\\Pic\\Cursor\\Hand.tga");
  // The cursor can lie left of or above the client area, where its coordinates are negative; (-3,
  // 15) is drawn at (0, 15).
  if (hand != nullptr && m_FrontCanvas != nullptr)
    hand->DrawOnto(m_FrontCanvas, std::max<LONG>(cursor.x, 0), std::max<LONG>(cursor.y, 0),
                   kOpaqueCopy);
}

POINT ChatMgr::CursorInWindow() const {
  POINT cursor{};
  GetCursorPos(&cursor);
  ScreenToClient(m_Window.GetWindow(), &cursor);
  return cursor;
}

LRESULT CALLBACK ChatMgr::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* manager = reinterpret_cast<ChatMgr*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  // Adopts the manager at the window's first message. Once the destructor has cleared the user
  // data, both pointers are null and messages go straight to DefWindowProcA.
  if (manager == nullptr && g_Creating != nullptr) {
    manager = g_Creating;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(manager));
  }
  if (manager != nullptr) {
    manager->m_Host.OnMessage(MessageRecord(window, message, wParam, lParam));
    manager->OnWindowMessage(message);
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void ChatMgr::OnWindowMessage(UINT message) {
  if (message == WM_PAINT) {
    // Uncovered: the window shows again what it showed before, without waiting for a change.
    PAINTSTRUCT paint{};
    // BeginPaint also marks the uncovered area as painted; without it Windows would keep sending
    // WM_PAINT. EndPaint must follow even when no context was given.
    HDC dc = BeginPaint(m_Window.GetWindow(), &paint);
    if (dc != nullptr) CopyFrontTo(dc);
    EndPaint(m_Window.GetWindow(), &paint);
  } else if (message == WM_SETCURSOR) {
    DrawCursor();
    // Draws at once, regardless of the count of owed Renders, so the hand follows the mouse
    // between frames.
    Render();
  } else if (message == WM_MOUSEMOVE) {
    // The mouse may leave for the desktop, which tells the game nothing: ask for the leave.
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, m_Window.GetWindow(), 0};
    // A leave request is used up by the WM_MOUSELEAVE it produces, so it is renewed with every
    // move.
    TrackMouseEvent(&track);
  } else if (message == WM_MOUSELEAVE) {
    SetInIndependentChat(false);
  } else if (message == kChatDockMessage) {
    Dock();
  }
}
