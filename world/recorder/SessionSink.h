// Where the recorder writes the whole session as it goes (the program's is the file in the Log
// folder, world/recorder/SessionLogFile.h). Portable.
#pragma once

#include <cstdint>

#include "world/recorder/SessionFrameHead.h"

class ISessionSink {
 public:
  // One frame: its encoded head and length bytes of body (read during the call). False when
  // the frame could not be written; the recorder then stops using the sink.
  virtual bool Write(const uint8_t (&head)[kRecordFrameHeadSize], const void* body,
                     uint32_t length) = 0;
  // The file's name for the trace (the sink's own text).
  virtual const char* Name() const = 0;

 protected:
  ~ISessionSink() = default;
};
