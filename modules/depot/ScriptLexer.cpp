/*
 * Cuts script text into tokens on demand, with at most one token held back. Peek fills that slot
 * and Next empties it before scanning further, so both see the same order. Scan skips blanks,
 * notes the start position and picks a path by the first byte. The position moves through Advance
 * alone, which keeps line and column in step with it.
 */
#include "modules/depot/ScriptLexer.h"

#include <cstdio>

namespace depot {

namespace {

bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

bool IsBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Bytes that end a bare word.
bool IsDelimiter(unsigned char c) {
  return IsBlank(c) || c == '\n' || c == '=' || c == '{' || c == '}' || c == ',' || c == ';' ||
         c == '"' || c == '#';
}

Token ErrorToken(Token token, const char* message) {
  token.kind = TokenKind::kError;
  token.text = message;
  return token;
}

}  // namespace

// Columns count bytes, so a two-byte character takes two. Must not be called at the end, as
// Current would read past the text.
void CScriptLexer::Advance() {
  if (Current() == '\n') {
    ++m_line;
    m_column = 1;
  } else {
    ++m_column;
  }
  ++m_pos;
}

void CScriptLexer::SkipBlanksAndComments() {
  while (!AtEnd()) {
    if (IsBlank(Current())) {
      Advance();
    } else if (Current() == '#') {
      while (!AtEnd() && Current() != '\n') Advance();
    } else {
      // A line end is left for Scan, which turns it into a token, even after a comment.
      return;
    }
  }
}

// The reference is to m_peeked, so Next empties what it shows.
const Token& CScriptLexer::Peek() {
  if (!m_hasPeeked) {
    m_peeked = Scan();
    m_hasPeeked = true;
  }
  return m_peeked;
}

Token CScriptLexer::Next() {
  if (m_hasPeeked) {
    m_hasPeeked = false;
    return std::move(m_peeked);
  }
  return Scan();
}

Token CScriptLexer::Scan() {
  SkipBlanksAndComments();
  Token token;
  token.line = m_line;
  token.column = m_column;
  // Token starts out as kEnd, so each call at the end gives it again.
  if (AtEnd()) return token;
  const unsigned char c = Current();
  TokenKind single = TokenKind::kError;
  switch (c) {
    case '=': single = TokenKind::kEquals; break;
    case '{': single = TokenKind::kOpen; break;
    case '}': single = TokenKind::kClose; break;
    case ',': single = TokenKind::kComma; break;
    case ';':
    case '\n': single = TokenKind::kEndOfStatement; break;
    case '"': return ScanQuoted(token);
    default: return ScanWord(token);
  }
  Advance();
  token.kind = single;
  return token;
}

Token CScriptLexer::ScanQuoted(Token token) {
  Advance();  // the opening quote
  token.kind = TokenKind::kQuoted;
  while (true) {
    if (AtEnd() || Current() == '\n') return ErrorToken(token, "unterminated quoted text");
    const unsigned char c = Current();
    if (c == '"') {
      Advance();
      return token;
    }
    if (c == '\0') return ErrorToken(token, "NUL byte in quoted text");
    if (IsLeadByte(c) && m_pos + 1 < m_length && m_text[m_pos + 1] != '\n' &&
        m_text[m_pos + 1] != '\0') {
      // The lead byte goes in here and the trail byte below: for 0x81 0x5C the second byte is
      // never tested as a backslash.
      token.text.push_back(static_cast<char>(c));
      Advance();
    } else if (c == '\\' && m_pos + 1 < m_length &&
               (m_text[m_pos + 1] == '"' || m_text[m_pos + 1] == '\\')) {
      Advance();  // \" and \\ are the only escapes; any other backslash is kept
    }
    token.text.push_back(m_text[m_pos]);
    Advance();
  }
}

Token CScriptLexer::ScanWord(Token token) {
  token.kind = TokenKind::kWord;
  while (!AtEnd() && !IsDelimiter(Current())) {
    const unsigned char c = Current();
    if (c < 0x20 || c == 0x7F) {
      char message[48];
      std::snprintf(message, sizeof message, "unexpected control byte 0x%02X", c);
      // The control byte is not consumed, so another Next would report it again.
      return ErrorToken(token, message);
    }
    if (IsLeadByte(c) && m_pos + 1 < m_length && m_text[m_pos + 1] != '\n' &&
        m_text[m_pos + 1] != '\0') {
      token.text.push_back(static_cast<char>(c));
      Advance();
    }
    token.text.push_back(m_text[m_pos]);
    Advance();
  }
  return token;
}

}  // namespace depot
