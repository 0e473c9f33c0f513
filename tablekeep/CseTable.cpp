#include "tablekeep/CseTable.h"

#include <cstdlib>

#include "tablekeep/CseText.h"
#include "tablekeep/TableLimits.h"

namespace tablekeep {

void CCseTable::Release() { delete this; }

ITableObject* CCseTable::AsTableObject() { return this; }

bool CCseTable::LoadFile(const char* path) {
  CCseText text;
  if (!text.Open(path)) return false;
  return LoadText(text);
}

bool CCseTable::LoadText(CCseText& text) {
  char* line = static_cast<char*>(std::malloc(kLineBufferSize));
  if (line == nullptr) return false;
  bool ok = text.ReadLine(line, kLineBufferSize) == CCseText::LineResult::kLine && SplitHeader(line);
  while (ok) {
    const CCseText::LineResult result = text.ReadLine(line, kLineBufferSize);
    if (result == CCseText::LineResult::kEnd) break;
    if (result == CCseText::LineResult::kTooLong) continue;
    CTableRow* row = SplitRow(line);
    if (row == nullptr) continue;
    if (row->GetCount() == 0 || !KeepRow(row)) row->Release();
  }
  std::free(line);
  return ok;
}

}  // namespace tablekeep
