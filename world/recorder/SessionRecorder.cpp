#include "world/recorder/SessionRecorder.h"

#include "diag/TraceHelper.h"
#include "world/WorldServices.h"
#include "world/recorder/SessionSink.h"

CSessionRecorder::CSessionRecorder(IWorldServices& services)
    : m_Services(services) {}

void CSessionRecorder::Start(size_t flightBytes, ISessionSink* sink) {
  m_Flight.Allocate(flightBytes);
  m_Sink = sink;
  m_LastTick = m_Services.TickCount();
}

void CSessionRecorder::Record(uint16_t messageClass, uint16_t messageKind, const void* buffer,
                              uint32_t length) {
  if (buffer == nullptr) length = 0;
  if (length > kRecordMaxBody) return;
  const uint32_t now = m_Services.TickCount();
  uint8_t head[kRecordFrameHeadSize];
  EncodeFrameHead(messageClass, messageKind, now - m_LastTick, length, head);
  m_LastTick = now;
  m_Flight.Append(head, buffer, length);
  if (m_Sink != nullptr && !m_Sink->Write(head, buffer, length)) {
    LogMessage(m_Services.Trace(), "Session recording stopped: %s cannot be written",
               m_Sink->Name());
    m_Sink = nullptr;
  }
}
