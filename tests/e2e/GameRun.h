// End-to-end support: one run of ZunoOrviaGame.exe from a private copy of the game folder,
// observed as its debugger.
#pragma once

#include <string>

#include "tests/support/DebuggedProcess.h"
#include "tests/support/Dialogs.h"
#include "tests/support/GameFolder.h"

namespace e2e {

// The command line the launcher passes for a start without the platform login: the access code
// of the sample config.ini.
inline std::string AccessCodeArgs() { return "-h bellwort7quinceyam"; }

class GameRun {
 public:
  explicit GameRun(const testsupport::GameFolder& folder) : m_Folder(folder) {}
  ~GameRun() { m_Process.Kill(); }

  bool Start(const std::string& args) {
    return m_Process.Start(m_Folder.File("ZunoOrviaGame.exe"), args, m_Folder.Path());
  }
  // Waits for the main window; null when it does not appear.
  HWND MainWindow(DWORD timeoutMs = 20000) {
    return testsupport::WaitForMainWindow(m_Process.ProcessId(), timeoutMs);
  }
  // Closes the main window as the player would and waits for the exit.
  bool CloseAndWait() {
    HWND window = MainWindow(5000);
    if (window == nullptr) return false;
    PostMessageA(window, WM_CLOSE, 0, 0);
    return m_Process.WaitForExit(20000);
  }
  testsupport::MessageBoxView Box(DWORD timeoutMs = 20000) {
    return testsupport::WaitForMessageBox(m_Process.ProcessId(), timeoutMs);
  }
  testsupport::DebuggedProcess& Process() { return m_Process; }

 private:
  const testsupport::GameFolder& m_Folder;
  testsupport::DebuggedProcess m_Process;
};

}  // namespace e2e
