// Run by the crash tests in a copy of the game folder: registers the game application with the
// title text of its first argument (default "East West") and, when a second argument is given,
// a player object whose text it is; hands the crash report handler to the crash-dump module
// through the launch's own hook, then crashes.
#include <windows.h>

#include <cstdint>

#include "app/GameApp.h"
#include "entry/RegistryCrashContext.h"
#include "host/Global.h"
#include "sdk/IPlayer.h"
#include "shell/CrashHook.h"

namespace {

class TextPlayer final : public IPlayer {
 public:
  explicit TextPlayer(const char* text) : m_Text(text) {}
  IPositionReply* QueryPosition(int32_t, int32_t, POINT*) override { return nullptr; }
  const char* GetPlayerText() override { return m_Text; }

 private:
  const char* m_Text;
};

}  // namespace

int main(int argc, char** argv) {
  CGameApp& app = TheGameApp();
  const char* title = argc > 1 ? argv[1] : "East West";
  app.OnCommand(kCommandTitleText, reinterpret_cast<uintptr_t>(title), 0);
  TheGlobal().SetGameApp(&app, &app);
  static TextPlayer player(argc > 2 ? argv[2] : nullptr);
  if (argc > 2) TheGlobal().SetPlayer(&player);
  AttachCrashHandler(RegistryCrashContext());
  volatile int* nowhere = nullptr;
  *nowhere = 1;
  return 0;
}
