#include "tablekeep/SplitLine.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The scans classify 64 bytes at a time into bit masks (separators; CR, LF and NUL) and then
// visit only the set bits: a branch per byte mispredicts on short cells.

namespace tablekeep {

namespace {

constexpr int32_t kBlock = 64;
static_assert(kScanPadding >= kBlock, "a block read starting at the line's end stays readable");

struct BlockMasks {
  uint64_t separators;  // bit i: byte i of the block is the separator
  uint64_t ends;        // bit i: byte i of the block is CR, LF or NUL
};

#if defined(__SSE2__)

inline uint64_t Bits16(__m128i matches, int group) {
  return static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(matches))) << (16 * group);
}

BlockMasks Classify(const char* block, char separator) {
  const __m128i separators = _mm_set1_epi8(separator);
  const __m128i crs = _mm_set1_epi8('\r');
  const __m128i lfs = _mm_set1_epi8('\n');
  const __m128i nuls = _mm_setzero_si128();
  BlockMasks masks = {0, 0};
  for (int group = 0; group < 4; ++group) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * group));
    const __m128i ends = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, crs), _mm_cmpeq_epi8(bytes, lfs)),
                                      _mm_cmpeq_epi8(bytes, nuls));
    masks.separators |= Bits16(_mm_cmpeq_epi8(bytes, separators), group);
    masks.ends |= Bits16(ends, group);
  }
  return masks;
}

#else

constexpr uint64_t kLowBits = 0x7F7F7F7F7F7F7F7FULL;
constexpr uint64_t kHighBits = 0x8080808080808080ULL;
constexpr uint64_t kOnes = 0x0101010101010101ULL;

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the scans read words little-endian");

// Bit 7 of every byte of word that equals c.
inline uint64_t MatchBytes(uint64_t word, char c) {
  const uint64_t x = word ^ (kOnes * static_cast<uint8_t>(c));
  return ~(((x & kLowBits) + kLowBits) | x) & kHighBits;
}

// The eight bits of a MatchBytes result gathered into bits 0 to 7, byte 0 lowest.
inline uint64_t Gather(uint64_t matches) { return ((matches >> 7) * 0x0102040810204080ULL) >> 56; }

BlockMasks Classify(const char* block, char separator) {
  BlockMasks masks = {0, 0};
  for (int group = 0; group < 8; ++group) {
    uint64_t word;
    std::memcpy(&word, block + 8 * group, sizeof word);
    const uint64_t ends = MatchBytes(word, '\r') | MatchBytes(word, '\n') | MatchBytes(word, '\0');
    masks.separators |= Gather(MatchBytes(word, separator)) << (8 * group);
    masks.ends |= Gather(ends) << (8 * group);
  }
  return masks;
}

#endif

inline int32_t LowestBit(uint64_t bits) { return __builtin_ctzll(bits); }

// The end bits of a block that starts left bytes before the line's length: the line's length
// counts as an end, and nothing after it is looked at.
inline uint64_t EndsWithinLine(uint64_t ends, int32_t left) {
  if (left >= kBlock) return ends;
  const uint64_t end = uint64_t{1} << left;
  return (ends & (end - 1)) | end;
}

// The bits before the first end bit (all of them when there is none): the content.
inline uint64_t BeforeFirst(uint64_t ends) { return ends == 0 ? ~uint64_t{0} : (ends & (0 - ends)) - 1; }

inline bool IsEnd(char c) { return c == '\0' || c == '\r' || c == '\n'; }

inline TableValue Text(const char* text) {
  TableValue value = {};
  value.tag = kTableText;
  value.payload.text = text;
  return value;
}

// The 1024th cell of a comma line starts at start: it keeps only its first byte, is empty when
// a comma follows at once, and is not there when the content ends right after the comma.
int32_t CommaLimit(const LineSpan& line, int32_t start, char separator) {
  char* const text = line.start;
  int32_t count = kMaxCells;
  int32_t end = start + 1;
  if (start == line.length || IsEnd(text[start])) {
    --count;
    end = start;
  } else if (text[start] == separator) {
    end = start;
  }
  text[end] = '\0';
  return count;
}

// Comma mode: a piece starts at the line's start and after every comma; an empty last piece
// is dropped.
int32_t SplitComma(const LineSpan& line, char separator, TableValue* cells) {
  char* const text = line.start;
  int32_t count = 0;
  cells[count++] = Text(text);
  for (int32_t offset = 0;; offset += kBlock) {
    const BlockMasks masks = Classify(text + offset, separator);
    const uint64_t ends = EndsWithinLine(masks.ends, line.length - offset);
    for (uint64_t commas = masks.separators & BeforeFirst(ends); commas != 0; commas &= commas - 1) {
      const int32_t pos = offset + LowestBit(commas);
      text[pos] = '\0';
      cells[count++] = Text(text + pos + 1);
      if (count == kMaxCells) return CommaLimit(line, pos + 1, separator);
    }
    if (ends != 0) {
      const int32_t end = offset + LowestBit(ends);
      if (cells[count - 1].payload.text == text + end) --count;  // the empty last piece
      text[end] = '\0';
      return count;
    }
  }
}

// Blank mode: the cells are the maximal runs of non-blank bytes; the blank after each run
// becomes NUL.
int32_t SplitBlank(const LineSpan& line, char separator, TableValue* cells) {
  char* const text = line.start;
  int32_t count = 0;
  uint64_t blankBefore = 1;  // the line starts between cells
  for (int32_t offset = 0;; offset += kBlock) {
    const BlockMasks masks = Classify(text + offset, separator);
    const uint64_t ends = EndsWithinLine(masks.ends, line.length - offset);
    const uint64_t content = BeforeFirst(ends);
    const uint64_t blanks = masks.separators;
    const uint64_t afterBlank = (blanks << 1) | blankBefore;
    blankBefore = blanks >> 63;
    for (uint64_t runEnds = blanks & ~afterBlank & content; runEnds != 0; runEnds &= runEnds - 1) {
      text[offset + LowestBit(runEnds)] = '\0';
    }
    for (uint64_t starts = ~blanks & afterBlank & content; starts != 0; starts &= starts - 1) {
      const int32_t pos = offset + LowestBit(starts);
      cells[count++] = Text(text + pos);
      if (count == kMaxCells) {
        text[pos + 1] = '\0';
        return count;
      }
    }
    if (ends != 0) {
      text[offset + LowestBit(ends)] = '\0';
      return count;
    }
  }
}

}  // namespace

char ChooseSeparator(const LineSpan& header) {
  for (int32_t i = 0; i < header.length; ++i) {
    const char c = header.start[i];
    if (c == '\0' || c == '\r') break;
    if (c == ',') return ',';
  }
  return ' ';
}

int32_t SplitLine(const LineSpan& line, char separator, bool keepEmpty, TableValue* cells) {
  return keepEmpty ? SplitComma(line, separator, cells) : SplitBlank(line, separator, cells);
}

}  // namespace tablekeep
