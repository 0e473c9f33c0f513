/*
 * Turns table text into scrambled CSE bytes and back, and supplies the encoding and unscrambling
 * checks that other commands share. Scramble settles the encoding, then the line ends, and
 * transforms last; Unscramble transforms first, then checks and converts the result. The raw
 * option leaves out line normalising in one direction and the plausibility check in the other. The
 * output file is written as the last step, so a refused input writes nothing.
 */
#include <cstdint>
#include <cstdio>

#include "tablekeep/TableLimits.h"
#include "tablekeep/Unscramble.h"
#include "tools/tablecli/Commands.h"
#include "tools/tablecli/Cp936.h"
#include "tools/tablecli/FileBytes.h"
#include "tools/tablecli/TextCheck.h"

namespace tablecli {

namespace {

// Gives every line a CR LF end (the last line included, so that the CSE keeps it as the CSV
// does) and refuses what a CSE cannot hold: NUL bytes and lines over 8190 bytes.
bool NormaliseLines(const std::string& text, std::string* out, std::string* error) {
  // Works line by line: "a\nb" becomes "a\r\nb\r\n". A final LF does not start another, empty
  // line.
  out->clear();
  size_t lineStart = 0;
  int lineNumber = 1;
  while (lineStart < text.size()) {
    size_t end = text.find('\n', lineStart);
    const bool hasEnd = end != std::string::npos;
    if (!hasEnd) end = text.size();
    size_t contentEnd = end;
    // Takes off one CR only, so "a\r\r\n" leaves "a\r" as content and is refused below.
    if (contentEnd > lineStart && text[contentEnd - 1] == '\r') --contentEnd;
    const std::string content = text.substr(lineStart, contentEnd - lineStart);
    if (content.find('\0') != std::string::npos || content.find('\r') != std::string::npos) {
      *error = "line " + std::to_string(lineNumber) + ": NUL or lone CR";
      return false;
    }
    // The limit counts the content alone, without the CR LF added afterwards.
    if (content.size() > static_cast<size_t>(tablekeep::kLineBufferSize - 2)) {
      *error = "line " + std::to_string(lineNumber) + ": longer than 8190 bytes";
      return false;
    }
    *out += content;
    *out += "\r\n";
    // After a last line without LF this lands one past the size, which ends the loop too.
    lineStart = end + 1;
    ++lineNumber;
  }
  return true;
}

int Fail(const std::string& file, const std::string& message) {
  std::fprintf(stderr, "tablecli: %s: %s\n", file.c_str(), message.c_str());
  return 1;
}

// One call serves both directions, in place. It must get the whole text at its full length: a file
// cut short unscrambles with the wrong key.
void Transform(std::string* bytes) {
  tablekeep::ScrambleText(reinterpret_cast<uint8_t*>(&(*bytes)[0]),
                          static_cast<uint32_t>(bytes->size()));
}

}  // namespace

bool ToGameText(const Options& options, std::string* text, std::string* error) {
  if (options.fromUtf8) {
    std::string converted;
    // Converts into a separate string, so text keeps its old bytes when the conversion fails.
    if (!Utf8ToCp936(*text, &converted, error)) return false;
    text->swap(converted);
    return true;
  }
  int line = 0;
  // The check can be switched off because some bytes are valid both ways: C4 A3 is one character
  // in code page 936 and also a well-formed UTF-8 pair.
  if (!options.cp936 && HoldsUtf8Text(*text, &line)) {
    *error = "line " + std::to_string(line) +
             " is UTF-8 text, which the game would show wrongly (it reads code page 936): add "
             "--from-utf8, or --cp936 if these bytes are code page 936 already";
    return false;
  }
  return true;
}

bool UnscrambleChecked(const std::string& bytes, std::string* text, std::string* error) {
  *text = bytes;
  // text receives the unscrambled bytes even when the answer is false, so callers must go by the
  // result.
  Transform(text);
  std::string reason;
  if (IsCseText(*text, &reason)) return true;
  // Looks at the bytes as they came, before the transform, to tell a renamed CSV from a damaged
  // CSE.
  if (IsPlainText(bytes)) {
    *error = "holds plain text, not a scrambled table: name it .csv, or make the CSE with "
             "tablecli scramble";
  } else {
    *error = "does not unscramble to table text (" + reason + "): cut short, or not a CSE file";
  }
  return false;
}

int Scramble(const Options& options) {
  const std::string& in = options.files[0];
  std::string text;
  std::string error;
  if (!ReadFileBytes(in, &text)) return Fail(in, "cannot read");
  if (text.empty()) return Fail(in, "empty: a table needs its header line");
  if (!ToGameText(options, &text, &error)) return Fail(in, error);
  if (!options.raw) {
    std::string lines;
    // Runs after the conversion, so the length limit applies to code page 936 bytes; a Chinese
    // character takes two there but usually three in UTF-8.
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
  std::string text;
  std::string error;
  if (!ReadFileBytes(in, &bytes)) return Fail(in, "cannot read");
  if (bytes.empty()) return Fail(in, "empty");
  // Raw mode writes whatever the transform gives, with no check of its lines or characters.
  if (options.raw) {
    text = bytes;
    Transform(&text);
  } else if (!UnscrambleChecked(bytes, &text, &error)) {
    return Fail(in, error);
  }
  if (options.toUtf8) {
    std::string converted;
    if (!Cp936ToUtf8(text, &converted, &error)) return Fail(in, error);
    text.swap(converted);
  }
  if (!WriteFileBytes(options.files[1], text)) return Fail(options.files[1], "cannot write");
  return 0;
}

}  // namespace tablecli
