// The readers against a plain byte-by-byte model of the file formats on many generated files:
// the model copies each line into an 8192-byte buffer (the CSE line rule, or the C library's
// fgets over the same file in text mode) and cuts it one byte at a time, so any shortcut the
// library takes (in-place lines, word-wise scans, block boundaries) must give the same rows.
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tests/tablekeep/LineModel.h"
#include "tests/tablekeep/TablekeepFixture.h"

namespace {

constexpr int kBufferSize = 8192;

char ModelSeparator(const char* header) {
  for (const char* p = header; *p != '\0' && *p != '\r'; ++p) {
    if (*p == ',') return ',';
  }
  return ' ';
}

enum class Read { kLine, kTooLong, kEnd };

// Reads lines with next(buffer) until it reports the end; false when there is no header.
template <typename NextLine>
bool ModelTable(NextLine next, Rows* rows) {
  std::vector<char> buffer(kBufferSize);
  if (next(buffer.data()) != Read::kLine) return false;
  const char separator = ModelSeparator(buffer.data());
  ModelSplit(buffer.data(), separator);
  rows->clear();
  for (Read read; (read = next(buffer.data())) != Read::kEnd;) {
    if (read == Read::kTooLong) continue;
    Cells cells = ModelSplit(buffer.data(), separator);
    if (!cells.empty()) rows->push_back(cells);
  }
  return true;
}

// The CSE line rule over the unscrambled text: lines end at CR, the byte after it is skipped,
// a line of more than 8190 bytes is dropped (and leaves an empty line behind).
bool ModelCse(const std::string& text, Rows* rows) {
  if (text.empty()) return false;
  const std::string buffer = text + "\r\n" + std::string(1, '\0');
  size_t cursor = 0;
  auto next = [&](char* line) {
    if (cursor >= text.size() || buffer[cursor] == '\0') return Read::kEnd;
    const size_t cr = buffer.find('\r', cursor);
    if (cr >= text.size()) return Read::kEnd;
    const size_t count = cr - cursor;
    if (count + 2 > kBufferSize) {
      cursor = cr;
      return Read::kTooLong;
    }
    std::memcpy(line, buffer.data() + cursor, count);
    line[count] = '\n';
    line[count + 1] = '\0';
    cursor = cr + 2;
    return Read::kLine;
  };
  return ModelTable(next, rows);
}

// The CSV rule: the C library's own line reads of the file as written, in text mode.
bool ModelCsv(const std::string& path, Rows* rows) {
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (file == nullptr) return false;
  auto next = [file](char* line) {
    return std::fgets(line, kBufferSize, file) != nullptr ? Read::kLine : Read::kEnd;
  };
  const bool ok = ModelTable(next, rows);
  std::fclose(file);
  return ok;
}

// Texts made of the bytes that matter to the readers, with lines of every interesting length.
class TextMaker {
 public:
  explicit TextMaker(uint32_t seed) : m_random(seed) {}

  std::string Text(bool crLf) {
    std::string text = Line(m_random() % 4 == 0 ? " " : ",") + End(crLf);
    const int lines = static_cast<int>(m_random() % 12);
    for (int i = 0; i < lines; ++i) text += Line(m_random() % 2 ? "," : " ") + End(crLf);
    if (m_random() % 4 == 0) text += Line(",");  // a last line without its line end
    return text;
  }

 private:
  std::string Line(const char* separator) {
    switch (m_random() % 16) {
      case 0: return Clean(8186 + m_random() % 10, separator);  // around the line limits
      case 1: return Clean(8191 * 2 + m_random() % 4, separator);
      case 2:
      case 3: return AtTheCellLimit(*separator);
      default: break;
    }
    const size_t length = m_random() % 48;
    const bool dense = m_random() % 3 == 0;
    std::string line;
    for (size_t i = 0; i < length; ++i) line += Byte(separator, dense);
    return line;
  }

  // A long line that nothing but its length ends.
  std::string Clean(size_t length, const char* separator) {
    std::string line;
    for (size_t i = 0; i < length; ++i) {
      line += m_random() % 5 == 0 ? *separator : static_cast<char>('a' + m_random() % 26);
    }
    return line;
  }

  // About 1024 cells of up to 3 bytes, so that the limit falls anywhere in a cell.
  std::string AtTheCellLimit(char separator) {
    const bool blank = separator == ' ';
    const int cells = 1022 + static_cast<int>(m_random() % 4);
    std::string line;
    for (int i = 0; i < cells; ++i) {
      if (i > 0) line.append(blank ? 1 + m_random() % 3 : 1, separator);
      line.append(blank ? 1 + m_random() % 3 : m_random() % 4, static_cast<char>('k' + i % 8));
    }
    const std::string tails[] = {"", ",", ",,", " ", "  x", ",yz", "\t", std::string(",\0,x", 4)};
    return line + tails[m_random() % 8];
  }

  char Byte(const char* separator, bool dense) {
    const uint32_t r = m_random() % 100;
    if (r < (dense ? 45u : 20u)) return *separator;
    if (r < 50) return static_cast<char>('a' + m_random() % 3);
    if (r < 70) return static_cast<char>('0' + m_random() % 10);
    if (r < 76) return r % 2 ? ' ' : ',';
    if (r < 79) return '\t';
    if (r < 81) return '\r';
    if (r < 83) return '\n';
    if (r < 85) return '\0';
    if (r < 87) return '\x1A';
    return static_cast<char>(0xB0 + m_random() % 0x40);  // lead and trail bytes of CP936
  }

  std::string End(bool crLf) {
    if (crLf) return m_random() % 16 == 0 ? "\r" : "\r\n";  // now and then a lone CR
    return m_random() % 4 == 0 ? "\r\n" : "\n";
  }

  std::mt19937 m_random;
};

class ReaderModelTest : public TablekeepFixture {};

TEST_F(ReaderModelTest, CseRowsMatchTheByteByByteModel) {
  TextMaker maker(20261218);
  for (int i = 0; i < 300; ++i) {
    const std::string text = maker.Text(true);
    Rows expected;
    const bool modelOk = ModelCse(text, &expected);
    scratch.Write("m.cse", ScrambleCse(text));
    Rows rows;
    ASSERT_EQ(LoadRows("m.cse", &rows), modelOk) << "file " << i;
    if (modelOk) {
      ASSERT_EQ(rows, expected) << "file " << i;
    }
  }
}

TEST_F(ReaderModelTest, CsvRowsMatchTheByteByByteModel) {
  TextMaker maker(7);
  for (int i = 0; i < 300; ++i) {
    scratch.Write("m.csv", maker.Text(false));
    Rows expected;
    const bool modelOk = ModelCsv("m.csv", &expected);
    Rows rows;
    ASSERT_EQ(LoadRows("m.csv", &rows), modelOk) << "file " << i;
    if (modelOk) {
      ASSERT_EQ(rows, expected) << "file " << i;
    }
  }
}

}  // namespace
