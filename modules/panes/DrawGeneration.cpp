#include "modules/panes/DrawGeneration.h"

#include <atomic>

namespace panes {
namespace {
std::atomic<uint32_t> g_Generation{0};
}  // namespace

void CountDrawChange() { g_Generation.fetch_add(1, std::memory_order_relaxed); }
uint32_t DrawGeneration() { return g_Generation.load(std::memory_order_relaxed); }

}  // namespace panes
