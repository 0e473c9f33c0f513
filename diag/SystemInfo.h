// The system information report: a description of the machine (operating system, processor,
// memory, display, DirectX) written to the trace log once the registry is built.
#pragma once

class ITraceHelper;

// Called by the game initialisation after the registry's start-up; writes through trace.
void WriteSystemInfo(ITraceHelper* trace);
