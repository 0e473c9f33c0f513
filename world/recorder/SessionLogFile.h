// The whole-session recording of a run: Log\session_MMDDhhmmss.zos (local time of the start;
// session_MMDDhhmmss_2.zos and on when a run started in the same second has the name), its
// header written when it is opened, then each frame written through to the system as it
// comes, so a killed run loses none that were recorded. A write cut short (a full disk) is
// taken back, so the file always ends after a whole frame. Win32.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

#include "world/recorder/SessionSink.h"

class CSessionLogFile final : public ISessionSink {
 public:
  CSessionLogFile() = default;
  ~CSessionLogFile();
  CSessionLogFile(const CSessionLogFile&) = delete;
  CSessionLogFile& operator=(const CSessionLogFile&) = delete;

  // Creates the file in folder with its header, named for the local time now; false when it
  // cannot be created or written. Name() names it either way.
  bool Open(const char* folder);
  // The same, named for the given start time.
  bool Open(const char* folder, const SYSTEMTIME& start);
  bool Write(const uint8_t (&head)[kRecordFrameHeadSize], const void* body,
             uint32_t length) override;
  const char* Name() const override { return m_Name; }

 private:
  // The most runs of one second that each get a file of their own.
  static constexpr unsigned kMaxNumber = 99;

  // Names the file of the start time with its number (1: no number).
  void Name(const char* folder, const SYSTEMTIME& start, unsigned number);
  // Writes size bytes after the last whole frame; a write cut short is cut off the file again.
  bool WriteOut(const void* bytes, uint32_t size);
  void Close();

  void* m_File = nullptr;  // the file's handle while it is open
  uint64_t m_Length = 0;   // the bytes of the header and the whole frames
  std::unique_ptr<uint8_t[]> m_Frame;  // one frame, head and body, written at once
  char m_Name[260] = {};
};
