// End-to-end support: one run of ZunoOrviaGame.exe from a private copy of the game folder,
// observed as its debugger.
#pragma once

#include <string>

#include "tests/support/DebuggedProcess.h"
#include "tests/support/Dialogs.h"
#include "tests/support/GameFolder.h"

namespace e2e {

// The command line the launcher passes for a start without the platform login.
inline std::string AccessCodeArgs() { return "-h bellwort7quinceyam"; }

class GameRun {
 public:
  explicit GameRun(const testsupport::GameFolder& folder) : folder_(folder) {}
  ~GameRun() { process_.Kill(); }

  bool Start(const std::string& args) {
    return process_.Start(folder_.File("ZunoOrviaGame.exe"), args, folder_.Path());
  }
  // Waits for the main window; null when it does not appear.
  HWND MainWindow(DWORD timeoutMs = 20000) {
    return testsupport::WaitForMainWindow(process_.ProcessId(), timeoutMs);
  }
  // Closes the main window as the player would and waits for the exit.
  bool CloseAndWait() {
    HWND window = MainWindow(5000);
    if (window == nullptr) return false;
    PostMessageA(window, WM_CLOSE, 0, 0);
    return process_.WaitForExit(20000);
  }
  testsupport::MessageBoxView Box(DWORD timeoutMs = 20000) {
    return testsupport::WaitForMessageBox(process_.ProcessId(), timeoutMs);
  }
  testsupport::DebuggedProcess& Process() { return process_; }

 private:
  const testsupport::GameFolder& folder_;
  testsupport::DebuggedProcess process_;
};

}  // namespace e2e
