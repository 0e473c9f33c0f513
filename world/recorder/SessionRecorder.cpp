/*
 * Sets up a recording and encodes frames for the sink, which Record feeds only while m_Sink is
 * set.
 */
#include "world/recorder/SessionRecorder.h"

#include "diag/TraceHelper.h"
#include "world/recorder/SessionSink.h"

CSessionRecorder::CSessionRecorder(IWorldServices& services)
    : m_Services(services) {}

void CSessionRecorder::Start(size_t flightBytes, ISessionSink* sink) {
  m_Flight.Allocate(flightBytes);
  m_Sink = sink;
  // Record's unsigned subtraction survives a clock wrap: 0xFFFFFFF0 to 0x10 gives 32 ms.
  m_LastTick = m_Services.TickCount();
}

void CSessionRecorder::WriteToSink(uint16_t messageClass, uint16_t messageKind,
                                    uint32_t delayMs, const void* body, uint32_t length) {
  uint8_t head[kRecordFrameHeadSize];
  EncodeFrameHead(messageClass, messageKind, delayMs, length, head);
  if (m_Sink->Write(head, body, length)) return;
  LogMessage(m_Services.Trace(), "Session recording stopped: %s cannot be written",
             m_Sink->Name());
  // Cleared after Name() is used; Record then feeds the flight ring alone.
  m_Sink = nullptr;
}
