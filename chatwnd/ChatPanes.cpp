/*
 * Turns a pane rectangle into comma-separated text and back, storing each number as it parses so
 * that values already in the rectangle serve as defaults.
 */
#include "chatwnd/ChatPanes.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

void ParsePaneRect(const char* text, RECT* rect) {
  LONG* fields[] = {&rect->left, &rect->top, &rect->right, &rect->bottom};
  const char* cursor = text;
  for (size_t index = 0; index < 4; ++index) {
    if (index > 0) {
      if (*cursor != ',') return;
      ++cursor;
    }
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(cursor, &end, 10);
    // An empty field ends the read: "16,,267" sets left to 16 and nothing else.
    if (end == cursor || errno == ERANGE) return;
    *fields[index] = value;
    cursor = end;
  }
}

void FormatPaneRect(const RECT& rect, char* out, size_t size) {
  std::snprintf(out, size, "%ld,%ld,%ld,%ld", rect.left, rect.top, rect.right, rect.bottom);
}
