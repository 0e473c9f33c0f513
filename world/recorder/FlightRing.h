// The flight recorder's memory: the last session frames (head and body), in one fixed block of
// bytes allocated when the ring is made; appending never allocates. The writer only copies: each
// frame goes after the one before, round the end of the block, over the oldest bytes, and
// nothing is dropped frame by frame. What the ring holds is found when it is read: the frames
// from the oldest mark still inside the last Capacity() bytes written up to the newest frame. A
// mark notes where a frame starts; one is made at least every 1/64 of the ring (and at every
// frame of that size or more), so a reader finds all of the ring but at most 1/32 and one frame. A
// frame larger than the whole ring is not kept; its delay is added to the next frame's, so that
// the frames kept still count the time between them.
// Appends come from one thread; a crash handler on any thread reads what Freeze shows, without
// heap or locks: the newest frame's end is published only after the frame and its mark are
// written, so a frame being written when the crash comes is left out, and so are the oldest
// frames whose bytes it may have taken. Portable.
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
  // The largest ring: byte positions are counted in 32 bits.
  static constexpr size_t kMaxCapacity = size_t{1} << 30;

  // capacityBytes of memory, taken now; 0 makes a ring that keeps nothing.
  explicit CFlightRing(size_t capacityBytes);
  CFlightRing(const CFlightRing&) = delete;
  CFlightRing& operator=(const CFlightRing&) = delete;

  // Takes capacityBytes of memory in place of what the ring had (none, keeping nothing, when
  // the system has not that much or it is above kMaxCapacity); the ring is then empty.
  void Allocate(size_t capacityBytes);
  size_t Capacity() const { return m_Capacity; }
  // Appends one frame: its head's fields and length bytes of body (copied). Not after Freeze.
  void Append(uint16_t messageClass, uint16_t messageKind, uint32_t delayMs, const void* body,
              uint32_t length) {
    const uint32_t size = static_cast<uint32_t>(kRecordFrameHeadSize) + length;
    if (size > m_Capacity || length > kRecordMaxBody) {
      m_LeftOutMs += delayMs;
      return;
    }
    const uint32_t start = m_Writing.load(std::memory_order_relaxed);  // the newest frame's end
    // Claimed before the oldest bytes are written over, so that a crash in the middle of the
    // copy (on this thread: a body that cannot be read) finds them gone. The claim is made
    // before the ring is seen unfrozen, with a full fence between (as in Freeze): a Freeze on
    // another thread then either finds the claim and leaves these bytes out, or is seen here.
    m_Writing.store(start + size, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (m_Frozen.load(std::memory_order_relaxed)) {
      m_Writing.store(start, std::memory_order_relaxed);  // nothing written: the claim given back
      return;
    }
    delayMs += m_LeftOutMs;
    m_LeftOutMs = 0;
    const uint32_t at = m_WriteAt;
    if (at + size < m_Capacity) {  // the usual case: the frame lies unbroken before the end
      EncodeFrameHead(messageClass, messageKind, delayMs, length, m_Bytes.get() + at);
      CopyBody(m_Bytes.get() + at + kRecordFrameHeadSize, body, length);
      m_WriteAt = at + size;
    } else {
      uint8_t head[kRecordFrameHeadSize];
      EncodeFrameHead(messageClass, messageKind, delayMs, length, head);
      AppendAcrossTheEnd(head, body, length);
    }
    if (start - m_LastMark >= m_MarkSpacing || size >= m_MarkSpacing) Mark(start, at);
    m_PublishedEnd.store(start + size, std::memory_order_release);
  }
  // The frames as they stand, oldest first (valid until the next Append).
  Contents View() const;
  // The frames as they stand; later appends are ignored, so the bytes stay as shown.
  // Safe on a crashing thread: no heap, no lock.
  Contents Freeze();

 private:
  static constexpr uint32_t kMarkSlots = 256;  // spans at least twice the ring
  static constexpr uint32_t kUnmarked = 0xFFFFFFFFu;
  // Where a frame starts: its position among all bytes ever written, and in the block.
  struct MarkSlot {
    std::atomic<uint32_t> written{0};
    std::atomic<uint32_t> offset{kUnmarked};
  };
  struct Walk {
    uint32_t messages = 0;
    uint32_t spanMs = 0;
  };

  void Mark(uint32_t written, uint32_t offset) {
    MarkSlot& slot = m_Marks[m_NextSlot];
    slot.written.store(written, std::memory_order_relaxed);
    slot.offset.store(offset, std::memory_order_relaxed);
    m_NextSlot = (m_NextSlot + 1) % kMarkSlots;
    m_LastMark = written;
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
  // Append of a frame that reaches or crosses the end of the block.
  void AppendAcrossTheEnd(const uint8_t (&head)[kRecordFrameHeadSize], const void* body,
                          uint32_t length);
  uint32_t Wrap(uint64_t offset) const {
    return static_cast<uint32_t>(offset >= m_Capacity ? offset - m_Capacity : offset);
  }
  void CopyIn(uint32_t at, const void* from, size_t size);
  void CopyOut(uint32_t at, void* to, size_t size) const;
  // Reads the frames from offset on; true when they are whole and end exactly bytes later.
  bool WalkFrames(uint32_t offset, uint32_t bytes, Walk* walk) const;

  std::unique_ptr<uint8_t[]> m_Bytes;
  uint32_t m_Capacity = 0;
  uint32_t m_MarkSpacing = 1;
  // The writer's own: where the next frame goes, the last mark, and the delays of the frames
  // not kept since the last frame that was.
  uint32_t m_WriteAt = 0;
  uint32_t m_LastMark = 0;
  uint32_t m_LeftOutMs = 0;
  uint32_t m_NextSlot = 0;
  MarkSlot m_Marks[kMarkSlots];
  // Bytes ever written (32 bits, round): to the end of the newest whole frame, and to the end of
  // the frame being written (the same when none is).
  std::atomic<uint32_t> m_PublishedEnd{0};
  std::atomic<uint32_t> m_Writing{0};
  std::atomic<bool> m_Frozen{false};
};
