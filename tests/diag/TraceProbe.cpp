// Run by the trace tests as a debuggee: exercises the trace wrapper in one situation named on
// the command line, so that the test can read exactly what reached the debugger output.
#include <windows.h>

#include <cstring>
#include <string>

#include "diag/TraceHelper.h"

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  ITraceHelper trace;
  if (mode == "fallback") {
    LogMessage(&trace, "plain %d", 1);
    LogMessageColored(&trace, kTraceColourWorld, "world %s", "line");
    LogMessageRaw(&trace, "raw line\n");
    LogMessageConfig(&trace, "config %d", 3);
    return 0;
  }
  if (mode == "create") {  // Logbook.dll as the test laid it out in the working directory
    const bool created = trace.Create(nullptr, 2, nullptr, 0, "Log\\trace.txt", 0);
    LogMessage(&trace, "after create");
    trace.Close();
    return created ? 1 : 0;
  }
  return 2;
}
