#include "world/recorder/FlightRing.h"

#include <cstring>
#include <new>

namespace {

// Room made at once when the ring is full: the oldest frames go in one sweep over their heads
// (read in order), not one frame for every frame added.
constexpr size_t kSweepDivisor = 64;
// The next sweep's heads follow one from another, so each is a wait on memory unless it was
// asked for before: every frame added asks for one more line of the next sweep's bytes.
constexpr size_t kPrefetchFrom = 4096;  // rings smaller than this stay in the cache anyway

}  // namespace

CFlightRing::CFlightRing(size_t capacityBytes) { Allocate(capacityBytes); }

void CFlightRing::Allocate(size_t capacityBytes) {
  m_Bytes.reset(capacityBytes > 0 ? new (std::nothrow) uint8_t[capacityBytes] : nullptr);
  m_Capacity = m_Bytes != nullptr ? capacityBytes : 0;
  m_Extents[0] = m_Extents[1] = Extent{};
  m_Ahead = 0;
  m_PrefetchLimit = m_Capacity >= kPrefetchFrom ? m_Capacity / kSweepDivisor + kPrefetchLine : 0;
  m_Current.store(0, std::memory_order_release);
  m_Frozen.store(false, std::memory_order_release);
}

void CFlightRing::Publish(const Extent& extent) {
  const uint32_t next = 1 - m_Current.load(std::memory_order_relaxed);
  m_Extents[next] = extent;
  m_Current.store(next, std::memory_order_release);
}

void CFlightRing::CopyIn(uint32_t at, const void* from, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(from);
  const size_t first = size < m_Capacity - at ? size : m_Capacity - at;
  std::memcpy(m_Bytes.get() + at, bytes, first);
  if (first < size) std::memcpy(m_Bytes.get(), bytes + first, size - first);
}

void CFlightRing::CopyOut(uint32_t at, void* to, size_t size) const {
  auto* bytes = static_cast<uint8_t*>(to);
  const size_t first = size < m_Capacity - at ? size : m_Capacity - at;
  std::memcpy(bytes, m_Bytes.get() + at, first);
  if (first < size) std::memcpy(bytes + first, m_Bytes.get(), size - first);
}

void CFlightRing::DropOldest(Extent& extent) const {
  uint8_t copy[kRecordFrameHeadSize];
  const uint8_t* head = m_Bytes.get() + extent.tail;
  if (m_Capacity - extent.tail < kRecordFrameHeadSize) {  // the head wraps
    CopyOut(extent.tail, copy, sizeof copy);
    head = copy;
  }
  const size_t size = kRecordFrameHeadSize + FrameHeadWord(head, 12);
  extent.tail = Wrap(extent.tail + size);
  extent.used -= static_cast<uint32_t>(size);
  extent.delaySum -= FrameHeadWord(head, 8);
  --extent.messages;
}

void CFlightRing::AppendSlowly(const uint8_t (&head)[kRecordFrameHeadSize], const void* body,
                               uint32_t length) {
  const size_t size = kRecordFrameHeadSize + size_t{length};
  if (m_Frozen.load(std::memory_order_acquire) || size > m_Capacity) return;
  Extent extent = Current();
  if (m_Capacity - extent.used < size) {
    const size_t room = size > m_Capacity / kSweepDivisor ? size : m_Capacity / kSweepDivisor;
    while (m_Capacity - extent.used < room && extent.messages > 0) DropOldest(extent);
    m_Ahead = 0;
    Publish(extent);  // the dropped frames' bytes are free before they are overwritten
    if (m_Frozen.load(std::memory_order_acquire)) return;
  }
  PrefetchSweep(extent.tail);
  const uint32_t at = Wrap(size_t{extent.tail} + extent.used);
  CopyIn(at, head, sizeof head);
  if (length > 0) CopyIn(Wrap(at + sizeof head), body, length);
  Added(extent, FrameHeadWord(head, 8), size);
}

CFlightRing::Contents CFlightRing::View() const {
  const Extent extent = Current();
  Contents contents{{nullptr, nullptr}, {0, 0}, extent.messages, 0};
  if (extent.used == 0) return contents;
  uint8_t oldest[kRecordFrameHeadSize];  // its delay lies before the span
  CopyOut(extent.tail, oldest, sizeof oldest);
  contents.spanMs = extent.delaySum - FrameHeadWord(oldest, 8);
  const size_t first = extent.used < m_Capacity - extent.tail ? extent.used : m_Capacity - extent.tail;
  contents.part[0] = m_Bytes.get() + extent.tail;
  contents.size[0] = first;
  contents.part[1] = m_Bytes.get();
  contents.size[1] = extent.used - first;
  return contents;
}

CFlightRing::Contents CFlightRing::Freeze() {
  m_Frozen.store(true, std::memory_order_release);
  return View();
}
