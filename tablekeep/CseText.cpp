/*
 * Loads a scrambled text into one heap buffer, decodes it there and hands out its lines as spans
 * into that buffer. Open and OpenMemory both call Allocate, fill the buffer and then call Finish,
 * which has to come last because it decodes and terminates what was filled in. NextLine then moves
 * m_cursor forward through the text. An object takes one load: once m_buffer is set, both refuse.
 */
#include "tablekeep/CseText.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/Platform.h"
#include "tablekeep/Unscramble.h"

namespace tablekeep {

namespace {

// Longest file accepted: length + 3 rounded up to 8 must fit the 32-bit arithmetic.
constexpr long kMaxFileLength = 0x7FFFFFF0L;

}  // namespace

CCseText::~CCseText() { std::free(m_buffer); }

// The swap hands this object's old buffer to other, which frees it later; other ends up empty only
// when this object was.
CCseText& CCseText::operator=(CCseText&& other) noexcept {
  std::swap(m_buffer, other.m_buffer);
  std::swap(m_length, other.m_length);
  std::swap(m_cursor, other.m_cursor);
  return *this;
}

// Zero length is refused. For length 6, 6 + 3 rounds up to 16, and the scan's 64 bytes bring the
// buffer to 80.
bool CCseText::Allocate(uint32_t length) {
  if (length == 0) return false;
  // The transform's last 8-byte group, then the room the line scan reads past a line's end.
  const uint32_t size = ((length + 3u + 7u) & ~7u) + static_cast<uint32_t>(kScanPadding);
  m_buffer = static_cast<uint8_t*>(std::malloc(size));
  if (m_buffer == nullptr) return false;
  std::memset(m_buffer + length, 0, size - length);
  m_length = length;
  return true;
}

void CCseText::Finish() {
  Unscramble(m_buffer, m_length + 3u);
  // Written after the transform, whose range includes these three bytes. NextLine's search relies
  // on the CR at m_length.
  m_buffer[m_length] = '\r';
  m_buffer[m_length + 1] = '\n';
  m_buffer[m_length + 2] = '\0';
  m_cursor = 0;
}

bool CCseText::Open(const char* path) {
  if (path == nullptr || m_buffer != nullptr) return false;
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return false;
  bool ok = std::fseek(file, 0, SEEK_END) == 0;
  const long length = ok ? std::ftell(file) : -1;
  ok = length > 0 && length <= kMaxFileLength && std::fseek(file, 0, SEEK_SET) == 0 &&
       Allocate(static_cast<uint32_t>(length)) &&
       std::fread(m_buffer, 1, m_length, file) == m_length;
  std::fclose(file);
  if (!ok) return false;
  Finish();
  return true;
}

bool CCseText::OpenMemory(const uint8_t* data, uint32_t length) {
  if (data == nullptr || m_buffer != nullptr || length > kMaxFileLength) return false;
  if (!Allocate(length)) return false;
  std::memcpy(m_buffer, data, length);
  Finish();
  return true;
}

CCseText::LineResult CCseText::NextLine(int32_t size, LineSpan* line) {
  if (m_buffer == nullptr || line == nullptr || m_cursor >= m_length ||
      m_buffer[m_cursor] == '\0') {
    return LineResult::kEnd;
  }
  // The CR written after the text bounds the search.
  uint8_t* start = m_buffer + m_cursor;
  const uint8_t* cr = static_cast<const uint8_t*>(std::memchr(start, '\r', m_length + 1 - m_cursor));
  const uint32_t crPos = static_cast<uint32_t>(cr - m_buffer);
  if (crPos >= m_length) return LineResult::kEnd;  // a last line without its own CR LF
  const uint32_t count = crPos - m_cursor;
  if (size < 2 || count + 2u > static_cast<uint32_t>(size)) {
    // Stopping on the CR, not past it, is what makes the next line empty. With size 8192, 8190
    // bytes still fit and 8191 do not.
    m_cursor = crPos;
    platform::DebugOutput("pString size too small!\r\n");
    return LineResult::kTooLong;
  }
  line->start = reinterpret_cast<char*>(start);
  line->length = static_cast<int32_t>(count);
  m_cursor = crPos + 2u;
  return LineResult::kLine;
}

}  // namespace tablekeep
