#include "modules/beings/Being.h"

#include <cstring>

#include "sdk/IThingRegistry.h"

namespace {

int32_t ReadI32(const void* data, uint32_t offset) {
  int32_t value;
  std::memcpy(&value, static_cast<const uint8_t*>(data) + offset, sizeof value);
  return value;
}

// The point walked ms of totalMs (walked < totalMs) along the way from from to to, rounded
// towards from. Exact for every pair of 32-bit positions and durations: the distance (below
// 2^32) is split by the duration so that no product exceeds 64 unsigned bits.
int32_t Along(int32_t from, int32_t to, uint32_t walked, uint32_t totalMs) {
  const bool forward = to >= from;
  const uint64_t distance = forward ? uint64_t(int64_t{to} - from) : uint64_t(int64_t{from} - to);
  const uint64_t covered =
      distance / totalMs * walked + distance % totalMs * walked / totalMs;
  const int64_t at = forward ? int64_t{from} + int64_t(covered) : int64_t{from} - int64_t(covered);
  return static_cast<int32_t>(at);
}

}  // namespace

CBeing::CBeing(uint64_t uid, uint32_t classId, IThingRegistry* registry, ClockFn clock,
               EndFn onEnd)
    : m_Uid(uid), m_ClassId(classId), m_Registry(registry), m_Clock(clock), m_OnEnd(onEnd) {}

void CBeing::Release() {
  if (m_Registry != nullptr) m_Registry->Remove(this);
  if (m_OnEnd != nullptr) m_OnEnd(this);
  delete this;
}

// Context data: x, y, direction, map id (16 bytes), then the name (at most 16 bytes, NUL
// padded). A shorter context changes only what it holds whole.
void CBeing::Apply(const void* data, uint32_t length) {
  if (data == nullptr || length < kContextPositionSize) return;
  m_FromX = m_ToX = ReadI32(data, 0);
  m_FromY = m_ToY = ReadI32(data, 4);
  m_WalkMs = 0;
  m_Direction = ReadI32(data, 8) & 7;
  m_MapId = ReadI32(data, 12);
  const uint32_t nameBytes = length - kContextPositionSize;
  if (nameBytes == 0) return;
  const uint32_t kept = nameBytes < kThingNameSize ? nameBytes : kThingNameSize;
  std::memcpy(m_Name, static_cast<const uint8_t*>(data) + kContextPositionSize, kept);
  m_Name[kept] = '\0';
}

void CBeing::HandleAction(uint32_t action, const void* data, uint32_t length) {
  if (action == kActionWalk && data != nullptr && length >= 16) {
    m_Direction = ReadI32(data, 8) & 7;
    uint32_t duration;
    std::memcpy(&duration, static_cast<const uint8_t*>(data) + 12, sizeof duration);
    Walk(ReadI32(data, 0), ReadI32(data, 4), duration);
  } else if (action == kActionTurn && data != nullptr && length >= 4) {
    m_Direction = ReadI32(data, 0) & 7;
  } else {
    ++m_IgnoredActions;
  }
}

void CBeing::Walk(int32_t x, int32_t y, uint32_t durationMs) {
  int32_t nowX = 0;
  int32_t nowY = 0;
  GetPosition(&nowX, &nowY);
  m_FromX = nowX;
  m_FromY = nowY;
  m_ToX = x;
  m_ToY = y;
  m_WalkStart = m_Clock();
  m_WalkMs = durationMs;
}

void CBeing::GetPosition(int32_t* x, int32_t* y) {
  const uint32_t walked = m_Clock() - m_WalkStart;
  int32_t px = m_ToX;
  int32_t py = m_ToY;
  if (walked < m_WalkMs) {
    px = Along(m_FromX, m_ToX, walked, m_WalkMs);
    py = Along(m_FromY, m_ToY, walked, m_WalkMs);
  }
  if (x != nullptr) *x = px;
  if (y != nullptr) *y = py;
}
