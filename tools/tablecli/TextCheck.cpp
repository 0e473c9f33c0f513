/*
 * Judges whether bytes can be table text and names the line of the first fault found. IsCseText
 * cuts the text at its CR LF pairs, has each line examined, and leaves the double-byte characters
 * to the code page conversion. IsPlainText applies looser line rules and accepts either encoding,
 * using the UTF-8 scan that is also offered on its own. Nothing here changes the text it is given.
 */
#include "tools/tablecli/TextCheck.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "tablekeep/TableLimits.h"
#include "tools/tablecli/Cp936.h"

namespace tablecli {

namespace {

std::string AtLine(int line, const char* what) {
  return "line " + std::to_string(line) + ": " + what;
}

// CR and LF count as control bytes too, so callers that allow them must except them. Tab passes.
bool IsControl(uint8_t byte) { return byte < 0x20 && byte != '\t'; }

// The first fault of the line ending at end (its CR LF excluded), or "".
std::string LineEndFault(const std::string& text, size_t start, size_t crAt, int line) {
  // Needs crAt >= start. Length is tested first, so an overlong line that also holds a NUL is
  // reported as too long.
  if (crAt - start > static_cast<size_t>(tablekeep::kLineBufferSize - 2))
    return AtLine(line, "longer than 8190 bytes");
  for (size_t i = start; i < crAt; ++i) {
    const uint8_t byte = static_cast<uint8_t>(text[i]);
    if (byte == 0) return AtLine(line, "a NUL byte");
    // The range stops at the first CR after start, so an LF met inside it has no CR before it.
    if (byte == '\n') return AtLine(line, "an LF without its CR");
    if (IsControl(byte)) {
      char what[32];
      std::snprintf(what, sizeof what, "control byte 0x%02X", byte);
      return AtLine(line, what);
    }
  }
  return "";
}

// Length of the UTF-8 sequence starting at text[i] (2..4), or 0 when none is valid there.
size_t Utf8SequenceAt(const std::string& text, size_t i) {
  const uint8_t lead = static_cast<uint8_t>(text[i]);
  size_t length = 0;
  uint32_t low = 0;
  // C0 and C1 could only start overlong forms, and leads above F4 would pass 0x10FFFF, so none of
  // them is accepted.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, low = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, low = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, low = 0x10000;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  // The mask keeps the payload bits of the lead: 0x1F for length 2, 0x0F for 3 and 0x07 for 4.
  uint32_t code = lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    const uint8_t next = static_cast<uint8_t>(text[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // low refuses overlong forms: E0 80 80 decodes to 0, below the 0x800 that three bytes must
  // reach.
  return code >= low && code <= 0x10FFFF && !surrogate ? length : 0;
}

}  // namespace

int LineAt(const std::string& text, size_t offset) {
  offset = std::min(offset, text.size());
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

bool IsCseText(const std::string& text, std::string* reason) {
  size_t start = 0;
  int line = 1;
  while (start < text.size()) {
    const size_t crAt = text.find('\r', start);
    if (crAt == std::string::npos || crAt + 1 >= text.size() || text[crAt + 1] != '\n') {
      // A fault inside the line comes before its bad ending, so it is reported first; only a line
      // without one gets the message about its end.
      const size_t end = crAt == std::string::npos ? text.size() : crAt;
      *reason = LineEndFault(text, start, end, line);
      if (reason->empty())
        *reason = AtLine(line, crAt == std::string::npos ? "no CR LF at its end" : "a CR without its LF");
      return false;
    }
    *reason = LineEndFault(text, start, crAt, line);
    if (!reason->empty()) return false;
    start = crAt + 2;
    ++line;
  }
  std::string converted;
  // Only the success of the conversion matters; the converted text is dropped.
  return Cp936ToUtf8(text, &converted, reason);
}

bool IsPlainText(const std::string& text) {
  // Text without a single LF is not taken for a table, even when it is readable.
  if (text.find('\n') == std::string::npos) return false;
  for (char c : text) {
    const uint8_t byte = static_cast<uint8_t>(c);
    if (IsControl(byte) && byte != '\r' && byte != '\n') return false;
  }
  int line = 0;
  std::string converted;
  std::string ignored;
  return HoldsUtf8Text(text, &line) || Cp936ToUtf8(text, &converted, &ignored);
}

bool HoldsUtf8Text(const std::string& text, int* line) {
  size_t first = std::string::npos;
  for (size_t i = 0; i < text.size();) {
    if (static_cast<uint8_t>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    const size_t length = Utf8SequenceAt(text, i);
    if (length == 0) return false;
    if (first == std::string::npos) first = i;
    i += length;
  }
  // Pure ASCII gives false, as it reads the same in both encodings, and line is then left unset.
  if (first == std::string::npos) return false;
  *line = LineAt(text, first);
  return true;
}

}  // namespace tablecli
