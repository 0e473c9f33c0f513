// CGameApp's start and end: the canvases, the software cursor, the fonts, the registry's core
// services, the remaining feature modules in their fixed order, the chat windows and the
// cursor thread; and Close, which releases what the start made.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "app/GameApp.h"
#include "app/PictureRead.h"
#include "chatwnd/ChatMgr.h"
#include "diag/SystemInfo.h"
#include "host/Global.h"
#include "host/LiveData.h"
#include "host/TimerAxisAux.h"
#include "sdk/IBitmap.h"
#include "sdk/ICanvas.h"
#include "sdk/IResMgr.h"
#include "sdk/XDesktop.h"
#include "sdk/XFontCreate.h"
#include "shell/ShellState.h"

namespace {

// A start-up failure raised inside InitGame and reported at its end.
struct StartFailure {
  const char* text;
};

constexpr char kFontFace[] = "宋体";
constexpr int32_t kFontHeight = 12;

// A failing module of the game's own start: its text in a box with no owner and no caption.
void ShowModuleFailure(const char* text) { MessageBoxA(nullptr, text, "", MB_OK); }

// One module of the game's own start: start line, create, then the finish line or the box.
template <class CreateFn>
bool StartModule(ITraceHelper* trace, const char* startLine, const char* finishLine,
                 const char* failureText, CreateFn create) {
  LogMessage(trace, "%s", startLine);
  if (!create()) {
    ShowModuleFailure(failureText);
    return false;
  }
  LogMessage(trace, "%s", finishLine);
  return true;
}

std::string FlagsBitmapPath(const char* workDir) {
  return std::string(workDir) + "\\Data\\res\\flags.bmp";
}

// A new bitmap of the canvas library, or null.
IBitmap* NewBitmap() {
  IBitmap* bitmap = nullptr;
  return TheGlobal().Easel().CreateBitmap(&bitmap) ? bitmap : nullptr;
}

void ReleaseCanvas(ICanvas*& canvas) {
  if (canvas == nullptr) return;
  if (IBitmap* surface = canvas->GetSurface()) surface->Release();
  canvas->Release();
  canvas = nullptr;
}

}  // namespace

CGameApp& TheGameApp() {
  static CGameApp app;
  return app;
}

CGameApp::~CGameApp() = default;

int CGameApp::InitGame(void* instance, void* window, void* canvas, ILogbook* trace, int, int) {
  m_Trace.Attach(trace);
  m_Window = static_cast<HWND>(window);
  // A raised text, or anything else thrown on the way (an allocation refused, say), ends the
  // start with the text in a warning box and Close.
  auto fail = [this](const char* text) {
    LogMessage(&m_Trace, "Error : CGameApp::InitGame() : %s", text);
    MessageBoxA(TheGlobal().MainWindow(), text, "Warning", MB_OK | MB_ICONWARNING);
    Close();
    return 0;
  };
  try {
    return StartGame(instance, canvas, trace);
  } catch (const StartFailure& failure) {
    return fail(failure.text);
  } catch (const std::exception& error) {
    return fail(error.what());
  } catch (...) {
    return fail("unknown exception");
  }
}

int CGameApp::StartGame(void* instance, void* canvas, ILogbook* trace) {
  LogMessage(&m_Trace, "%s", "InitGameStart");
  ShowWindow(m_Window, SW_SHOW);
  UpdateWindow(m_Window);
  m_Instance = static_cast<HINSTANCE>(instance);

  ICanvas* mainCanvas = static_cast<ICanvas*>(canvas);
  if (mainCanvas == nullptr) {
    if (!CreateCanvases(trace)) throw StartFailure{"Create canvas failed"};
    ChatMgr::Instance().CreateSurfaces(trace);
    mainCanvas = m_FirstCanvas;
  }
  m_cd.Create(trace, m_Window);
  m_cd.EnableBetweenFrames(
      GetPrivateProfileIntA("Option", "SmoothCursor", 0, ".\\config.ini") != 0 ? 1 : 0);
  LogMessage(&m_Trace, "%s", "m_cd.Create(pTrace)");

  char workDir[MAX_PATH + 1] = {};
  GetCurrentDirectoryA(MAX_PATH, workDir);
  // The flags picture is read and decoded beside the next steps and taken in its place below.
  CPictureRead flags(NewBitmap(), FlagsBitmapPath(workDir).c_str());
  XFontCreate* fonts = XFontCreate::GetInstance();
  ITTFont* normalFont = fonts->CreateFontA(kFontFace, kFontHeight, 0, 0, 0, 0, kFontFlagsGame);
  ITTFont* secondFont = fonts->CreateFontA(kFontFace, kFontHeight, 0, 0, 0, 1, kFontFlagsGame);
  if (TheGlobal().Create(m_Instance, workDir, m_Window, mainCanvas, normalFont, secondFont,
                         trace) == 0)
    throw StartFailure{"g.Create() failed"};

  WriteSystemInfo(TheGlobal().Trace(), FindTimerAxisAux());
  TheGlobal().SetGameApp(this, this);
  TakeFlagsBitmap(flags);
  LoadVersionText(workDir);
  if (!g_SteerHelper.Create(static_cast<IGlobal*>(&TheGlobal())))
    throw StartFailure{"Input Event Create Failed!"};
  if (InitModules() == 0) return 0;
  if (ChatMgr::Instance().Init(m_Instance, m_Window) == 0) {
    LogMessage(&m_Trace, "%s", "init ChatMgr fail");
    return 0;
  }
  if (CLiveData::Enabled(".\\config.ini") && TheGlobal().Config() != nullptr) {
    TheLiveData().Start(*TheGlobal().Config(), *TheGlobal().TableManager(), TheGlobal().Trace(),
                        TheGlobal().GetParley());
  }
  HANDLE thread = CreateThread(nullptr, 0, &CGameApp::CursorThread, this, 0, nullptr);
  if (thread == nullptr) {
    // The cursor is then drawn with the frames only.
    RunningFlag() = 0;
    return 1;
  }
  SetThreadPriority(thread, THREAD_PRIORITY_TIME_CRITICAL);
  m_CursorThread = thread;
  return 1;
}

