// The trace wrapper: owns (or borrows) the Logbook trace service and formats trace lines.
// Portable: the module calls go through platform/Platform.h so that the data tables can trace
// natively in their tests. With no service, every line goes to the debugger output.
#pragma once

#include <cstdint>

#include "sdk/ILogbook.h"
#include "platform/Platform.h"

class ITraceHelper {
 public:
  ITraceHelper() = default;
  ~ITraceHelper() { Close(); }
  ITraceHelper(const ITraceHelper&) = delete;
  ITraceHelper& operator=(const ITraceHelper&) = delete;

  // Called at launch: closes any earlier service, loads Logbook.dll if needed and asks its
  // factory for a new service writing path at level. True when a service is held afterwards.
  bool Create(void* instance, int level, void* window, int reserved, const char* path,
              int reserved2);
  // Called by the registry: borrow a service owned elsewhere (kept if one is already held).
  bool Attach(ILogbook* borrowed);
  // Releases an owned service and unloads the library; does nothing on an attached wrapper.
  void Close();
  ILogbook* GetService() const { return service; }

  // Field order is part of the contract: the factory writes through &service.
  ILogbook* service = nullptr;
  platform::ModuleHandle library = nullptr;
  int32_t attached = 0;
};

// Longest trace line; longer texts are cut to this many bytes.
constexpr int kTraceLineMax = 2047;

// printf-style trace lines; never a server or file text as the format. No heap, no lock.
void LogMessage(ITraceHelper* wrapper, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
void LogMessageColored(ITraceHelper* wrapper, uint32_t colour, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// For texts that end in their own "\n": no line flag, no "\r\n" in the debugger fallback.
void LogMessageRaw(ITraceHelper* wrapper, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// The guardian tables' variant: line flag and second flag both set.
void LogMessageConfig(ITraceHelper* wrapper, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
