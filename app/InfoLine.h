// The rotating info line in the top-left corner of the game picture: version, title, clock,
// ping and play-time notice, each shown for its own time. An empty entry shows the title text
// instead (the version text when the title is empty too).
#pragma once

#include <cstdint>

enum InfoEntry : int32_t {
  kInfoVersion = 0,
  kInfoTitle = 1,
  kInfoClock = 2,
  kInfoPing = 3,
  kInfoNotice = 4,
  kInfoEntryCount = 5,
};

class CInfoLine {
 public:
  // Display time of entry in ms.
  static uint32_t DisplayTime(int32_t entry);
  // The text to draw for the current entry's text, with the title and version fall-backs; null
  // when all are null.
  static const char* Choose(const char* entryText, const char* title, const char* version);

  // Called once per drawn info line with the axis time: the entry to show now (the first call
  // starts entry 0).
  int32_t Current(uint32_t now);
  // Called after drawing: moves to the next entry once the current one's time is up.
  void Advance(uint32_t now);

 private:
  bool m_Started = false;
  int32_t m_Entry = kInfoVersion;
  uint32_t m_EntryStart = 0;
};