void CGameApp::WaitForCursorThread() {
  if (m_CursorThread == nullptr) return;
  WaitForSingleObject(m_CursorThread, INFINITE);
  CloseHandle(m_CursorThread);
  m_CursorThread = nullptr;
}

bool CGameApp::CreateCanvases(ILogbook* trace) {
  for (ICanvas** canvas : {&m_FirstCanvas, &m_SecondCanvas}) {
    IBitmap* surface = nullptr;
    if (!TheGlobal().Easel().CreateCanvas(trace, canvas)) return false;
    if (!TheGlobal().Easel().CreateBitmap(&surface)) return false;
    surface->SetSize(kGamePictureWidth, kGamePictureHeight);
    (*canvas)->AttachSurface(surface);
  }
  return true;
}

void CGameApp::TakeFlagsBitmap(CPictureRead& flags) {
  IBitmap* bitmap = nullptr;
  if (flags.Take(&bitmap) == CPictureRead::Outcome::kNotOpened)
    LogMessage(&m_Trace, "Error : CGlobal::OnEvent() : can not open file : %s", flags.Path());
  m_FlagsBitmap = bitmap;
}

// The client version for the info line: "version" of section "orviaonline" in serverlist.lst.
void CGameApp::LoadVersionText(const char* workDir) {
  IResMgr* resources = TheGlobal().ResMgr();
  if (resources == nullptr) return;
  char path[MAX_PATH + 32];
  std::snprintf(path, sizeof path, "%s\\serverlist.lst", workDir);
  ResScriptNode* root = resources->LoadScript(path, 0, nullptr);
  if (root == nullptr) return;
  for (int32_t i = 0; i < root->Count(); ++i) {
    ResScriptNode* section = root->Item(i);
    if (section == nullptr || std::strcmp(section->GetName(), "orviaonline") != 0) continue;
    if (const char* version = section->GetText("version"))
      std::snprintf(m_VersionText, sizeof m_VersionText, "V %s", version);
    break;
  }
  root->Release();
}

int CGameApp::InitModules() {
  ITraceHelper* trace = &m_Trace;
  IGlobal* registry = &TheGlobal();
  return StartModule(trace, "Start game module Create", "Finish game module Create",
                     "Create game module Failed!", [&] { return g_RealmHelper.Create(registry); }) &&
         StartModule(trace, "Start game world Create", "Finish game world Create",
                     "Create game world Failed!",
                     [&] { return TheGlobal().ClientWorld()->Create() != 0; }) &&
         StartModule(trace, "Start chat module Create", "Finish chat module Create",
                     "Create chat module Failed!", [&] { return g_ParleyHelper.Create(registry); }) &&
         StartModule(trace, "Start firend system Create", "Finish firend system Create",
                     "Create firend system Failed!",
                     [&] { return g_KinshipHelper.Create(registry); }) &&
         StartModule(trace, "Start team module Create", "Finish team module Create",
                     "Create team module Failed!", [&] { return g_PartyHelper.Create(registry); }) &&
         StartModule(trace, "Start Interact Client Create", "Finish Interact Client Create",
                     "Create Interact Client Failed!",
                     [&] { return g_ContactHelper.Create(registry); }) &&
         StartModule(trace, "Start Container Client Create", "Finish Container Client Create",
                     "Create Container Client Failed!",
                     [&] { return g_SatchelHelper.Create(registry); }) &&
         StartModule(trace, "Start npc client system Create", "Finish npc client system Create",
                     "Create npc client system Failed!",
                     [&] { return g_BarterHelper.Create(registry); }) &&
         StartModule(trace, "Start clan client Create", "Start clan client Create",
                     "Start clan client Failed!", [&] { return g_GuildHelper.Create(registry); }) &&
         StartModule(trace, "Start zunoaccount client Create", "finish zunoaccount client Create",
                     "Start zunoaccount client Failed!", [&] { return g_LedgerHelper.Create(); });
}

DWORD WINAPI CGameApp::CursorThread(LPVOID parameter) {
  auto* app = static_cast<CGameApp*>(parameter);
  while (RunningFlag() != 0) {
    EnterCriticalSection(&FrameLock());
    try {
      app->m_cd.MoveBetweenFrames();
    } catch (...) {
      // A failing cursor pass must not end the thread: the next pass tries again.
    }
    LeaveCriticalSection(&FrameLock());
    Sleep(5);
  }
  return 0;
}

void CGameApp::Close() {
  if (m_Closing != 0) return;
  m_Closing = 1;
  TheLiveData().Stop();
  g_TechneHelper.Close();
  TheGlobal().CloseMapView();
  g_GuildHelper.Close();
  m_cd.Reset();
  TheGlobal().SetMainCanvas(nullptr);
  XDesktop::GetInstance()->SetCanvas(nullptr);
  ReleaseCanvas(m_FirstCanvas);
  ReleaseCanvas(m_SecondCanvas);
  if (m_FlagsBitmap != nullptr) m_FlagsBitmap->Release();
  m_FlagsBitmap = nullptr;
  ChatMgr::Instance().ReleaseSurfaces();
  ChatMgr::Instance().Close();
}
