#include "tables/lint/TableFileShape.h"

#include <cstdio>

#include "tables/reading/TextCompare.h"

namespace {

bool EndsWith(const char* path, const char* ending) {
  size_t length = 0;
  while (path[length] != '\0') ++length;
  return length >= 3 && SameTextIgnoringCase(path + length - 3, ending);
}

bool ReadWholeFile(const char* path, std::string* bytes) {
  FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return false;
  char buffer[8192];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes->append(buffer, got);
  std::fclose(file);
  return true;
}

// Key byte i of the scramble of a file of length bytes.
char KeyByte(size_t length, size_t i) {
  const uint32_t key = ~static_cast<uint32_t>(length + 3);
  return static_cast<char>(key >> (8 * (i % 4)));
}

// The scramble of a CSE file: every byte XOR the little-endian bytes of ~(length + 3).
void Unscramble(std::string* bytes) {
  for (size_t i = 0; i < bytes->size(); ++i) {
    (*bytes)[i] = static_cast<char>((*bytes)[i] ^ KeyByte(bytes->size(), i));
  }
}

bool EndsLine(char c) { return c == '\r' || c == '\n' || c == '\0'; }

// The header's cells: comma mode when it holds a comma (empty cells count, a last empty piece
// is dropped), blank mode otherwise (runs of non-blanks).
std::vector<std::string> SplitHeader(const std::string& header) {
  std::vector<std::string> cells;
  const bool comma = header.find(',') != std::string::npos;
  std::string cell;
  bool inside = false;
  for (char c : header) {
    if (c == (comma ? ',' : ' ')) {
      if (comma || inside) cells.push_back(cell);
      cell.clear();
      inside = false;
    } else {
      cell += c;
      inside = true;
    }
  }
  if (inside) cells.push_back(cell);
  return cells;
}

// Whether a line's content (without its end) yields at least one cell.
bool YieldsCells(const std::string& content, bool comma) {
  if (comma) return !content.empty();
  return content.find_first_not_of(' ') != std::string::npos;
}

}  // namespace

TableFileShape ShapeOfTableText(const std::string& text, bool cse) {
  TableFileShape shape;
  shape.read = true;
  const char* lineEnd = cse ? "\r\n" : "\n";
  const size_t endLength = cse ? 2 : 1;
  shape.endsLastLine = text.size() >= endLength &&
                       text.compare(text.size() - endLength, endLength, lineEnd) == 0;
  bool comma = false;
  size_t start = 0;
  for (int32_t line = 1; start < text.size(); ++line) {
    size_t end = text.find(lineEnd, start);
    const bool ended = end != std::string::npos;
    if (!ended) end = text.size();
    size_t contentEnd = start;
    while (contentEnd < end && !EndsLine(text[contentEnd])) ++contentEnd;
    const std::string content = text.substr(start, contentEnd - start);
    if (line == 1) {
      shape.columns = SplitHeader(content);
      comma = content.find(',') != std::string::npos;
    } else if ((ended || !cse) && YieldsCells(content, comma)) {
      shape.rowLines.push_back(line);
    }
    start = end + (ended ? (cse ? 2 : 1) : 0);
  }
  return shape;
}

TableFileShape ReadTableFileShape(const char* path) {
  std::string bytes;
  if (path == nullptr || !ReadWholeFile(path, &bytes)) return TableFileShape();
  const bool cse = EndsWith(path, "cse");
  if (cse) Unscramble(&bytes);
  return ShapeOfTableText(bytes, cse);
}

bool TableFileEndsLastLine(const char* path) {
  FILE* file = path != nullptr ? std::fopen(path, "rb") : nullptr;
  if (file == nullptr) return true;
  // The last two bytes, read unbuffered: one seek from the end, the position, one read.
  std::setvbuf(file, nullptr, _IONBF, 0);
  char tail[2] = {0, 0};
  size_t wanted = 0;  // the bytes read: two, or all of a shorter file
  long length = 0;
  if (std::fseek(file, -2, SEEK_END) == 0) {
    length = std::ftell(file) + 2;
    wanted = std::fread(tail, 1, 2, file) == 2 ? 2 : 0;
  } else if (std::fseek(file, 0, SEEK_SET) == 0) {  // shorter than two bytes
    wanted = std::fread(tail, 1, 2, file);
    length = static_cast<long>(wanted);
  }
  std::fclose(file);
  if (wanted == 0) return false;
  const bool cse = EndsWith(path, "cse");
  if (cse) {
    for (size_t i = 0; i < wanted; ++i) {
      tail[i] = static_cast<char>(tail[i] ^ KeyByte(static_cast<size_t>(length), length - wanted + i));
    }
    return wanted == 2 && tail[0] == '\r' && tail[1] == '\n';
  }
  return tail[wanted - 1] == '\n';
}
