/*
 * Collects facts about the machine and writes them to the trace log as a report. WriteSystemInfo
 * runs the two halves in order: GatherSystemFacts fills a zeroed SystemFacts from the system, the
 * clock and the other readers, and WriteSystemReport prints it without asking the system again. A
 * failed memory, display or DirectX read leaves zeros or a false flag, so the report still runs to
 * its end; the flags make the display mode and DirectX lines drop out.
 */
#include "diag/SystemInfo.h"

#include <windows.h>

#include <cstdio>

#include "diag/DirectXVersion.h"
#include "diag/TraceHelper.h"
#include "sdk/ITimerAxisAux.h"

namespace {

constexpr int kSizeWidth = 12;

const char* YesNo(uint8_t flag) { return flag != 0 ? "yes" : "no"; }

void EmptyLine(ITraceHelper* trace) { LogMessage(trace, "%s", ""); }

// long has 32 bits on Windows, so the result fits for sizes below 2 TiB; 8 GiB (8,589,934,592
// bytes) gives 8,388,608.
long Kilobytes(uint64_t bytes) { return static_cast<long>(bytes >> 10); }

void ReadTime(SystemFacts& facts) {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  facts.year = now.wYear;
  facts.month = now.wMonth;
  facts.day = now.wDay;
  facts.hour = now.wHour;
  facts.minute = now.wMinute;
  facts.second = now.wSecond;
}

void ReadMemory(SystemFacts& facts) {
  MEMORYSTATUSEX memory{};
  // GlobalMemoryStatusEx needs the structure's size set beforehand and fails otherwise; after a
  // failure the memory fields keep their zeros.
  memory.dwLength = sizeof memory;
  if (!GlobalMemoryStatusEx(&memory)) return;
  facts.memoryLoadPercent = memory.dwMemoryLoad;
  facts.totalPhysical = memory.ullTotalPhys;
  facts.availablePhysical = memory.ullAvailPhys;
  facts.totalPageFile = memory.ullTotalPageFile;
  facts.availablePageFile = memory.ullAvailPageFile;
  facts.totalVirtual = memory.ullTotalVirtual;
  facts.availableVirtual = memory.ullAvailVirtual;
}

void ReadDisplayMode(SystemFacts& facts) {
  DEVMODEA mode{};
  mode.dmSize = sizeof mode;
  // A null device name means the current display device, and dmSize has to be set before the call.
  facts.hasDisplayMode = EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode) != FALSE;
  if (!facts.hasDisplayMode) return;
  facts.displayWidth = mode.dmPelsWidth;
  facts.displayHeight = mode.dmPelsHeight;
  facts.displayBits = mode.dmBitsPerPel;
  facts.displayRefresh = mode.dmDisplayFrequency;
}

void WriteOs(ITraceHelper* trace, const OsVersion& os) {
  char line[256];
  std::snprintf(line, sizeof line, "操作系统 : %s %s", OsName(os), os.servicePack);
  LogMessage(trace, "%s", line);
  LogMessage(trace, "系统版本 : %d.%d.%d", static_cast<int>(os.major), static_cast<int>(os.minor),
             static_cast<int>(os.build));
  LogMessage(trace, "系统类型 : %s", OsTypeLabel(OsType(os)));
  EmptyLine(trace);
}

void WriteProcessor(ITraceHelper* trace, const SystemFacts& facts) {
  // A fixed text, not read from the system.
  LogMessage(trace, "CPU ID: %s", "PROCESSOR_ARCHITECTURE_INTEL");
  LogMessage(trace, "CPU数量 : %u", static_cast<unsigned>(facts.processorCount));
  // Whole megahertz, rounded down: 2,399,500,000 Hz prints ~2399 mhz, and a missing clock prints
  // ~0 mhz.
  LogMessage(trace, "CPU速度 : ~%u mhz", static_cast<unsigned>(facts.cpuFrequencyHz / 1000000));
  LogMessage(trace, "CPU标识 : %s", facts.processor.vendor);
  EmptyLine(trace);
  LogMessage(trace, "MMX: %s", YesNo(facts.processor.mmx));
  LogMessage(trace, "SSE: %s", YesNo(facts.processor.sse));
  LogMessage(trace, "SSE2: %s", YesNo(facts.processor.sse2));
  LogMessage(trace, "3dNow!: %s", YesNo(facts.processor.amd3dNow));
  EmptyLine(trace);
}

