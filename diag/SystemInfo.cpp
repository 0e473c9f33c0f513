#include "diag/SystemInfo.h"

void WriteSystemInfo(ITraceHelper*) {}
