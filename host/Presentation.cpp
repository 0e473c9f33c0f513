/*
 * Keeps the switch in one atomic integer, so threads can set and read it without a lock.
 */
#include "host/Presentation.h"

#include <atomic>

namespace presentation {
namespace {
std::atomic<int32_t> g_Flag{1};
}  // namespace

void SetFlag(int32_t value) { g_Flag.store(value); }
int32_t Flag() { return g_Flag.load(); }
void Reset() { g_Flag.store(1); }

}  // namespace presentation
