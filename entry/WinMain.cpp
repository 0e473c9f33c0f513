// Process entry of the game: the launch checks, then the run. The one place that knows both the
// shell and the game it runs: it hands the shell the game application, its shutdown and the
// crash report's context.
#include <windows.h>

#include "app/GameApp.h"
#include "entry/RegistryCrashContext.h"
#include "host/Global.h"
#include "login/LaunchInfo.h"
#include "login/LaunchSettings.h"
#include "shell/CrashHook.h"
#include "shell/InstanceSemaphore.h"
#include "shell/ProcessCount.h"
#include "shell/RunGame.h"
#include "shell/ShellState.h"

namespace {

const char kProcessFileName[] = "ZunoOrviaGame.exe";
constexpr int kMaxCopies = 4;

// The library whose snapshot functions count the running copies. A test build of the program
// names one that lacks them, so that its launch falls back to the semaphore.
#ifndef ZO_PROCESS_LIST_LIBRARY
#define ZO_PROCESS_LIST_LIBRARY "kernel32.dll"
#endif

int Refuse(const char* text) {
  MessageBoxA(nullptr, text, "ZunoOrvia", MB_OK);
  return 0;
}

// Too many copies: more than four counted, or no count and no free semaphore slot.
bool TooManyCopies() {
  const int count = CountProcessesByName(kProcessFileName, ZO_PROCESS_LIST_LIBRARY);
  if (count > kMaxCopies) return true;
  return count < 0 && !CInstanceSemaphore::Instance().IsAcquired();
}

// The end of the run: the game application, then the registry's services in their order.
void CloseGameAndRegistry() {
  TheGameApp().WaitForCursorThread();
  TheGameApp().Close();
  TheGlobal().Close();
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand) {
  char accessCode[CLaunchInfo::kOptionValueBytes];
  char autoLoginWord[CLaunchInfo::kOptionValueBytes];
  ReadAccessCode(".\\config.ini", accessCode, sizeof accessCode);
  ReadAutoLoginWord(".\\config.ini", autoLoginWord, sizeof autoLoginWord);
  CLaunchInfo& launch = TheLaunchInfo();
  const int accepted = launch.ParseCommandLine(commandLine, accessCode, autoLoginWord);
  SecureZeroMemory(accessCode, sizeof accessCode);
  SecureZeroMemory(autoLoginWord, sizeof autoLoginWord);
  if (accepted == 0) return Refuse("请执行桌面或开始菜单的ZunoOrvia运行游戏!");
  if (launch.GetLoginState() == 1 && launch.PlatformLogin(&LaunchTrace()) == 0)
    return Refuse("Zuno登录信息获取失败!");

  AttachCrashHandler(RegistryCrashContext());
  if (TooManyCopies()) return Refuse("对不起，不能开四个以上的相同进程!");
  const int code =
      RunGame(instance, previous, commandLine, showCommand, TheGameApp(), CloseGameAndRegistry);
  DetachCrashHandler();
  return code;
}
