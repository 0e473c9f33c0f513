// The flight ring: whole frames, the oldest given up first, compared with a plain model of what
// the ring should hold; its bytes read back as a session by Steer's reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <random>
#include <thread>
#include <vector>

#include "modules/steer/SessionReader.h"
#include "world/recorder/FlightRing.h"

namespace {

struct Frame {
  uint16_t messageClass, messageKind;
  uint32_t delayMs;
  std::vector<uint8_t> body;
};

void Append(CFlightRing& ring, const Frame& frame) {
  ring.Append(frame.messageClass, frame.messageKind, frame.delayMs, frame.body.data(),
              static_cast<uint32_t>(frame.body.size()));
}

// The ring's frames read back through a session file made of its two parts.
std::vector<Frame> Read(const CFlightRing::Contents& contents, uint32_t* malformed) {
  std::vector<uint8_t> file(kRecordFileHeader, kRecordFileHeader + 8);
  for (int i = 0; i < 2; ++i)
    if (contents.size[i] > 0)
      file.insert(file.end(), contents.part[i], contents.part[i] + contents.size[i]);
  CSessionReader reader(file.data(), file.size());
  std::vector<Frame> frames;
  SessionFrame frame{};
  CSessionReader::Step step;
  while ((step = reader.Next(&frame, nullptr)) != CSessionReader::Step::kEnd)
    if (step == CSessionReader::Step::kFrame)
      frames.push_back({frame.messageClass, frame.messageKind, frame.delayMs,
                        std::vector<uint8_t>(frame.body, frame.body + frame.length)});
  *malformed = reader.MalformedCount();
  return frames;
}

bool Same(const std::vector<Frame>& a, const std::deque<Frame>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].messageClass != b[i].messageClass || a[i].messageKind != b[i].messageKind ||
        a[i].delayMs != b[i].delayMs || a[i].body != b[i].body)
      return false;
  return true;
}

// What the ring should keep: the frames from the oldest mark within the last `capacity` bytes
// written; a mark at the first frame, then at each frame that starts a 64th of the ring (at
// least a byte) after the last mark or is itself that large; the newest 256 marks known. A
// frame larger than the ring is never written, and its delay goes to the next frame that is.
class Model {
 public:
  explicit Model(size_t capacity)
      : m_capacity(capacity), m_spacing(std::max<size_t>(1, capacity / 64)) {}
  void Add(Frame frame) {
    const size_t size = 16 + frame.body.size();
    if (size > m_capacity) {
      m_leftOutMs += frame.delayMs;
      return;
    }
    frame.delayMs += m_leftOutMs;
    m_leftOutMs = 0;
    if (m_frames.empty() || m_written - m_lastMark >= m_spacing || size >= m_spacing) {
      m_marks.push_back({m_written, m_frames.size()});
      if (m_marks.size() > 256) m_marks.pop_front();
      m_lastMark = m_written;
    }
    m_frames.push_back({m_written, frame});
    m_written += size;
  }
  // The frames kept and the bytes they take.
  std::deque<Frame> Kept(size_t* used) const {
    std::deque<Frame> kept;
    *used = 0;
    for (const auto& mark : m_marks) {
      if (m_written - mark.first > m_capacity) continue;
      *used = m_written - mark.first;
      for (size_t i = mark.second; i < m_frames.size(); ++i) kept.push_back(m_frames[i].second);
      break;
    }
    return kept;
  }
  size_t Written() const { return m_written; }

 private:
  size_t m_capacity, m_spacing;
  size_t m_written = 0, m_lastMark = 0;
  uint32_t m_leftOutMs = 0;
  std::deque<std::pair<size_t, size_t>> m_marks;  // where a frame starts, and its index
  std::vector<std::pair<size_t, Frame>> m_frames;
};

uint32_t SpanOf(const std::deque<Frame>& kept) {
  uint32_t span = 0;
  for (size_t i = 1; i < kept.size(); ++i) span += kept[i].delayMs;
  return span;
}

TEST(FlightRing, KeepsTheNewestWholeFramesAsTheModelDoes) {
  struct Case {
    size_t capacity;
    size_t maxBody;  // bodies 0..maxBody bytes
    int frames;
  };
  const Case cases[] = {
      {64, 40, 300},      // often only one frame fits
      {48, 40, 300},      // bodies over 32 bytes never fit
      {100, 30, 500},     // wraps inside heads and bodies
      {4096, 300, 2000},  // many frames
      {1 << 16, 5000, 400},
  };
  for (const Case& c : cases) {
    CFlightRing ring(c.capacity);
    Model model(c.capacity);
    std::mt19937 random(static_cast<uint32_t>(c.capacity));
    for (int n = 0; n < c.frames; ++n) {
      Frame frame{static_cast<uint16_t>(5 + n % 3), static_cast<uint16_t>(n % 12),
                  static_cast<uint32_t>(random() % 900), {}};
      frame.body.resize(random() % (c.maxBody + 1));
      for (uint8_t& b : frame.body) b = static_cast<uint8_t>(random());
      Append(ring, frame);
      model.Add(frame);
      size_t used = 0;
      const std::deque<Frame> kept = model.Kept(&used);
      uint32_t malformed = 0;
      const CFlightRing::Contents contents = ring.View();
      const std::vector<Frame> frames = Read(contents, &malformed);
      ASSERT_EQ(malformed, 0u) << "capacity " << c.capacity << " after frame " << n;
      ASSERT_TRUE(Same(frames, kept)) << "capacity " << c.capacity << " after frame " << n
                                      << ": " << frames.size() << " frames, model "
                                      << kept.size();
      ASSERT_EQ(contents.messages, kept.size());
      ASSERT_EQ(contents.spanMs, SpanOf(kept));
      ASSERT_EQ(contents.size[0] + contents.size[1], used);
      // Once the ring has gone round, all but two 64ths and the largest frame stay in view.
      const size_t spacing = std::max<size_t>(1, c.capacity / 64);
      if (model.Written() >= c.capacity) {
        ASSERT_GE(used + 2 * spacing + 16 + c.maxBody, c.capacity) << "after frame " << n;
      }
    }
  }
}

