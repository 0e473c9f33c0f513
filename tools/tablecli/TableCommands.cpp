#include <cstdint>
#include <cstdio>

#include "tablekeep/TableLimits.h"
#include "tablekeep/Unscramble.h"
#include "tools/tablecli/Commands.h"
#include "tools/tablecli/Cp936.h"
#include "tools/tablecli/FileBytes.h"

namespace tablecli {

namespace {

// Gives every line a CR LF end (the last line included, so that the CSE keeps it as the CSV
// does) and refuses what a CSE cannot hold: NUL bytes and lines over 8190 bytes.
bool NormaliseLines(const std::string& text, std::string* out, std::string* error) {
  out->clear();
  size_t lineStart = 0;
  int lineNumber = 1;
  while (lineStart < text.size()) {
    size_t end = text.find('\n', lineStart);
    const bool hasEnd = end != std::string::npos;
    if (!hasEnd) end = text.size();
    size_t contentEnd = end;
    if (contentEnd > lineStart && text[contentEnd - 1] == '\r') --contentEnd;
    const std::string content = text.substr(lineStart, contentEnd - lineStart);
    if (content.find('\0') != std::string::npos || content.find('\r') != std::string::npos) {
      *error = "line " + std::to_string(lineNumber) + ": NUL or lone CR";
      return false;
    }
    if (content.size() > static_cast<size_t>(tablekeep::kLineBufferSize - 2)) {
      *error = "line " + std::to_string(lineNumber) + ": longer than 8190 bytes";
      return false;
    }
    *out += content;
    *out += "\r\n";
    lineStart = end + 1;
    ++lineNumber;
  }
  return true;
}

int Fail(const std::string& file, const std::string& message) {
  std::fprintf(stderr, "tablecli: %s: %s\n", file.c_str(), message.c_str());
  return 1;
}

void Transform(std::string* bytes) {
  tablekeep::ScrambleText(reinterpret_cast<uint8_t*>(&(*bytes)[0]),
                          static_cast<uint32_t>(bytes->size()));
}

}  // namespace

int Scramble(const Options& options) {
  const std::string& in = options.files[0];
  std::string text;
  std::string error;
  if (!ReadFileBytes(in, &text)) return Fail(in, "cannot read");
  if (text.empty()) return Fail(in, "empty: a table needs its header line");
  if (options.fromUtf8) {
    std::string converted;
    if (!Utf8ToCp936(text, &converted, &error)) return Fail(in, error);
    text.swap(converted);
  }
  if (!options.raw) {
    std::string lines;
    if (!NormaliseLines(text, &lines, &error)) return Fail(in, error);
    text.swap(lines);
  }
  Transform(&text);
  if (!WriteFileBytes(options.files[1], text)) return Fail(options.files[1], "cannot write");
  return 0;
}

int Unscramble(const Options& options) {
  const std::string& in = options.files[0];
  std::string bytes;
  if (!ReadFileBytes(in, &bytes)) return Fail(in, "cannot read");
  if (bytes.empty()) return Fail(in, "empty");
  Transform(&bytes);
  if (!WriteFileBytes(options.files[1], bytes)) return Fail(options.files[1], "cannot write");
  return 0;
}

}  // namespace tablecli
