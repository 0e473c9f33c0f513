// The game application: builds the game on the main window (InitGame), runs the frame tick
// (pacing, drawing, cursor, presentation, canvas swap), routes window input to the game and
// executes the numbered application commands. One object with static storage duration
// (TheGameApp()).
#pragma once

#include <windows.h>

#include "app/AppServices.h"
#include "app/FramePacer.h"
#include "app/InfoLine.h"
#include "diag/TraceHelper.h"
#include "sdk/Colour565.h"
#include "sdk/IGameApp.h"
#include "shell/CursorDrawer.h"

class IBitmap;
class IInputDriver;
class ICanvas;
class CPictureRead;
class ITTFont;

class CGameApp final : public IGameApp, private IFrameWork {
 public:
  // The program's application, on ProgramAppServices().
  CGameApp() = default;
  // An application whose input routing and commands reach services (which outlive it).
  explicit CGameApp(IAppServices& services) : m_Services(services) {}
  // An application on services whose frames are drawn on the two given canvases (the
  // caller's; Close releases them) and presented to the services' main window.
  CGameApp(IAppServices& services, ICanvas* first, ICanvas* second)
      : m_Services(services), m_FirstCanvas(first), m_SecondCanvas(second),
        m_Window(services.MainWindow()) {
    m_cd.Create(nullptr, m_Window);
  }
  ~CGameApp() override;
  CGameApp(const CGameApp&) = delete;
  CGameApp& operator=(const CGameApp&) = delete;

  int InitGame(void* instance, void* window, void* canvas, ILogbook* trace, int unused1,
               int unused2) override;
  // Always 1: runs every frame that is due (see FramePacer.h).
  int Tick() override;
  int OnMessage(const GameMessage* message) override;
  int OnCommand(int command, uintptr_t data, uintptr_t out) override;
  // Called at shutdown after the main loop (before the registry closes) and by a failing InitGame:
  // releases what InitGame made.
  void Close();
  // Called by RunGame at shutdown once the running flag is cleared, before Close: returns when
  // the cursor thread has ended (at once when none runs).
  void WaitForCursorThread();

  // Draws one frame onto the first canvas (cleared first when clear is nonzero).
  void Render(int clear);
  // Frames per second over the last full second.
  float FrameRate();
  // Draws the current entry of the rotating info line.
  void DrawInfoLine();
  // The info line's texts; each null when it has nothing to show.
  const char* GetVersionText() const { return m_VersionText; }
  const char* GetTitleText() const { return m_TitleText; }
  const char* GetClockText() const;
  const char* GetPingText() const;
  const char* GetNoticeText() const { return m_NoticeText; }
  Colour565 NoticeColour() const { return m_NoticeColour; }

  IBitmap* FlagsBitmap() const { return m_FlagsBitmap; }

 private:
  // One due frame: timers, the map centred on the player, drawing, cursor, presentation, swap.
  void RunFrame() override;
  void ScrollToPlayer();
  void FollowChatWindows(const GameMessage& message);
  void RouteMouse(IInputDriver& input, const GameMessage& message);
  void RouteKeyDown(IInputDriver& input, const GameMessage& message);
  void FullScreenCommand(uintptr_t data, uintptr_t out);
  void FlagLayerCommand();
  void PlayTimeNoticeCommand(const char* text, uintptr_t out);
  void PresentAndSwap();

  // InitGame's steps in order; a failure of the registry, a canvas or the input module throws.
  int StartGame(void* instance, void* canvas, ILogbook* trace);
  int InitModules();
  bool CreateCanvases(ILogbook* trace);
  void TakeFlagsBitmap(CPictureRead& flags);
  void LoadVersionText(const char* workDir);
  static DWORD WINAPI CursorThread(LPVOID app);

  IAppServices& m_Services = ProgramAppServices();
  CCursorDrawer m_cd;
  ICanvas* m_FirstCanvas = nullptr;
  ICanvas* m_SecondCanvas = nullptr;
  IBitmap* m_FlagsBitmap = nullptr;
  HINSTANCE m_Instance = nullptr;
  HWND m_Window = nullptr;
  HANDLE m_CursorThread = nullptr;
  int m_Closing = 0;
  ITraceHelper m_Trace;
  CFramePacer m_Pacer;
  CInfoLine m_InfoLine;
  char m_PlayerState[64] = {};
  int32_t m_Ping = 0;
  char m_VersionText[512] = {};
  char m_TitleText[512] = {};
  char m_NoticeText[512] = {};
  Colour565 m_NoticeColour = 0;
};

// The process's one game application.
CGameApp& TheGameApp();
