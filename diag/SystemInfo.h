// The system information report: a description of the machine (operating system, processor,
// memory, display, DirectX) written to the trace log once the registry is built.
#pragma once

#include <cstdint>

#include "diag/OsVersion.h"
#include "diag/ProcessorIdentity.h"

class ITimerAxisAux;
class ITraceHelper;

// Everything the report shows, as read from the system once.
struct SystemFacts {
  uint16_t year, month, day, hour, minute, second;  // local time
  OsVersion os;
  uint32_t processorCount;
  uint64_t cpuFrequencyHz;  // 0 when the timer axis's auxiliary clock is missing
  ProcessorIdentity processor;
  uint32_t memoryLoadPercent;
  uint64_t totalPhysical, availablePhysical;  // bytes
  uint64_t totalPageFile, availablePageFile;
  uint64_t totalVirtual, availableVirtual;
  bool hasDisplayMode;
  uint32_t displayWidth, displayHeight, displayBits, displayRefresh;
  bool hasDirectX;
  char directXVersion[256];  // the registry's "Version" text
};

// Called by the game initialisation after the registry's start-up; writes through trace. The
// processor clock is read from clock (the timer axis's auxiliary clock, or null).
void WriteSystemInfo(ITraceHelper* trace, ITimerAxisAux* clock);

// The parts of WriteSystemInfo: reading the facts, and writing the report lines from them.
SystemFacts GatherSystemFacts(ITimerAxisAux* clock);
void WriteSystemReport(ITraceHelper* trace, const SystemFacts& facts);
