// Run by the crash tests in a copy of the game folder: registers the game application in the
// registry, hands the crash report handler to the crash-dump module through the launch's own
// hook, then crashes.
#include <windows.h>

#include <cstdint>

#include "app/GameApp.h"
#include "host/Global.h"
#include "shell/CrashHook.h"

int main() {
  CGameApp& app = TheGameApp();
  const char title[] = "East West";
  app.OnCommand(kCommandTitleText, reinterpret_cast<uintptr_t>(title), 0);
  TheGlobal().SetGameApp(&app, &app);
  AttachCrashHandler();
  volatile int* nowhere = nullptr;
  *nowhere = 1;
  return 0;
}
