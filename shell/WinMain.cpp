// Process entry of the game: the launch checks, then the run.
#include <windows.h>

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

// The 0 returned here becomes the process exit code when WinMain passes it on.
int Refuse(const char* text) {
  MessageBoxA(nullptr, text, "ZunoOrvia", MB_OK);
  return 0;
}

// Too many copies: more than four counted, or no count and no free semaphore slot.
bool TooManyCopies() {
  // A count of 4 passes and 5 is refused. The semaphore is asked only when the count is negative,
  // so a usable count decides alone.
  const int count = CountProcessesByName(kProcessFileName, ToolhelpLibraryName());
  if (count > kMaxCopies) return true;
  return count < 0 && !CInstanceSemaphore::Instance().IsAcquired();
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand) {
  char accessCode[64];
  ReadAccessCode(".\\config.ini", accessCode, sizeof accessCode);
  CLaunchInfo& launch = TheLaunchInfo();
  const int accepted = launch.ParseCommandLine(commandLine, accessCode);
  // Wiped before the result is tested, so the refusal paths leave no copy in this buffer either;
  // SecureZeroMemory is not optimized away as a plain memset could be.
  SecureZeroMemory(accessCode, sizeof accessCode);
  if (accepted == 0) return Refuse("请执行桌面或开始菜单的ZunoOrvia运行游戏!");
  // The platform login runs only in login state 1; other states skip it.
  if (launch.GetLoginState() == 1 && launch.PlatformLogin(&LaunchTrace()) == 0)
    return Refuse("Zuno登录信息获取失败!");

  AttachCrashHandler();
  if (TooManyCopies()) return Refuse("对不起，不能开四个以上的相同进程!");
  const int code = RunGame(instance, previous, commandLine, showCommand);
  DetachCrashHandler();
  return code;
}
