/*
 * Cycles through a fixed table of entry times on the caller's clock; Current must come before
 * Advance, because its first call sets the start time that Advance measures from.
 */
#include "app/InfoLine.h"

uint32_t CInfoLine::DisplayTime(int32_t entry) {
  static constexpr uint32_t kTimes[kInfoEntryCount] = {2000, 3000, 2000, 3000, 6000};
  return entry >= 0 && entry < kInfoEntryCount ? kTimes[entry] : 0;
}

const char* CInfoLine::Choose(const char* entryText, const char* title, const char* version) {
  if (entryText != nullptr && entryText[0] != '\0') return entryText;
  if (title != nullptr && title[0] != '\0') return title;
  return version;
}

int32_t CInfoLine::Current(uint32_t now) {
  if (!m_Started) {
    m_Started = true;
    m_EntryStart = now;
  }
  return m_Entry;
}

void CInfoLine::Advance(uint32_t now) {
  // Unsigned subtraction stays right across a wrap of the clock. Entry 0 still shows at 2000 ms
  // and gives way at 2001.
  if (now - m_EntryStart <= DisplayTime(m_Entry)) return;
  m_Entry = (m_Entry + 1) % kInfoEntryCount;
  m_EntryStart = now;
}
