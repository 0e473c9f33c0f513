// A trace service that keeps every line it is given, with its colour and flags, for the data
// checker, the tests and the benchmarks. Owned by its creator.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/ILogbook.h"

// One Write call as the service received it.
struct TraceWrite {
  std::string text;
  uint32_t colour;
  int kind, level, lineFlag, secondFlag;
};

class CRecordingLogbook final : public ILogbook {
 public:
  void SetLevel(int level) override { m_Level = level; }
  int GetLevel() override { return m_Level; }
  // Keeps a copy of text (empty for null), one entry per call.
  void Write(const char* text, uint32_t colour, int kind, int level, int lineFlag,
             int secondFlag) override {
    const std::string copy = text != nullptr ? text : "";
    m_Writes.push_back({copy, colour, kind, level, lineFlag, secondFlag});
    m_Lines.push_back(copy);
  }
  void Flush() override {}
  // Counted; the object stays (its creator ends it).
  void Release() override { ++m_Releases; }

  // The texts written so far, in order.
  const std::vector<std::string>& Lines() const { return m_Lines; }
  // The whole calls, in order.
  const std::vector<TraceWrite>& Writes() const { return m_Writes; }
  int Releases() const { return m_Releases; }
  void Clear() {
    m_Writes.clear();
    m_Lines.clear();
  }

 private:
  int m_Level = 2;
  int m_Releases = 0;
  std::vector<TraceWrite> m_Writes;
  std::vector<std::string> m_Lines;
};
