// A receiver as the world registers it with the input module: records each message, then hands
// it unchanged to the receiver itself, whose answer it returns. Portable.
#pragma once

#include <cstdint>

#include "sdk/IDataReceiver.h"

class CSessionRecorder;

class CRecordingReceiver final : public IDataReceiver {
 public:
  // receiver and recorder are not owned and outlive this object.
  CRecordingReceiver(IDataReceiver& receiver, uint16_t messageClass, uint16_t messageKind,
                     CSessionRecorder& recorder)
      : m_Receiver(receiver), m_Class(messageClass), m_Kind(messageKind), m_Recorder(recorder) {}

  int32_t OnReceived(const void* buffer, uint32_t length) override;

 private:
  IDataReceiver& m_Receiver;
  uint16_t m_Class;
  uint16_t m_Kind;
  CSessionRecorder& m_Recorder;
};
