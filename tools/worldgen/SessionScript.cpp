#include "tools/worldgen/SessionScript.h"

#include <iconv.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

#include "modules/steer/SessionWriter.h"

namespace worldgen {

namespace {

bool ToCp936(const std::string& utf8, std::string* out) {
  iconv_t cd = iconv_open("CP936", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string result(utf8.size() * 2 + 1, '\0');
  char* in = const_cast<char*>(utf8.data());
  size_t inLeft = utf8.size();
  char* outPtr = &result[0];
  size_t outLeft = result.size();
  const bool ok = iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1);
  iconv_close(cd);
  result.resize(result.size() - outLeft);
  *out = result;
  return ok;
}

void Put(std::vector<uint8_t>& body, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) body.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

bool Number(const std::string& text, long long* value) {
  char* end = nullptr;
  *value = std::strtoll(text.c_str(), &end, 0);
  return !text.empty() && *end == '\0';
}

// The quoted text starting at text[at] ('"'); at moves past the closing quote.
bool Quoted(const std::string& text, size_t* at, std::string* out) {
  if (*at >= text.size() || text[*at] != '"') return false;
  const size_t end = text.find('"', *at + 1);
  if (end == std::string::npos) return false;
  *out = text.substr(*at + 1, end - *at - 1);
  *at = end + 1;
  return true;
}

bool Field(const std::string& fields, size_t* at, std::vector<uint8_t>& body) {
  const size_t colon = fields.find(':', *at);
  if (colon == std::string::npos) return false;
  const std::string type = fields.substr(*at, colon - *at);
  *at = colon + 1;
  if (type == "text" || type == "textz") {
    long long size = -1;
    if (type == "textz") {
      const size_t sizeEnd = fields.find(':', *at);
      if (sizeEnd == std::string::npos || !Number(fields.substr(*at, sizeEnd - *at), &size) ||
          size < 1)
        return false;
      *at = sizeEnd + 1;
    }
    std::string utf8, bytes;
    if (!Quoted(fields, at, &utf8) || !ToCp936(utf8, &bytes)) return false;
    if (size > 0) bytes.resize(static_cast<size_t>(size) - 1 < bytes.size() ? size - 1 : bytes.size());
    body.insert(body.end(), bytes.begin(), bytes.end());
    if (size > 0) body.insert(body.end(), static_cast<size_t>(size) - bytes.size(), 0);
    return true;
  }
  size_t end = fields.find(' ', *at);
  if (end == std::string::npos) end = fields.size();
  const std::string value = fields.substr(*at, end - *at);
  *at = end;
  long long number = 0;
  if (type == "uid") {
    const size_t split = value.find(':');
    long long high = 0;
    if (split == std::string::npos || !Number(value.substr(0, split), &number) ||
        !Number(value.substr(split + 1), &high))
      return false;
    Put(body, static_cast<uint64_t>(number), 4);
    Put(body, static_cast<uint64_t>(high), 4);
    return true;
  }
  if (!Number(value, &number)) return false;
  if (type == "u8") Put(body, static_cast<uint64_t>(number), 1);
  else if (type == "u16") Put(body, static_cast<uint64_t>(number), 2);
  else if (type == "u32" || type == "i32") Put(body, static_cast<uint64_t>(number), 4);
  else if (type == "zero") body.insert(body.end(), static_cast<size_t>(number), 0);
  else return false;
  return true;
}

// Cuts a comment that starts outside quotes.
std::string WithoutComment(const std::string& line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == '#' && !quoted) return line.substr(0, i);
  }
  return line;
}

}  // namespace

bool ReadSessionSource(const std::string& text, std::vector<uint8_t>* file, std::string* error) {
  CSessionWriter writer;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    line = WithoutComment(line);
    const size_t colon = line.find(':');
    std::istringstream head(line.substr(0, colon));
    long long wait = 0, messageClass = 0, messageKind = 0;
    std::string first;
    if (!(head >> first)) continue;
    if (colon == std::string::npos || !Number(first, &wait) || !(head >> messageClass >> messageKind)) {
      *error = "line " + std::to_string(number) + ": WAIT CLASS KIND : FIELDS";
      return false;
    }
    std::vector<uint8_t> body;
    const std::string fields = line.substr(colon + 1);
    size_t at = 0;
    while (at < fields.size()) {
      if (fields[at] == ' ' || fields[at] == '\t' || fields[at] == '\r') {
        ++at;
        continue;
      }
      if (!Field(fields, &at, body)) {
        *error = "line " + std::to_string(number) + ": bad field at column " +
                 std::to_string(colon + 2 + at);
        return false;
      }
    }
    writer.Frame(static_cast<uint16_t>(messageClass), static_cast<uint16_t>(messageKind),
                 static_cast<uint32_t>(wait), body);
  }
  *file = writer.Bytes();
  return true;
}

}  // namespace worldgen
