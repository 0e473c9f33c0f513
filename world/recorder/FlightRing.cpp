/*
 * Keeps the newest frames in a circular block and finds them again on reading. Positions among all
 * bytes written are 32-bit counters that wrap, so they are compared by unsigned difference;
 * offsets in the block stay below the capacity. View picks a mark by its distance from the
 * published end and trusts it only after WalkFrames has read whole frames from there to that end.
 */
#include "world/recorder/FlightRing.h"

#include <cstring>
#include <new>

namespace {

// A mark at least every 1/64 of the ring.
constexpr uint32_t kMarksPerRing = 64;

}  // namespace

CFlightRing::CFlightRing(size_t capacityBytes) { Allocate(capacityBytes); }

void CFlightRing::Allocate(size_t capacityBytes) {
  const bool usable = capacityBytes > 0 && capacityBytes <= kMaxCapacity;
  // The new block is allocated before reset frees the old one, so both exist for a moment. A
  // failed allocation leaves capacity 0, which Append and View check.
  m_Bytes.reset(usable ? new (std::nothrow) uint8_t[capacityBytes] : nullptr);
  m_Capacity = m_Bytes != nullptr ? static_cast<uint32_t>(capacityBytes) : 0;
  // A ring of 65536 bytes is marked about every 1024; below 64 bytes the division gives 0 and the
  // spacing becomes 1.
  m_MarkSpacing = m_Capacity / kMarksPerRing > 0 ? m_Capacity / kMarksPerRing : 1;
  m_WriteAt = 0;
  m_LeftOutMs = 0;
  m_LastMark = 0u - m_MarkSpacing;  // the first frame is marked
  m_NextSlot = 0;
  for (MarkSlot& slot : m_Marks) slot.offset.store(kUnmarked, std::memory_order_relaxed);
  m_Writing.store(0, std::memory_order_relaxed);
  m_PublishedEnd.store(0, std::memory_order_release);
  m_Frozen.store(false, std::memory_order_release);
}

// Needs at below the capacity and size no larger than it, as the copy wraps only once. With
// capacity 100, at 90 and size 16, 10 bytes go to the end and 6 to the start.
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

void CFlightRing::AppendAcrossTheEnd(const uint8_t (&head)[kRecordFrameHeadSize],
                                     const void* body, uint32_t length) {
  const uint32_t at = m_WriteAt;
  CopyIn(at, head, sizeof head);
  if (length > 0) CopyIn(Wrap(uint64_t{at} + sizeof head), body, length);
  m_WriteAt = Wrap(uint64_t{at} + sizeof head + length);
}

bool CFlightRing::WalkFrames(uint32_t offset, uint32_t bytes, Walk* walk) const {
  *walk = Walk();
  uint32_t at = offset;
  for (uint32_t left = bytes; left > 0;) {
    if (left < kRecordFrameHeadSize) return false;
    uint8_t head[kRecordFrameHeadSize];
    CopyOut(at, head, sizeof head);
    if ((head[0] | (head[1] << 8)) != kRecordFrameMarker) return false;
    const uint32_t length = FrameHeadWord(head, 12);
    // The length is bounded first, so adding the head size cannot overflow.
    if (length > kRecordMaxBody || kRecordFrameHeadSize + length > left) return false;
    if (walk->messages > 0) walk->spanMs += FrameHeadWord(head, 8);  // the oldest's is before
    ++walk->messages;
    left -= static_cast<uint32_t>(kRecordFrameHeadSize) + length;
    at = Wrap(uint64_t{at} + kRecordFrameHeadSize + length);
  }
  return true;
}

CFlightRing::Contents CFlightRing::View() const {
  Contents contents{{nullptr, nullptr}, {0, 0}, 0, 0};
  if (m_Capacity == 0) return contents;
  const uint32_t end = m_PublishedEnd.load(std::memory_order_acquire);
  const uint32_t taken = m_Writing.load(std::memory_order_acquire) - end;  // by a frame being written
  // The oldest mark inside the last Capacity() bytes (less those a frame being written may have
  // taken) whose frames read whole up to the end; a mark that does not gives way to the next.
  if (taken >= m_Capacity) return contents;
  // One is added because the test below is strict: with capacity 1000 and 100 taken, the ceiling
  // is 901 and a distance of 900 still counts.
  uint64_t ceiling = uint64_t{m_Capacity} - taken + 1;
  for (;;) {
    uint32_t reach = 0;
    uint32_t offset = kUnmarked;
    for (const MarkSlot& slot : m_Marks) {
      const uint32_t at = slot.offset.load(std::memory_order_relaxed);
      const uint32_t distance = end - slot.written.load(std::memory_order_relaxed);
      // Distance 0 is a mark whose frame is not yet published.
      if (at >= m_Capacity || distance == 0 || distance >= ceiling || distance <= reach) continue;
      reach = distance;
      offset = at;
    }
    if (offset == kUnmarked) return contents;
    Walk walk;
    if (WalkFrames(offset, reach, &walk)) {
      // With capacity 1000, offset 800 and reach 500, the parts are 200 and 300 bytes; without a
      // wrap the second has size 0.
      const uint32_t first = reach < m_Capacity - offset ? reach : m_Capacity - offset;
      contents.part[0] = m_Bytes.get() + offset;
      contents.size[0] = first;
      contents.part[1] = m_Bytes.get();
      contents.size[1] = reach - first;
      contents.messages = walk.messages;
      contents.spanMs = walk.spanMs;
      return contents;
    }
    // The next pass takes only nearer marks, so the search must end.
    ceiling = reach;
  }
}

CFlightRing::Contents CFlightRing::Freeze() {
  m_Frozen.store(true, std::memory_order_relaxed);
  std::atomic_thread_fence(std::memory_order_seq_cst);  // pairs with the fence in Append
  return View();
}
