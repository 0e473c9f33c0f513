/*
 * Passes each message to the recorder before the receiver acts on it.
 */
#include "world/recorder/RecordingReceiver.h"

#include "world/recorder/SessionRecorder.h"

int32_t CRecordingReceiver::OnReceived(const void* buffer, uint32_t length) {
  m_Recorder.Record(m_Class, m_Kind, buffer, length);
  return m_Receiver.OnReceived(buffer, length);
}
