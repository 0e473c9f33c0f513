// Test support (portable): a trace service that records every Write, to attach to an
// ITraceHelper and check the exact lines and their colour and flags.
#pragma once

#include <string>
#include <vector>

#include "sdk/ILogbook.h"

namespace testsupport {

struct TraceWrite {
  std::string text;
  uint32_t colour;
  int kind, level, lineFlag, secondFlag;
};

class RecordingLogbook final : public ILogbook {
 public:
  void SetLevel(int level) override { level_ = level; }
  int GetLevel() override { return level_; }
  void Write(const char* text, uint32_t colour, int kind, int level, int lineFlag,
             int secondFlag) override {
    writes.push_back({text != nullptr ? text : "", colour, kind, level, lineFlag, secondFlag});
  }
  void Flush() override {}
  void Release() override { ++releases; }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const TraceWrite& w : writes) texts.push_back(w.text);
    return texts;
  }

  std::vector<TraceWrite> writes;
  int releases = 0;

 private:
  int level_ = 2;
};

}  // namespace testsupport
