// Plays a session file: hands each frame's body to the receiver registered for its (class,
// kind) once the frame's delay has passed. Malformed frames are counted and reported through
// the report callback, never dispatched. Portable.
#pragma once

#include <cstdint>
#include <vector>

#include "modules/steer/SessionReader.h"

class IDataReceiver;

class CSessionPlayer {
 public:
  // what happened, the frame's offset in the file, and its class and kind (0, 0 for a
  // malformed frame).
  using ReportFn = void (*)(const char* what, uint32_t offset, uint32_t messageClass,
                            uint32_t messageKind);

  // Takes the whole file; report (may be null) hears every malformed frame and every frame
  // that no receiver takes.
  CSessionPlayer(std::vector<uint8_t> file, ReportFn report);

  bool Valid() const { return m_Reader.Valid(); }
  // Receiver (not owned) of every frame of (class, kind); a later registration of the same
  // pair replaces the earlier one.
  void Register(IDataReceiver* receiver, uint32_t messageClass, uint32_t messageKind);
  // Delivers every frame due at elapsedMs since the session started. Returns how many
  // frames were dispatched.
  uint32_t Play(uint32_t elapsedMs);
  // Ends the playing, also in the middle of a Play: no further frame is dispatched.
  void Stop() { m_Finished = true; }
  bool Finished() const { return m_Finished; }

  uint32_t Dispatched() const { return m_Dispatched; }
  uint32_t Undelivered() const { return m_Undelivered; }
  uint32_t Malformed() const { return m_Reader.MalformedCount(); }

 private:
  struct Registration {
    IDataReceiver* receiver;
    uint32_t messageClass;
    uint32_t messageKind;
  };
  IDataReceiver* ReceiverOf(uint32_t messageClass, uint32_t messageKind) const;
  bool ReadAhead();

  std::vector<uint8_t> m_File;
  CSessionReader m_Reader;
  ReportFn m_Report;
  std::vector<Registration> m_Receivers;
  SessionFrame m_Pending{};
  uint32_t m_PendingOffset = 0;  // where the pending frame starts in the file
  bool m_HasPending = false;
  bool m_Finished = false;
  uint64_t m_DueMs = 0;
  uint32_t m_Dispatched = 0;
  uint32_t m_Undelivered = 0;
};
