#include "tablekeep/CsvText.h"

#include <cstdlib>
#include <cstring>

#include "tablekeep/TableLimits.h"

namespace tablekeep {

namespace {

constexpr size_t kFirstCapacity = 64 * 1024;  // when the stream cannot tell its size
constexpr long kMaxSizeHint = 1L << 30;        // beyond: not a size to trust (a folder, say)
constexpr size_t kPieceSize = static_cast<size_t>(kLineBufferSize) - 1;

// The bytes between the stream's position and its end (the raw size: text mode can only make
// the text shorter), or 0 when the stream cannot tell or tells nonsense.
size_t BytesLeft(std::FILE* file) {
  const long start = std::ftell(file);
  if (start < 0 || std::fseek(file, 0, SEEK_END) != 0) return 0;
  const long end = std::ftell(file);
  if (std::fseek(file, start, SEEK_SET) != 0 || end < start || end - start > kMaxSizeHint) return 0;
  return static_cast<size_t>(end - start);
}

}  // namespace

CCsvText::~CCsvText() { std::free(m_buffer); }

bool CCsvText::Reserve(size_t capacity) {
  // One spare byte after the text for the last piece's NUL, then the scan's room.
  void* buffer = std::realloc(m_buffer, capacity + 1 + kScanPadding);
  if (buffer == nullptr) return false;
  m_buffer = static_cast<char*>(buffer);
  m_capacity = capacity;
  return true;
}

bool CCsvText::Read(std::FILE* file) {
  if (file == nullptr || m_buffer != nullptr) return false;
  const size_t size = BytesLeft(file);
  if (!Reserve(size > 0 ? size : kFirstCapacity)) return false;
  for (;;) {
    const size_t read = std::fread(m_buffer + m_length, 1, m_capacity - m_length, file);
    m_length += read;
    if (m_length < m_capacity) {
      if (read == 0) break;
      continue;
    }
    const int next = std::fgetc(file);  // a full buffer: is there more?
    if (next == EOF) break;
    if (!Reserve(m_capacity * 2)) return false;
    m_buffer[m_length++] = static_cast<char>(next);
  }
  std::memset(m_buffer + m_length, 0, 1 + kScanPadding);
  return m_length > 0;
}

bool CCsvText::NextPiece(LineSpan* piece, bool* cut) {
  if (m_buffer == nullptr || m_cursor >= m_length) return false;
  char* start = m_buffer + m_cursor;
  const size_t left = m_length - m_cursor;
  const size_t limit = left < kPieceSize ? left : kPieceSize;
  const void* lf = std::memchr(start, '\n', limit);
  const size_t length = lf != nullptr ? static_cast<size_t>(static_cast<const char*>(lf) - start) + 1 : limit;
  piece->start = start;
  piece->length = static_cast<int32_t>(length);
  *cut = lf == nullptr && length < left;
  m_cursor += length;
  return true;
}

}  // namespace tablekeep
