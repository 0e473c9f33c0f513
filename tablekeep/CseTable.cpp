/*
 * Loads a table from text whose first line must split as a header before later lines are offered
 * as rows.
 */
#include "tablekeep/CseTable.h"

#include <utility>

#include "tablekeep/TableLimits.h"

namespace tablekeep {

void CCseTable::Release() { delete this; }

ITableObject* CCseTable::AsTableObject() { return this; }

bool CCseTable::LoadFile(const char* path) {
  CCseText text;
  if (!text.Open(path)) return false;
  return LoadText(text);
}

TextProgress CCseTable::Progress() const {
  TextProgress progress;
  progress.done = m_text.Position();
  progress.total = m_text.Length();
  return progress;
}

bool CCseTable::LoadText(CCseText& text) {
  // Must come first: Progress reads m_text, so position and length describe this text from the
  // header onward.
  m_text = std::move(text);
  LineSpan line;
  if (m_text.NextLine(kLineBufferSize, &line) != CCseText::LineResult::kLine ||
      !SplitHeader(line, Progress())) {
    return false;
  }
  for (;;) {
    const CCseText::LineResult result = m_text.NextLine(kLineBufferSize, &line);
    if (result == CCseText::LineResult::kEnd) break;
    // A result that is neither kLine nor kEnd adds nothing, and reading continues.
    if (result == CCseText::LineResult::kLine) AddRow(line, Progress());  // unbuilt rows are skipped
  }
  return true;
}

}  // namespace tablekeep
