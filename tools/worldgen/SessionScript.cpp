/*
 * Compiles the text form of a session into the file's bytes. ReadSessionSource takes the text line
 * by line, cuts comments and hands what is left to ReadFrame, which reads the three head numbers
 * and lets Field append one field after another to the frame's body. A finished frame goes to the
 * one CSessionWriter that all lines share, so the order of lines is the order of frames. Each
 * helper returns false with a short reason; ReadFrame puts the column before a field's reason and
 * ReadSessionSource the line number. The first bad line ends the work and leaves the caller's file
 * untouched.
 */
#include "tools/worldgen/SessionScript.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "modules/steer/SessionReader.h"
#include "modules/steer/SessionWriter.h"
#include "tools/worldgen/Cp936Text.h"

namespace worldgen {

namespace {

// Low byte first, whatever the machine's own order: u16:0x1234 appends 34 12. Higher bytes are
// dropped, so a negative i32 keeps its two's complement form: -2 widens to 64 bits and its low
// four bytes are FE FF FF FF.
void Put(std::vector<uint8_t>& body, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) body.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Decimal, or hexadecimal after 0x (a leading zero is no octal prefix).
bool Number(const std::string& text, long long* value) {
  // Skips a sign, so that -0x10 is seen as hexadecimal too. The base is chosen here and not left
  // to strtoll's base 0, which would read 010 as eight; here it is ten.
  const size_t digits = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  const bool hex = text.size() > digits + 1 && text[digits] == '0' &&
                   (text[digits + 1] == 'x' || text[digits + 1] == 'X');
  char* end = nullptr;
  errno = 0;
  *value = std::strtoll(text.c_str(), &end, hex ? 16 : 10);
  // The whole text must be used up: 12ab stops at the a and is refused. Empty text needs its own
  // test, as its end is also a NUL, and errno tells a value too large for 64 bits from the largest
  // value itself.
  return !text.empty() && *end == '\0' && errno == 0;
}

// A number of the field type's range; false with *why.
bool NumberIn(const std::string& type, const std::string& text, long long low, long long high,
              long long* value, std::string* why) {
  if (!Number(text, value)) {
    *why = type + ":" + text + " is not a number";
    return false;
  }
  // Both bounds are inclusive. The value has already been stored when the range test fails, so
  // callers use it only after true.
  if (*value < low || *value > high) {
    *why = type + ":" + text + " is out of range (" + std::to_string(low) + " to " +
           std::to_string(high) + ")";
    return false;
  }
  return true;
}

// The length of the CP936 text's first bytes that end on a character boundary, at most limit.
size_t WholeCharacters(const std::string& bytes, size_t limit) {
  size_t at = 0;
  while (at < bytes.size()) {
    const auto lead = static_cast<uint8_t>(bytes[at]);
    // A lead byte with another byte after it counts as one two-byte character; a lead byte at the
    // very end counts as one. Two double-byte characters with limit 3 give 2, since the second
    // would end at 4.
    const size_t width = lead >= 0x81 && lead <= 0xFE && at + 1 < bytes.size() ? 2 : 1;
    if (at + width > limit) break;
    at += width;
  }
  return at;
}

// The quoted text starting at text[at] ('"'); at moves past the closing quote.
bool Quoted(const std::string& text, size_t* at, std::string* out) {
  if (*at >= text.size() || text[*at] != '"') return false;
  // The next quote ends the text whatever stands before it: there is no escape, so a text cannot
  // hold a double quote.
  const size_t end = text.find('"', *at + 1);
  if (end == std::string::npos) return false;
  *out = text.substr(*at + 1, end - *at - 1);
  *at = end + 1;
  return true;
}

constexpr long long kU32Max = 0xFFFFFFFFll;

// One field at fields[*at] appended to body; false with *why.
bool Field(const std::string& fields, size_t* at, std::vector<uint8_t>& body, std::string* why) {
  // The type is everything up to the next colon, so a word without a colon is taken together with
  // what follows: "u8 5 u16:1" is refused as the unknown type "u8 5 u16".
  const size_t colon = fields.find(':', *at);
  if (colon == std::string::npos) {
    *why = "a field is TYPE:VALUE";
    return false;
  }
  const std::string type = fields.substr(*at, colon - *at);
  *at = colon + 1;
  if (type == "text" || type == "textz") {
    // Stays -1 for text, which has no fixed size; textz sets it to at least 1, room for the NUL.
    // The tests for size > 0 below tell the two apart.
    long long size = -1;
    if (type == "textz") {
      const size_t sizeEnd = fields.find(':', *at);
      if (sizeEnd == std::string::npos) {
        *why = "textz:N:\"...\"";
        return false;
      }
      if (!NumberIn(type, fields.substr(*at, sizeEnd - *at), 1, kSessionMaxBody, &size, why))
        return false;
      *at = sizeEnd + 1;
    }
    std::string utf8, bytes;
    if (!Quoted(fields, at, &utf8)) {
      *why = type + " needs a quoted text";
      return false;
    }
    if (!Utf8ToCp936(utf8, &bytes)) {
      *why = "\"" + utf8 + "\" has no code page 936 form";
      return false;
    }
    // One byte is kept for the NUL, so textz:4 holds three bytes of text. A longer text is
    // refused, not shortened. The message depends on where the limit falls: two double-byte
    // characters (4 bytes) in textz:4 would be cut inside the second, while in textz:3 the limit
    // of 2 is a character boundary and the text is just too long.
    if (size > 0 && bytes.size() > static_cast<size_t>(size) - 1) {
      const size_t room = static_cast<size_t>(size) - 1;
      *why = WholeCharacters(bytes, room) != room
                 ? "\"" + utf8 + "\" would be cut inside a character by textz:" +
                       std::to_string(size)
                 : "\"" + utf8 + "\" (" + std::to_string(bytes.size()) +
                       " bytes) is longer than textz:" + std::to_string(size) +
                       " holds with its NUL";
      return false;
    }
    body.insert(body.end(), bytes.begin(), bytes.end());
    // The size test above leaves at least one byte to fill: textz:8 with "abc" appends three bytes
    // and five zeros.
    if (size > 0) body.insert(body.end(), static_cast<size_t>(size) - bytes.size(), 0);
    return true;
  }
  // Unquoted values run to the next blank, which keeps the second colon of uid:5:0 inside the
  // value.
  size_t end = fields.find_first_of(" \t\r", *at);
  if (end == std::string::npos) end = fields.size();
  const std::string value = fields.substr(*at, end - *at);
  *at = end;
  long long number = 0;
  if (type == "uid") {
    const size_t split = value.find(':');
    long long high = 0;
    if (split == std::string::npos) {
      *why = "uid:LOW:HIGH";
      return false;
    }
    if (!NumberIn("uid", value.substr(0, split), 0, kU32Max, &number, why) ||
        !NumberIn("uid", value.substr(split + 1), 0, kU32Max, &high, why))
      return false;
    Put(body, static_cast<uint64_t>(number), 4);
    Put(body, static_cast<uint64_t>(high), 4);
    return true;
  }
  struct Range {
    const char* type;
    long long low, high;
    int bytes;
  };
  // A width of 0 marks zero, whose number is a count of bytes and not a value to store. Its upper
  // bound keeps one field from asking for more memory than a whole body may take.
  static const Range kRanges[] = {{"u8", 0, 0xFF, 1},
                                  {"u16", 0, 0xFFFF, 2},
                                  {"u32", 0, kU32Max, 4},
                                  {"i32", -0x80000000ll, 0x7FFFFFFFll, 4},
                                  {"zero", 0, kSessionMaxBody, 0}};
  for (const Range& range : kRanges) {
    if (type != range.type) continue;
    if (!NumberIn(type, value, range.low, range.high, &number, why)) return false;
    if (range.bytes == 0)
      body.insert(body.end(), static_cast<size_t>(number), 0);
    else
      Put(body, static_cast<uint64_t>(number), range.bytes);
    return true;
  }
  *why = "unknown field type " + type;
  return false;
}

// Cuts a comment that starts outside quotes.
std::string WithoutComment(const std::string& line) {
  // Each quote flips the state, so the # in text:"a#b" stays. This agrees with Quoted, which knows
  // no escapes either.
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == '#' && !quoted) return line.substr(0, i);
  }
  return line;
}

