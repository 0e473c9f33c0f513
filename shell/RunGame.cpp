/*
 * Takes the game from its first window to its end: helper reads begin, the window is created and
 * given its skin, the trace log is opened, the game is initialised, and the main loop runs until
 * it returns a code. The stages build on each other: the skin needs the window, and InitGame needs
 * the window and the trace service. After the loop, Shutdown clears the running flag, closes the
 * game and then the trace.
 */
#include "shell/RunGame.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "login/LaunchInfo.h"
#include "login/LaunchSettings.h"
#include "sdk/IGameApp.h"
#include "shell/ClassName.h"
#include "shell/InputPump.h"
#include "shell/MainFrame.h"
#include "shell/MainLoop.h"
#include "shell/ShellState.h"
#include "shell/WindowProc.h"

namespace {

constexpr DWORD kCreateStyle = WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_SYSMENU | WS_THICKFRAME |
                               WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
static_assert(kCreateStyle == 0x060F0000, "the main window's creation style");
static_assert((kCreateStyle & ~(WS_CAPTION | WS_THICKFRAME)) == 0x060B0000, "the frameless style");

// RunGame has MakeRandomClassName write here before registration; RegisterClassA and
// CreateWindowExA must then read the same text.
char g_ClassName[kClassNameBytes] = "*RerClass*";

bool RegisterMainClass(HINSTANCE instance) {
  WNDCLASSA windowClass{};
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = MainWindowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(kMainIconId));
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  windowClass.lpszClassName = g_ClassName;
  return RegisterClassA(&windowClass) != 0;
}

// Drops the caption and the sizing border: the skin draws the frame itself.
void MakeFrameless(HWND window) {
  // Windows gives an overlapped window a caption even when kCreateStyle does not ask for one, so
  // the style is read back from the window.
  const LONG style = GetWindowLongA(window, GWL_STYLE);
  const LONG frameless = style & ~static_cast<LONG>(WS_CAPTION | WS_THICKFRAME);
  if (frameless == style) return;
  SetWindowLongA(window, GWL_STYLE, frameless);
  // SWP_FRAMECHANGED makes Windows recompute the frame; without it the old borders stay in effect.
  SetWindowPos(window, nullptr, 0, 0, 0, 0,
               SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void OpenTraceLog(HINSTANCE instance, HWND window) {
  char folder[MAX_PATH + 1] = {};
  GetCurrentDirectoryA(MAX_PATH, folder);
  SetFileAttributesA(folder, FILE_ATTRIBUTE_NORMAL);
  char logFolder[MAX_PATH + 8];
  std::snprintf(logFolder, sizeof logFolder, "%s\\Log", folder);
  CreateDirectoryA(logFolder, nullptr);

  ITraceHelper& trace = LaunchTrace();
  trace.Create(instance, 2, window, 0, "Log\\trace.txt", 0);
  if (GetPrivateProfileIntA("Option", "Debug", 0, ".\\config.ini") != 0)
    trace.Create(instance, 11, window, 0, "Log\\trace.txt", 0);
}

void ConfigPath(char* out, size_t size) {
  char folder[MAX_PATH + 1] = {};
  GetCurrentDirectoryA(MAX_PATH, folder);
  // A path with a folder, because the profile functions look for a bare file name in the Windows
  // directory.
  std::snprintf(out, size, "%s/%s", folder, "config.ini");
}

void Shutdown(CloseGameFn closeGame) {
  // The lock covers only the flag and is released before closeGame, which waits for another
  // thread.
  EnterCriticalSection(&FrameLock());
  RunningFlag() = 0;
  LeaveCriticalSection(&FrameLock());
  closeGame();
  LaunchTrace().Close();
}

}  // namespace

void BuildTitleText(const char* iniPath, char* out, size_t size) {
  char region[256], world[256];
  GetPrivateProfileStringA("OPTION", "REGION", "公测区", region, sizeof region, iniPath);
  GetPrivateProfileStringA("OPTION", "WORLD", "公测世界", world, sizeof world, iniPath);
  // Two values of 255 bytes and the space make 511, one more than the 510 that fit, so the last
  // byte is cut.
  std::snprintf(out, size < 511 ? size : 511, "%s %s", region, world);
}

int RunGame(HINSTANCE instance, HINSTANCE, LPSTR, int, IGameApp& app, CloseGameFn closeGame) {
  // The outline is cut, and the frame picture loaded, beside the library load and the window's
  // creation; both are taken once the window is there.
  COutlineRead outline(instance, kOutlineBitmapId, kOutlineKey, kOutlineTolerance);
  CSkinBitmapRead framePicture(instance, kFrameBitmapId);
  // Loading the library registers the rich edit window class, which must exist before a control of
  // that class is created.
  LoadLibraryA("RICHED32.DLL");
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  char caption[256] = {};
  LoadStringA(instance, kCaptionStringId, caption, sizeof caption);
  MakeRandomClassName(g_ClassName, sizeof g_ClassName);

  // Set before the window exists, as CreateWindowExA already sends messages to MainWindowProc.
  SetMainWindowGameApp(app);
  if (!RegisterMainClass(instance)) return -1;
  HWND window = CreateWindowExA(0, g_ClassName, caption, kCreateStyle, 0, 0, 0, 0, nullptr,
                                nullptr, instance, nullptr);
  if (window == nullptr) return 0;
  MakeFrameless(window);
  BuildMainFrame(window, outline, framePicture);
  OpenTraceLog(instance, window);

  if (app.InitGame(instance, window, nullptr, LaunchTrace().GetService(), 0, 0) == 0) {
    MessageBoxA(window, "初始化游戏系统失败", "出错", MB_OK);
    return -3;
  }
  char iniPath[MAX_PATH + 16];
  ConfigPath(iniPath, sizeof iniPath);
  char title[512];
  BuildTitleText(iniPath, title, sizeof title);
  // title is a local of RunGame, so the pointer stays valid through the loop and closeGame.
  app.OnCommand(kCommandTitleText, reinterpret_cast<uintptr_t>(title), 0);

  char gateway[64];
  ReadCafeGateway(".\\config.ini", gateway, sizeof gateway);
  TheLaunchInfo().RequestCafeInfo(&LaunchTrace(), gateway);

  const WPARAM code = RunMainLoop(app, InputPumpingSwitch());
  Shutdown(closeGame);
  return static_cast<int>(code);
}

