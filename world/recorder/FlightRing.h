// The flight recorder's memory: the last session frames (head and body), oldest first, in one
// fixed block of bytes allocated when the ring is made; appending never allocates. Frames are
// whole: when a frame does not fit, the oldest are dropped until a sixty-fourth of the ring (or
// the frame, when larger) is free; a frame larger than the whole ring is not kept.
// Appends come from one thread; a crash handler on any thread reads what Freeze shows, without
// heap or locks: the ring publishes its extent only after a frame is complete, so a frame being
// written when the crash comes is left out. Portable.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "world/recorder/SessionFrameHead.h"

class CFlightRing {
 public:
  // The frames in the ring as at most two runs of bytes (the second continues the first).
  struct Contents {
    const uint8_t* part[2];
    size_t size[2];
    uint32_t messages;
    uint32_t spanMs;  // from the oldest frame to the newest
  };

  // capacityBytes of memory, taken now; 0 makes a ring that keeps nothing.
  explicit CFlightRing(size_t capacityBytes);
  CFlightRing(const CFlightRing&) = delete;
  CFlightRing& operator=(const CFlightRing&) = delete;

  // Takes capacityBytes of memory in place of what the ring had (none, keeping nothing, when
  // the system has not that much); the ring is then empty.
  void Allocate(size_t capacityBytes);
  size_t Capacity() const { return m_Capacity; }
  // Appends one frame: its encoded head and length bytes of body (copied). Not after Freeze.
  void Append(const uint8_t (&head)[kRecordFrameHeadSize], const void* body, uint32_t length) {
    const Extent& extent = m_Extents[m_Current.load(std::memory_order_relaxed)];  // the writer's
    const size_t size = kRecordFrameHeadSize + size_t{length};
    const size_t end = size_t{extent.tail} + extent.used;
    const bool wrapped = end >= m_Capacity;  // the free bytes then lie between end and tail
    const size_t at = wrapped ? end - m_Capacity : end;
    // The usual case: the frame fits in the free bytes that follow the newest frame unbroken.
    if (at + size <= (wrapped ? extent.tail : m_Capacity) &&
        !m_Frozen.load(std::memory_order_acquire)) {
      PrefetchSweep(extent.tail);
      std::memcpy(m_Bytes.get() + at, head, kRecordFrameHeadSize);
      CopyBody(m_Bytes.get() + at + kRecordFrameHeadSize, body, length);
      Added(extent, FrameHeadWord(head, 8), size);
      return;
    }
    AppendSlowly(head, body, length);
  }
  // The frames as they stand, oldest first (valid until the next Append).
  Contents View() const;
  // The frames as they stand; later appends are ignored, so the bytes stay as shown.
  // Safe on a crashing thread: no heap, no lock.
  Contents Freeze();

 private:
  static constexpr size_t kPrefetchLine = 64;
  struct Extent {
    uint32_t tail;      // offset of the oldest frame
    uint32_t used;      // bytes of whole frames from tail on
    uint32_t messages;  // frames in the ring
    uint32_t delaySum;  // the delays of every frame in the ring
  };

  // offset (below twice the capacity) inside the ring
  uint32_t Wrap(size_t offset) const {
    return static_cast<uint32_t>(offset >= m_Capacity ? offset - m_Capacity : offset);
  }
  const Extent& Current() const { return m_Extents[m_Current.load(std::memory_order_acquire)]; }
  void Publish(const Extent& extent);
  // Publishes extent with one more frame of size bytes and delay at its end.
  void Added(const Extent& extent, uint32_t delay, size_t size) {
    const uint32_t next = 1 - m_Current.load(std::memory_order_relaxed);
    m_Extents[next] = Extent{extent.tail, extent.used + static_cast<uint32_t>(size),
                             extent.messages + 1, extent.delaySum + delay};
    m_Current.store(next, std::memory_order_release);
  }
  // Copies a body into unbroken bytes; the usual bodies (8 to 32 bytes) without a call, in two
  // moves that overlap.
  static void CopyBody(uint8_t* to, const void* from, size_t length) {
    const auto* bytes = static_cast<const uint8_t*>(from);
    if (length >= 16 && length <= 32) {
      std::memcpy(to, bytes, 16);
      std::memcpy(to + length - 16, bytes + length - 16, 16);
    } else if (length >= 8 && length < 16) {
      std::memcpy(to, bytes, 8);
      std::memcpy(to + length - 8, bytes + length - 8, 8);
    } else if (length > 0) {
      std::memcpy(to, bytes, length);
    }
  }
  // Append when the frame wraps or room must be made first (or the ring is frozen or empty).
  void AppendSlowly(const uint8_t (&head)[kRecordFrameHeadSize], const void* body,
                    uint32_t length);
  // Asks the processor for the next line of bytes the next sweep from tail will read.
  void PrefetchSweep(uint32_t tail) {
    if (m_Ahead >= m_PrefetchLimit) return;
    __builtin_prefetch(m_Bytes.get() + Wrap(size_t{tail} + m_Ahead));
    m_Ahead += kPrefetchLine;
  }
  void DropOldest(Extent& extent) const;
  void CopyIn(uint32_t at, const void* from, size_t size);
  void CopyOut(uint32_t at, void* to, size_t size) const;

  std::unique_ptr<uint8_t[]> m_Bytes;
  size_t m_Capacity = 0;
  Extent m_Extents[2] = {};
  std::atomic<uint32_t> m_Current{0};
  std::atomic<bool> m_Frozen{false};
  size_t m_Ahead = 0;  // bytes after the tail asked for since the last sweep
  size_t m_PrefetchLimit = 0;  // 0, or just past what the next sweep may read after the tail
};
