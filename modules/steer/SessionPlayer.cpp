/*
 * Replays recorded frames against a clock that the caller supplies. Play reads one frame ahead,
 * holds it until it is due, then looks up the receiver for its class and kind and passes on the
 * body. A frame without a receiver is dropped, so receivers must be registered before their frames
 * come due. The end of the file, an invalid file or Stop finishes the playing for good.
 */
#include "modules/steer/SessionPlayer.h"

#include <utility>

#include "sdk/IDataReceiver.h"

// The reader is built on the buffer held by m_File, so m_File must stay declared before m_Reader.
CSessionPlayer::CSessionPlayer(std::vector<uint8_t> file, ReportFn report)
    : m_File(std::move(file)), m_Reader(m_File.data(), m_File.size()), m_Report(report) {
  m_Finished = !m_Reader.Valid();
}

void CSessionPlayer::Register(IDataReceiver* receiver, uint32_t messageClass,
                              uint32_t messageKind) {
  for (Registration& known : m_Receivers) {
    if (known.messageClass == messageClass && known.messageKind == messageKind) {
      known.receiver = receiver;
      return;
    }
  }
  m_Receivers.push_back(Registration{receiver, messageClass, messageKind});
}

IDataReceiver* CSessionPlayer::ReceiverOf(uint32_t messageClass, uint32_t messageKind) const {
  for (const Registration& known : m_Receivers)
    if (known.messageClass == messageClass && known.messageKind == messageKind)
      return known.receiver;
  return nullptr;
}

// Reads up to the next well-formed frame; false at the end of the file.
bool CSessionPlayer::ReadAhead() {
  for (;;) {
    // Taken before Next moves on, so that reports give the frame's start.
    const size_t offset = m_Reader.Offset();
    const char* reason = nullptr;
    switch (m_Reader.Next(&m_Pending, &reason)) {
      case CSessionReader::Step::kFrame:
        // Delays add up: 100, 50 and 0 make frames due at 100, 150 and 150. Malformed frames add
        // nothing.
        m_DueMs += m_Pending.delayMs;
        m_PendingOffset = static_cast<uint32_t>(offset);
        return true;
      case CSessionReader::Step::kMalformed:
        if (m_Report != nullptr) m_Report(reason, static_cast<uint32_t>(offset), 0, 0);
        // Leaves only the switch; the loop goes on to the next frame.
        break;
      case CSessionReader::Step::kEnd:
        return false;
    }
  }
}

uint32_t CSessionPlayer::Play(uint32_t elapsedMs) {
  uint32_t played = 0;
  while (!m_Finished) {
    if (!m_HasPending) {
      m_HasPending = ReadAhead();
      if (!m_HasPending) {
        m_Finished = true;
        break;
      }
    }
    // The frame stays pending, so the next Play does not add its delay a second time.
    if (m_DueMs > elapsedMs) break;
    m_HasPending = false;
    if (IDataReceiver* receiver = ReceiverOf(m_Pending.messageClass, m_Pending.messageKind)) {
      receiver->OnReceived(m_Pending.body, m_Pending.length);
      ++m_Dispatched;
      ++played;
    } else {
      ++m_Undelivered;
      if (m_Report != nullptr)
        m_Report("no receiver", m_PendingOffset, m_Pending.messageClass, m_Pending.messageKind);
    }
  }
  return played;
}
