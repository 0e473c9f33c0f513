/*
 * Formats printf-style calls into bounded lines and sends them to the Logbook service, or to the
 * debugger output while no service is held. The logging functions differ only in the LineStyle
 * they pass to EmitLine. Create makes a service from the loaded library, while Attach borrows one
 * and thereby turns Close into a no-op.
 */
#include "diag/TraceHelper.h"

#include <cstdarg>
#include <cstdio>

#include "diag/Cp936Cut.h"
#include "diag/FactoryGuard.h"

namespace {

const char kLogbookFile[] = "Logbook.dll";
const char kLogbookFactory[] = "CreateLogbookObject";
const char kCatchAll[] = "ITraceHelper::Create() : catch error!\r\n";

struct LineStyle {
  uint32_t colour;
  int lineFlag;
  int secondFlag;
  bool fallbackBreak;  // the debugger fallback adds "\r\n"
};

void EmitLine(ITraceHelper* wrapper, const LineStyle& style, const char* format, va_list args) {
  char text[kTraceLineMax + 1];
  // A text that did not fit is cut to its first 2047 bytes, less the first half of a
  // character that the bound splits.
  FormatWholeCp936V(text, sizeof text, format, args);
  ILogbook* service = wrapper != nullptr ? wrapper->GetService() : nullptr;
  if (service != nullptr) {
    service->Write(text, style.colour, 9, 0, style.lineFlag, style.secondFlag);
    return;
  }
  platform::DebugOutput(text);
  // The break is sent separately, so even a text that fills all 2047 bytes of the buffer still
  // gets its "\r\n".
  if (style.fallbackBreak) platform::DebugOutput("\r\n");
}

}  // namespace

bool ITraceHelper::Create(void* instance, int level, void* window, int reserved,
                          const char* path, int reserved2) {
  (void)instance;
  Close();
  const char* failure = nullptr;
  try {
    if (library == nullptr) library = platform::LoadModule(kLogbookFile);
    if (library == nullptr) {
      failure = "Can not load Logbook.dll";
    } else {
      auto factory = reinterpret_cast<CreateLogbookObjectFn>(
          platform::ModuleSymbol(library, kLogbookFactory));
      if (factory == nullptr) {
        failure = "Can not GetProcAddress('CreateLogbookObject')!";
      } else {
        int created = 0;
        auto call = [&] {
          created = factory(6, level, window, reserved, path, library, reserved2, &service);
        };
        unsigned long lastError = 0;
        // The guard's result is tested first: after a structured exception created is still 0,
        // which would otherwise be reported as an ordinary factory failure.
        if (!RunGuarded(call, &lastError)) failure = kCatchAll;  // a structured exception
        else if (created == 0) failure = "CreateLogbookObject() catch error!";
      }
    }
  } catch (...) {
    failure = kCatchAll;
  }
  // Compares pointers, not text. kCatchAll already ends in "\r\n", while the other failure texts
  // need the break added below.
  if (failure == kCatchAll) {
    platform::DebugOutput(kCatchAll);
    return false;
  }
  if (failure != nullptr) {
    platform::DebugOutput(failure);
    platform::DebugOutput("\r\n");
    return false;
  }
  return service != nullptr;
}

bool ITraceHelper::Attach(ILogbook* borrowed) {
  if (service == nullptr) service = borrowed;
  attached = 1;
  return service != nullptr;
}

void ITraceHelper::Close() {
  if (attached == 1) return;
  if (service != nullptr) {
    // The service goes before the library, because its Release runs code inside that library.
    // Clearing both pointers makes a second Close, such as the destructor's, harmless.
    service->Release();
    service = nullptr;
  }
  if (library != nullptr) {
    platform::UnloadModule(library);
    library = nullptr;
  }
}

// A macro, since va_start must run in the variadic function itself. Callers wrap LineStyle{...} in
// parentheses because the commas inside braces would otherwise split the macro's arguments.
#define ZO_EMIT(wrapper, style, format)   \
  do {                                    \
    va_list args;                         \
    va_start(args, format);               \
    EmitLine(wrapper, style, format, args); \
    va_end(args);                         \
  } while (0)

void LogMessage(ITraceHelper* wrapper, const char* format, ...) {
  ZO_EMIT(wrapper, (LineStyle{kTraceColourDefault, 1, 0, true}), format);
}

void LogMessageColored(ITraceHelper* wrapper, uint32_t colour, const char* format, ...) {
  ZO_EMIT(wrapper, (LineStyle{colour, 1, 0, true}), format);
}

void LogMessageRaw(ITraceHelper* wrapper, const char* format, ...) {
  ZO_EMIT(wrapper, (LineStyle{kTraceColourDefault, 0, 1, false}), format);
}

void LogMessageConfig(ITraceHelper* wrapper, const char* format, ...) {
  ZO_EMIT(wrapper, (LineStyle{kTraceColourDefault, 1, 1, true}), format);
}
