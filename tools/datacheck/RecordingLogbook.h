// A trace service that keeps every line it is given, for the data checker and the tests.
#pragma once

#include <string>
#include <vector>

#include "sdk/ILogbook.h"

class CRecordingLogbook : public ILogbook {
 public:
  void SetLevel(int level) override { m_level = level; }
  int GetLevel() override { return m_level; }
  // Keeps a copy of text, one entry per call.
  void Write(const char* text, uint32_t, int, int, int, int) override {
    m_lines.emplace_back(text != nullptr ? text : "");
  }
  void Flush() override {}
  // Owned by its creator; Release does nothing.
  void Release() override {}

  const std::vector<std::string>& Lines() const { return m_lines; }
  void Clear() { m_lines.clear(); }

 private:
  int m_level = 11;
  std::vector<std::string> m_lines;
};
