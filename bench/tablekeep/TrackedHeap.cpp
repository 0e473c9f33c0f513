/*
 * Replaces the C allocation functions with wrappers that forward to glibc and, between start and
 * stop, keep a running total and its peak in shared atomics.
 */
#include "TrackedHeap.h"

#include <malloc.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void __libc_free(void* pointer);
}

namespace {

// Counted only while a measurement runs, so that the timed loops pay nothing. Blocks freed
// during a measurement that were allocated before it make the count dip, never rise.
std::atomic<bool> g_counting{false};
std::atomic<int64_t> g_inUse{0};
std::atomic<int64_t> g_peak{0};

void Grew(void* pointer) {
  if (pointer == nullptr || !g_counting.load(std::memory_order_relaxed)) return;
  // The usable size, not the requested one, so that freeing subtracts what allocating added.
  const auto size = static_cast<int64_t>(malloc_usable_size(pointer));
  const int64_t now = g_inUse.fetch_add(size) + size;
  int64_t peak = g_peak.load();
  // A failed exchange reloads peak, so the loop ends once a peak at least as high is stored.
  while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
  }
}

void Shrank(void* pointer) {
  if (pointer == nullptr || !g_counting.load(std::memory_order_relaxed)) return;
  g_inUse.fetch_sub(static_cast<int64_t>(malloc_usable_size(pointer)));
}

}  // namespace

extern "C" void* malloc(size_t size) {
  void* p = __libc_malloc(size);
  Grew(p);
  return p;
}

extern "C" void* calloc(size_t count, size_t size) {
  void* p = __libc_calloc(count, size);
  Grew(p);
  return p;
}

extern "C" void* realloc(void* pointer, size_t size) {
  // Must precede the reallocation, after which the old block may be gone.
  Shrank(pointer);
  void* p = __libc_realloc(pointer, size);
  // On failure the old block survives and is counted again; size 0 with a null result adds
  // nothing.
  Grew(p != nullptr ? p : (size == 0 ? nullptr : pointer));
  return p;
}

extern "C" void free(void* pointer) {
  Shrank(pointer);
  __libc_free(pointer);
}

namespace bench {

void StartHeapCount() {
  g_inUse = 0;
  g_peak = 0;
  g_counting = true;
}

size_t StopHeapCount() {
  g_counting = false;
  return static_cast<size_t>(g_peak.load());
}

}  // namespace bench