// The frame of one source line (not empty, comment cut); false with *why.
bool ReadFrame(const std::string& line, CSessionWriter& writer, std::string* why) {
  const size_t colon = line.find(':');
  std::istringstream head(line.substr(0, colon));
  std::string wait, messageClass, messageKind, extra;
  // Exactly three words must stand before the colon; a fourth is refused instead of being ignored.
  if (colon == std::string::npos || !(head >> wait >> messageClass >> messageKind) ||
      (head >> extra)) {
    *why = "WAIT CLASS KIND : FIELDS";
    return false;
  }
  long long delay = 0, classValue = 0, kindValue = 0;
  if (!NumberIn("WAIT", wait, 0, kU32Max, &delay, why) ||
      !NumberIn("CLASS", messageClass, 0, 0xFFFF, &classValue, why) ||
      !NumberIn("KIND", messageKind, 0, 0xFFFF, &kindValue, why))
    return false;
  std::vector<uint8_t> body;
  const std::string fields = line.substr(colon + 1);
  size_t at = 0;
  while (at < fields.size()) {
    if (fields[at] == ' ' || fields[at] == '\t' || fields[at] == '\r') {
      ++at;
      continue;
    }
    const size_t start = at;
    // Field moves at past what it read, hence the saved start. Columns count from 1 over the whole
    // line: in "0 5 1 : u8:300" the colon has index 6 and the field starts at 1 after it, which
    // gives column 9.
    if (!Field(fields, &at, body, why)) {
      *why = "column " + std::to_string(colon + 2 + start) + ": " + *why;
      return false;
    }
    // Tested after each field, so a long line stops at the first field that goes over. Nothing
    // after the colon is valid and gives a frame with an empty body.
    if (body.size() > kSessionMaxBody) {
      *why = "the body is longer than " + std::to_string(kSessionMaxBody) + " bytes";
      return false;
    }
  }
  writer.Frame(static_cast<uint16_t>(classValue), static_cast<uint16_t>(kindValue),
               static_cast<uint32_t>(delay), body);
  return true;
}

}  // namespace

bool ReadSessionSource(const std::string& text, std::vector<uint8_t>* file, std::string* error) {
  CSessionWriter writer;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    // Counted before blank and comment lines are skipped, so the number in a message matches the
    // one in an editor.
    ++number;
    line = WithoutComment(line);
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::string why;
    if (!ReadFrame(line, writer, &why)) {
      *error = "line " + std::to_string(number) + ": " + why;
      return false;
    }
  }
  *file = writer.Bytes();
  return true;
}

}  // namespace worldgen
