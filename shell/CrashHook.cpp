#include "shell/CrashHook.h"

#include <windows.h>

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

}  // namespace

void AttachCrashHandler() {
  if (IWreckDump* wreck = g_WreckHelper.Interface()) wreck->AttachCrashHandler(&TheCrashReportHandler());
}

void DetachCrashHandler() {
  if (IWreckDump* wreck = g_WreckHelper.Interface()) wreck->DetachCrashHandler(&TheCrashReportHandler());
}
