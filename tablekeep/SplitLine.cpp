#include "tablekeep/SplitLine.h"

#include <cstdint>
#include <cstring>


// The scans look at eight bytes at a time and visit only the bytes that matter (separators, and
// in blank mode the edges of blank runs): a branch per byte mispredicts on short cells.

namespace tablekeep {

namespace {

constexpr uint64_t kLowBits = 0x7F7F7F7F7F7F7F7FULL;
constexpr uint64_t kHighBits = 0x8080808080808080ULL;
constexpr uint64_t kOnes = 0x0101010101010101ULL;

// Bit 7 of every byte of the eight at p (little-endian) that equals c.
inline uint64_t MatchMask(const char* p, char c) {
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  const uint64_t x = word ^ (kOnes * static_cast<uint8_t>(c));
  return ~(((x & kLowBits) + kLowBits) | x) & kHighBits;
}

inline int32_t LowestByte(uint64_t mask) { return __builtin_ctzll(mask) >> 3; }

// Comma mode: the cells are the pieces between commas; an empty last piece is dropped. A piece
// starts at the line's start and after every comma. Returns the end of the kept text.
class CommaScan {
 public:
  CommaScan(char* line, int32_t end, char separator, int32_t* offsets)
      : m_line(line), m_end(end), m_separator(separator), m_offsets(offsets) {
    m_offsets[0] = 0;
  }

  int32_t Run(int32_t* count) {
    int32_t pos = 0;
    for (; pos + 8 <= m_end; pos += 8) {
      for (uint64_t mask = MatchMask(m_line + pos, m_separator); mask != 0; mask &= mask - 1) {
        if (Separator(pos + LowestByte(mask))) return Finish(count);
      }
    }
    for (; pos < m_end; ++pos) {
      if (m_line[pos] == m_separator && Separator(pos)) return Finish(count);
    }
    if (m_offsets[m_count - 1] == m_end) --m_count;  // the empty last piece
    return Finish(count);
  }

 private:
  // A comma at pos ends a cell; true once the 1024th cell has started.
  bool Separator(int32_t pos) {
    m_line[pos] = '\0';
    m_offsets[m_count++] = pos + 1;
    if (m_count < kMaxCells) return false;
    // The 1024th cell keeps only its first byte, is empty when another comma follows, and is
    // not there when the line ends right after this comma.
    const int32_t start = pos + 1;
    if (start == m_end) {
      --m_count;
    } else {
      m_end = m_line[start] == m_separator ? start : start + 1;
    }
    return true;
  }

  int32_t Finish(int32_t* count) const {
    *count = m_count;
    return m_end;
  }

  char* m_line;
  int32_t m_end;
  char m_separator;
  int32_t* m_offsets;
  int32_t m_count = 1;
};

// Blank mode: the cells are the maximal runs of non-blank bytes; the blank after each run
// becomes NUL. Returns the end of the kept text.
class BlankScan {
 public:
  BlankScan(char* line, int32_t end, char separator, int32_t* offsets)
      : m_line(line), m_end(end), m_separator(separator), m_offsets(offsets) {}

  int32_t Run(int32_t* count) {
    int32_t pos = 0;
    uint64_t previousBlank = 0x80;  // the line starts between cells
    for (; pos + 8 <= m_end; pos += 8) {
      const uint64_t blank = MatchMask(m_line + pos, m_separator);
      const uint64_t before = (blank << 8) | previousBlank;
      previousBlank = (blank >> 56) & 0x80;
      for (uint64_t ends = blank & ~before; ends != 0; ends &= ends - 1) {
        m_line[pos + LowestByte(ends)] = '\0';
      }
      for (uint64_t starts = ~blank & before & kHighBits; starts != 0; starts &= starts - 1) {
        if (Start(pos + LowestByte(starts))) return Finish(count);
      }
    }
    bool wasBlank = previousBlank != 0;
    for (; pos < m_end; ++pos) {
      const bool isBlank = m_line[pos] == m_separator;
      if (isBlank && !wasBlank) m_line[pos] = '\0';
      if (!isBlank && wasBlank && Start(pos)) return Finish(count);
      wasBlank = isBlank;
    }
    return Finish(count);
  }

 private:
  // A cell starts at pos; true once it is the 1024th, which keeps only this byte.
  bool Start(int32_t pos) {
    m_offsets[m_count++] = pos;
    if (m_count < kMaxCells) return false;
    m_end = pos + 1;
    return true;
  }

  int32_t Finish(int32_t* count) const {
    *count = m_count;
    return m_end;
  }

  char* m_line;
  int32_t m_end;
  char m_separator;
  int32_t* m_offsets;
  int32_t m_count = 0;
};

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the scans read words little-endian");

}  // namespace

char ChooseSeparator(const char* header) {
  if (header == nullptr) return ' ';
  for (const char* p = header; *p != '\0' && *p != '\r'; ++p) {
    if (*p == ',') return ',';
  }
  return ' ';
}

void SplitLine(char* line, char separator, bool keepEmpty, LineCells* cells) {
  const int32_t contentEnd = static_cast<int32_t>(std::strcspn(line, "\r\n"));  // or NUL
  int32_t count = 0;
  const int32_t end =
      keepEmpty ? CommaScan(line, contentEnd, separator, cells->offsets).Run(&count)
                : BlankScan(line, contentEnd, separator, cells->offsets).Run(&count);
  line[end] = '\0';
  cells->count = count;
  cells->length = end + 1;
}

}  // namespace tablekeep
