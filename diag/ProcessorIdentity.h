// The processor's identity as the system report shows it: vendor text and the multimedia
// instruction sets, read with the CPUID instruction.
#pragma once

#include <cstddef>
#include <cstdint>

struct ProcessorIdentity {
  uint8_t mmx;
  uint8_t sse;
  uint8_t sse2;
  uint8_t amd3dNow;
  char vendor[13];
};
static_assert(sizeof(ProcessorIdentity) == 17, "four flags and the vendor text");
static_assert(offsetof(ProcessorIdentity, amd3dNow) == 3 &&
                  offsetof(ProcessorIdentity, vendor) == 4,
              "layout");

// One CPUID query: fills registers with EAX, EBX, ECX, EDX of function leaf.
using CpuidFn = void (*)(uint32_t leaf, uint32_t registers[4]);

// Called by the system report: identifies the processor this program runs on.
void IdentifyProcessor(ProcessorIdentity* out);
// The same decisions over the answers of cpuid.
void IdentifyProcessorWith(CpuidFn cpuid, ProcessorIdentity* out);
