/*
 * Asks the processor, through a CpuidFn, for its vendor text and multimedia flags.
 * IdentifyProcessor passes the real instruction; IdentifyProcessorWith makes the decisions and
 * fills a local copy first, so *out is written once, at the end.
 */
#include "diag/ProcessorIdentity.h"

#include <cpuid.h>

#include <cstring>

namespace {

constexpr uint32_t kMmxBit = 1u << 23;
constexpr uint32_t kSseBit = 1u << 25;
constexpr uint32_t kSse2Bit = 1u << 26;
constexpr uint32_t k3dNowBit = 1u << 31;
constexpr uint32_t kExtendedFeatures = 0x80000001u;

enum Register { kEax, kEbx, kEcx, kEdx };

void HardwareCpuid(uint32_t leaf, uint32_t registers[4]) {
  __cpuid(leaf, registers[kEax], registers[kEbx], registers[kEcx], registers[kEdx]);
}

uint8_t Bit(uint32_t flags, uint32_t bit) { return (flags & bit) != 0 ? 1 : 0; }

}  // namespace

void IdentifyProcessor(ProcessorIdentity* out) { IdentifyProcessorWith(HardwareCpuid, out); }

void IdentifyProcessorWith(CpuidFn cpuid, ProcessorIdentity* out) {
  ProcessorIdentity identity{};
  uint32_t registers[4] = {};
  cpuid(0, registers);
  const uint32_t highestStandard = registers[kEax];
  // CPUID returns the vendor text in the order EBX, EDX, ECX; the zeroed thirteenth byte ends it
  // for strcmp.
  std::memcpy(identity.vendor, &registers[kEbx], 4);
  std::memcpy(identity.vendor + 4, &registers[kEdx], 4);
  std::memcpy(identity.vendor + 8, &registers[kEcx], 4);

  if (highestStandard != 0) {
    cpuid(1, registers);
    identity.mmx = Bit(registers[kEdx], kMmxBit);
    identity.sse = Bit(registers[kEdx], kSseBit);
    identity.sse2 = Bit(registers[kEdx], kSse2Bit);
  }

  cpuid(kExtendedFeatures, registers);
  // Bit 31 counts as 3DNow! only under the AMD vendor text; for other vendors the flag stays 0.
  if (std::strcmp(identity.vendor, "AuthenticAMD") == 0)
    identity.amd3dNow = Bit(registers[kEdx], k3dNowBit);
  *out = identity;
}
