#include "shell/CrashHook.h"

#include <windows.h>

#include <optional>

#include "diag/CrashReportHandler.h"
#include "platform/LoadedLibrary.h"
#include "sdk/IWreck.h"

namespace {

// Loads Wreck.dll while static objects are constructed, so the module watches the whole run;
// the library is unloaded when static objects are destroyed at exit.
class CWreckHelper {
 public:
  CWreckHelper() {
    if (auto create = m_Library.Export<CreateWreckDumpFn>("CreateWreckDump"))
      m_Interface = create();
  }
  IWreckDump* Interface() const { return m_Interface; }

 private:
  CLoadedLibrary m_Library{"Wreck.dll"};
  IWreckDump* m_Interface = nullptr;
};

CWreckHelper g_WreckHelper;

// The process's one handler, made when it is attached; static storage, as the crash-dump module
// holds it for the rest of the run.
std::optional<CCrashReportHandler> g_Handler;

}  // namespace

void AttachCrashHandler(const CrashContextSources& sources) {
  g_Handler.emplace(sources);
  if (IWreckDump* wreck = g_WreckHelper.Interface()) wreck->AttachCrashHandler(&*g_Handler);
}

void DetachCrashHandler() {
  if (!g_Handler) return;
  if (IWreckDump* wreck = g_WreckHelper.Interface()) wreck->DetachCrashHandler(&*g_Handler);
}
