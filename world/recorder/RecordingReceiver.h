// A receiver as the world registers it with the input module: records each message, then hands
// it unchanged to the receiver itself, whose answer it returns. Receiver is the receiver's own
// (final) class, so that it is called directly, or IDataReceiver for any receiver. Portable.
#pragma once

#include <cstdint>

#include "sdk/IDataReceiver.h"
#include "world/recorder/SessionRecorder.h"

template <class Receiver>
class CRecordingReceiverOf final : public IDataReceiver {
 public:
  // receiver and recorder are not owned and outlive this object.
  CRecordingReceiverOf(Receiver& receiver, uint16_t messageClass, uint16_t messageKind,
                       CSessionRecorder& recorder)
      : m_Receiver(receiver), m_Class(messageClass), m_Kind(messageKind), m_Recorder(recorder) {}

  // Records the message, then returns what the receiver answers to it.
  int32_t OnReceived(const void* buffer, uint32_t length) override {
    m_Recorder.Record(m_Class, m_Kind, buffer, length);
    return m_Receiver.OnReceived(buffer, length);
  }

 private:
  Receiver& m_Receiver;
  uint16_t m_Class;
  uint16_t m_Kind;
  CSessionRecorder& m_Recorder;
};

using CRecordingReceiver = CRecordingReceiverOf<IDataReceiver>;
