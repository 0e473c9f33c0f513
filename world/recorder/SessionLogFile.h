// The whole-session recording of a run: Log\session_MMDDhhmmss.zos (local time of the start),
// its header written when it is opened, then each frame written through to the system as it
// comes, so a killed run loses none that were recorded. Win32.
#pragma once

#include <cstdint>
#include <memory>

#include "world/recorder/SessionSink.h"

class CSessionLogFile final : public ISessionSink {
 public:
  CSessionLogFile() = default;
  ~CSessionLogFile();
  CSessionLogFile(const CSessionLogFile&) = delete;
  CSessionLogFile& operator=(const CSessionLogFile&) = delete;

  // Creates the file in folder with its header; false when it cannot be created or written.
  // Name() names it either way.
  bool Open(const char* folder);
  bool Write(const uint8_t (&head)[kRecordFrameHeadSize], const void* body,
             uint32_t length) override;
  const char* Name() const override { return m_Name; }

 private:
  bool WriteOut(const void* bytes, uint32_t size);
  void Close();

  void* m_File = nullptr;  // the file's handle while it is open
  std::unique_ptr<uint8_t[]> m_Frame;  // one frame, head and body, written at once
  char m_Name[260] = {};
};