TEST(FlightRing, AFrameOfTheRingsWholeSizeFitsAloneAndOneByteMoreIsNotKept) {
  CFlightRing ring(48);
  Append(ring, {5, 1, 70, std::vector<uint8_t>(8, 0xA1)});
  Append(ring, {5, 2, 80, std::vector<uint8_t>(33, 0xB2)});  // 49 bytes: never kept
  uint32_t malformed = 0;
  std::vector<Frame> frames = Read(ring.View(), &malformed);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].messageKind, 1u);
  // The frame left out still took its time: the next one kept counts from the first.
  Append(ring, {5, 3, 60, std::vector<uint8_t>(8, 0xD4)});
  frames = Read(ring.View(), &malformed);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1].messageKind, 3u);
  EXPECT_EQ(frames[1].delayMs, 80u + 60u);
  EXPECT_EQ(ring.View().spanMs, 80u + 60u);
  Append(ring, {5, 4, 90, std::vector<uint8_t>(32, 0xC3)});  // exactly 48 bytes
  frames = Read(ring.View(), &malformed);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].messageKind, 4u);
  EXPECT_EQ(frames[0].body, std::vector<uint8_t>(32, 0xC3));
  EXPECT_EQ(ring.View().spanMs, 0u);
}

TEST(FlightRing, FreezeKeepsTheBytesAsShownAndASizeOfZeroKeepsNothing) {
  CFlightRing ring(256);
  Append(ring, {5, 5, 10, {1, 2, 3}});
  Append(ring, {5, 11, 20, {4, 5}});
  const CFlightRing::Contents frozen = ring.Freeze();
  const std::vector<uint8_t> before(frozen.part[0], frozen.part[0] + frozen.size[0]);
  for (int n = 0; n < 40; ++n) Append(ring, {5, 1, 30, std::vector<uint8_t>(20, 0xEE)});
  EXPECT_EQ(std::vector<uint8_t>(frozen.part[0], frozen.part[0] + frozen.size[0]), before);
  EXPECT_EQ(ring.View().messages, 2u);
  EXPECT_EQ(frozen.spanMs, 20u);

  for (size_t capacity : {size_t{0}, CFlightRing::kMaxCapacity + 1}) {
    CFlightRing off(capacity);
    EXPECT_EQ(off.Capacity(), 0u);
    Append(off, {5, 5, 10, {1, 2, 3}});
    EXPECT_EQ(off.View().messages, 0u);
    EXPECT_EQ(off.View().size[0] + off.View().size[1], 0u);
  }
}

// A crash on another thread freezes the ring while its own thread goes on appending: the
// frames shown stay as shown, whole and in order, whatever append was under way.
TEST(FlightRing, FreezeOnAnotherThreadKeepsTheBytesAsShownWhileTheWriterGoesOn) {
  std::mt19937 random(11);
  for (int trial = 0; trial < 2000; ++trial) {
    CFlightRing ring(512);
    std::atomic<uint32_t> appended{0};
    std::atomic<bool> stop{false};
    std::thread writer([&] {
      uint8_t body[40];
      for (uint32_t n = 0; !stop.load(std::memory_order_relaxed); ++n) {
        std::fill(body, body + sizeof body, static_cast<uint8_t>(n));
        ring.Append(5, 2, n, body, n % 41);  // frames of 16 to 56 bytes
        appended.store(n + 1, std::memory_order_relaxed);
      }
    });
    while (appended.load(std::memory_order_relaxed) < 40) {
    }
    for (volatile uint32_t spin = random() % 4000; spin > 0; spin = spin - 1) {
    }
    const CFlightRing::Contents frozen = ring.Freeze();
    stop.store(true, std::memory_order_relaxed);
    writer.join();

    uint32_t malformed = 0;
    const std::vector<Frame> frames = Read(frozen, &malformed);
    ASSERT_EQ(malformed, 0u) << "trial " << trial;
    ASSERT_EQ(frames.size(), frozen.messages) << "trial " << trial;
    ASSERT_FALSE(frames.empty()) << "trial " << trial;
    for (size_t i = 0; i < frames.size(); ++i) {
      const uint32_t n = frames[i].delayMs;
      ASSERT_EQ(n, frames[0].delayMs + i) << "trial " << trial << ", frame " << i;
      ASSERT_EQ(frames[i].body, std::vector<uint8_t>(n % 41, static_cast<uint8_t>(n)))
          << "trial " << trial << ", frame " << i;
    }
  }
}

}  // namespace
