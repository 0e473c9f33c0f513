#include "shell/CrashHook.h"

#include <windows.h>

#include "diag/CrashReportHandler.h"
#include "sdk/IWreck.h"

namespace {

// Loads Wreck.dll while static objects are constructed, so the module watches the whole run;
// the library is unloaded when static objects are destroyed at exit.
class CWreckHelper {
 public:
  CWreckHelper() : module_(LoadLibraryA("Wreck.dll")) {
    auto create = module_ != nullptr ? reinterpret_cast<CreateWreckDumpFn>(
                                           GetProcAddress(module_, "CreateWreckDump"))
                                     : nullptr;
    if (create != nullptr) interface_ = create();
  }
  ~CWreckHelper() {
    if (module_ != nullptr) FreeLibrary(module_);
  }
  IWreckDump* Interface() const { return interface_; }

 private:
  HMODULE module_;
  IWreckDump* interface_ = nullptr;
};

CWreckHelper g_WreckHelper;

}  // namespace

void AttachCrashHandler() {
  if (IWreckDump* wreck = g_WreckHelper.Interface()) wreck->AttachCrashHandler(&TheCrashReportHandler());
}

void DetachCrashHandler() {
  if (IWreckDump* wreck = g_WreckHelper.Interface()) wreck->DetachCrashHandler(&TheCrashReportHandler());
}
