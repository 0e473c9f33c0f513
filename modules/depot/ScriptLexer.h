// Tokens of the structured-script text, with the line and column where each starts. Texts are
// code page 936: a lead byte (0x81-0xFE) always takes the next byte with it, so a trail byte
// that looks like '\', '{', '}' or '|' never ends a word or a quoted text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace depot {

enum class TokenKind { kWord, kQuoted, kEquals, kOpen, kClose, kComma, kEndOfStatement, kEnd,
                       kError };

struct Token {
  TokenKind kind = TokenKind::kEnd;
  std::string text;  // word or quoted text (escapes resolved); the message for kError
  int line = 1;
  int column = 1;
};

class CScriptLexer {
 public:
  CScriptLexer(const char* text, size_t length) : m_text(text), m_length(length) {}

  // The next token; line ends and ';' are both kEndOfStatement. Comments run from '#' to the
  // end of the line.
  Token Next();
  // The token Next would return, without taking it.
  const Token& Peek();

 private:
  Token Scan();
  void SkipBlanksAndComments();
  Token ScanQuoted(Token token);
  Token ScanWord(Token token);
  bool AtEnd() const { return m_pos >= m_length; }
  unsigned char Current() const { return static_cast<unsigned char>(m_text[m_pos]); }
  void Advance();

  const char* m_text;
  size_t m_length;
  size_t m_pos = 0;
  int m_line = 1;
  int m_column = 1;
  Token m_peeked;
  bool m_hasPeeked = false;
};

}  // namespace depot
