// A trace service that keeps the lines it is given: what a table trying a changed file wrote.
#pragma once

#include <string>
#include <vector>

#include "sdk/ILogbook.h"

class CLineCollector final : public ILogbook {
 public:
  void SetLevel(int level) override { m_level = level; }
  int GetLevel() override { return m_level; }
  // Keeps a copy of text (empty for null).
  void Write(const char* text, uint32_t, int, int, int, int) override {
    m_lines.push_back(text != nullptr ? text : "");
  }
  void Flush() override {}
  // Owned by its creator; nothing to do.
  void Release() override {}

  const std::vector<std::string>& Lines() const { return m_lines; }

 private:
  int m_level = 11;
  std::vector<std::string> m_lines;
};