void WriteMemory(ITraceHelper* trace, const SystemFacts& facts) {
  LogMessage(trace, "内存使用百分比 : %ld", static_cast<long>(facts.memoryLoadPercent));
  // The width comes from the argument kSizeWidth: 8388608 is padded with five spaces to 12
  // columns, so the numbers in this block align on the right.
  LogMessage(trace, "%*ld %sB 物理内存.", kSizeWidth, Kilobytes(facts.totalPhysical), "K");
  LogMessage(trace, "%*ld %sB 可用物理内存.", kSizeWidth, Kilobytes(facts.availablePhysical), "K");
  EmptyLine(trace);
  LogMessage(trace, "%*ld %sB 页面文件.", kSizeWidth, Kilobytes(facts.totalPageFile), "K");
  LogMessage(trace, "%*ld %sB 可用页面文件.", kSizeWidth, Kilobytes(facts.availablePageFile), "K");
  EmptyLine(trace);
  LogMessage(trace, "%*ld %sB 虚拟内存.", kSizeWidth, Kilobytes(facts.totalVirtual), "K");
  LogMessage(trace, "%*ld %sB 可用虚拟内存.", kSizeWidth, Kilobytes(facts.availableVirtual), "K");
  EmptyLine(trace);
}

void WriteDisplayAndDirectX(ITraceHelper* trace, const SystemFacts& facts) {
  LogMessage(trace, "%s", "显示信息");
  // A mode of 1024 by 768 at 32 bits and 60 Hz prints as 1024X768X32 60; without a mode the
  // heading stands alone.
  if (facts.hasDisplayMode)
    LogMessage(trace, "显示模式 : %dX%dX%d %d", static_cast<int>(facts.displayWidth),
               static_cast<int>(facts.displayHeight), static_cast<int>(facts.displayBits),
               static_cast<int>(facts.displayRefresh));
  EmptyLine(trace);
  if (facts.hasDirectX) {
    LogMessage(trace, "DirectX Version = %s", DirectXName(facts.directXVersion));
    EmptyLine(trace);
  }
}

}  // namespace

SystemFacts GatherSystemFacts(ITimerAxisAux* clock) {
  // Zeroing here is what lets the readers below return early on failure.
  SystemFacts facts{};
  ReadTime(facts);
  facts.os = CurrentOsVersion();
  SYSTEM_INFO system{};
  GetSystemInfo(&system);
  facts.processorCount = system.dwNumberOfProcessors;
  if (clock != nullptr) facts.cpuFrequencyHz = clock->GetCpuFrequency();
  IdentifyProcessor(&facts.processor);
  ReadMemory(facts);
  ReadDisplayMode(facts);
  facts.hasDirectX = ReadDirectXVersion(facts.directXVersion, sizeof facts.directXVersion);
  return facts;
}

void WriteSystemReport(ITraceHelper* trace, const SystemFacts& facts) {
  LogMessage(trace, "%d/%d/%d %d:%d:%d", facts.month, facts.day, facts.year, facts.hour,
             facts.minute, facts.second);
  LogMessage(trace, "%s", "******BEGIN TRACE SYSTEM INFO******");
  EmptyLine(trace);
  WriteOs(trace, facts.os);
  WriteProcessor(trace, facts);
  WriteMemory(trace, facts);
  WriteDisplayAndDirectX(trace, facts);
  LogMessage(trace, "%s", "******END TRACE SYSTEM INFO******");
  EmptyLine(trace);
}

void WriteSystemInfo(ITraceHelper* trace, ITimerAxisAux* clock) {
  // The facts are complete before the first line is written, so the time in the report is that of
  // the reading.
  WriteSystemReport(trace, GatherSystemFacts(clock));
}
