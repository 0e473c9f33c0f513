// Records every message the world's receivers are given, as session frames: class, kind, the
// milliseconds since the message before (since Start for the first) and the body as delivered.
// Each frame goes to the flight ring (always on unless its size is 0) and, when a sink is
// given, to the whole-session file. Bodies longer than a frame can hold (65536 bytes) are not
// recorded. Portable; main thread.
#pragma once

#include <cstddef>
#include <cstdint>

#include "world/WorldServices.h"
#include "world/recorder/FlightRing.h"

class ISessionSink;

class CSessionRecorder {
 public:
  // services gives the clock and the trace.
  explicit CSessionRecorder(IWorldServices& services);

  // Starts recording: a flight ring of flightBytes (0: none) and the sink (may be null; not
  // owned, outlives the recorder). The clock of the first frame starts now.
  void Start(size_t flightBytes, ISessionSink* sink);
  // Records one message (buffer may be null: an empty body).
  void Record(uint16_t messageClass, uint16_t messageKind, const void* buffer, uint32_t length) {
    if (buffer == nullptr) length = 0;
    if (length > kRecordMaxBody) return;
    const uint32_t now = m_Services.TickCount();
    const uint32_t delayMs = now - m_LastTick;
    m_LastTick = now;
    m_Flight.Append(messageClass, messageKind, delayMs, buffer, length);
    if (m_Sink != nullptr) WriteToSink(messageClass, messageKind, delayMs, buffer, length);
  }

  CFlightRing& Flight() { return m_Flight; }
  const CFlightRing& Flight() const { return m_Flight; }
  bool Recording() const { return m_Sink != nullptr; }

 private:
  // Writes the frame to the sink; a sink that fails is traced and used no more.
  void WriteToSink(uint16_t messageClass, uint16_t messageKind, uint32_t delayMs,
                   const void* body, uint32_t length);

  IWorldServices& m_Services;
  CFlightRing m_Flight{0};
  ISessionSink* m_Sink = nullptr;
  uint32_t m_LastTick = 0;
};
