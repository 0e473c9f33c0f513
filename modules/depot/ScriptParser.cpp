/*
 * Builds a node tree from script text by recursive descent. ParseBody takes the statements of one
 * node, passing keyed values to ParseValue and calling itself for nested nodes, while all tokens
 * come from one lexer. The first error stops everything: Fail stores a message with its position
 * and returns false, which each caller passes up to Parse. Parse then drops the partial tree and
 * hands out the message.
 */
#include "modules/depot/ScriptParser.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include "modules/depot/ScriptLexer.h"

namespace depot {

namespace {

bool IsScalar(const Token& token) {
  return token.kind == TokenKind::kWord || token.kind == TokenKind::kQuoted;
}

// A bare word is an integer when it is all decimal digits with an optional sign, or 0x and hex
// digits (up to 32 bits, kept as their bit pattern). outOfRange: it looked like one but is too big.
bool ParseInteger(const std::string& text, int32_t* value, bool* outOfRange) {
  *outOfRange = false;
  const char* begin = text.c_str();
  // A lone 0x is not hex; it then fails the digit test and stays text, as does -0x10.
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const char* digits = hex ? begin + 2 : begin + ((text[0] == '-' || text[0] == '+') ? 1 : 0);
  if (*digits == '\0') return false;
  for (const char* p = digits; *p != '\0'; ++p) {
    const bool ok = hex ? std::isxdigit(static_cast<unsigned char>(*p)) != 0 : (*p >= '0' && *p <= '9');
    // strtoll and strtoull would skip blanks, accept a sign or stop early, so the whole text is
    // checked first: 12ab is text, not 12.
    if (!ok) return false;
  }
  // The conversions set errno on overflow but never clear it.
  errno = 0;
  char* end = nullptr;
  if (hex) {
    const unsigned long long n = std::strtoull(digits, &end, 16);
    // 0xFFFFFFFF passes and is stored as -1; 0x100000000 is out of range.
    if (errno != 0 || n > 0xFFFFFFFFull) { *outOfRange = true; return false; }
    *value = static_cast<int32_t>(static_cast<uint32_t>(n));
    return true;
  }
  const long long n = std::strtoll(begin, &end, 10);
  if (errno != 0 || n < INT32_MIN || n > INT32_MAX) { *outOfRange = true; return false; }
  *value = static_cast<int32_t>(n);
  return true;
}

class CScriptParser {
 public:
  CScriptParser(const char* text, size_t length, const char* name)
      : m_lexer(text, length), m_name(name != nullptr ? name : "") {}

  CScriptNode* Parse(std::string* error);

 private:
  bool ParseBody(CScriptNode& node, int depth, const Token* opener);
  bool ParseValue(CScriptNode& node, const Token& keyToken);
  bool ParseScalar(const Token& token, ScriptScalar* scalar);
  bool Fail(const Token& at, const char* format, const std::string& detail = std::string());

  CScriptLexer m_lexer;
  const char* m_name;
  std::string m_error;
};

// format has to be a fixed text with at most one %s; script text goes in as detail, so a % in it
// is printed as is. Reasons are cut to 159 bytes.
bool CScriptParser::Fail(const Token& at, const char* format, const std::string& detail) {
  char reason[160];
  std::snprintf(reason, sizeof reason, format, detail.c_str());
  char where[64];
  std::snprintf(where, sizeof where, ":%d:%d: ", at.line, at.column);
  m_error = std::string(m_name) + where + reason;
  return false;
}

CScriptNode* CScriptParser::Parse(std::string* error) {
  std::unique_ptr<CScriptNode> root;
  try {
    root = std::make_unique<CScriptNode>(std::string(), true);
    // release gives the tree to the caller; on any other way out unique_ptr frees it.
    if (ParseBody(*root, 0, nullptr)) return root.release();
  } catch (const std::bad_alloc&) {
    m_error = std::string(m_name) + ": out of memory";
  }
  if (error != nullptr) *error = m_error;
  return nullptr;
}

// Statements until the '}' that closes opener (or the end of the text at the top level).
bool CScriptParser::ParseBody(CScriptNode& node, int depth, const Token* opener) {
  while (true) {
    Token token = m_lexer.Next();
    switch (token.kind) {
      case TokenKind::kEndOfStatement: continue;
      case TokenKind::kError: return Fail(token, "%s", token.text);
      case TokenKind::kEnd:
        if (opener == nullptr) return true;
        return Fail(token, "end of file inside '%s': '}' expected", node.GetName());
      case TokenKind::kClose:
        if (opener != nullptr) return true;
        return Fail(token, "'}' without an opening '{'");
      case TokenKind::kWord: break;
      default: return Fail(token, "a key or node name expected");
    }
    // Line ends between a name and its '=' or '{' are skipped, so the brace may stand on the next
    // line.
    Token next = m_lexer.Next();
    while (next.kind == TokenKind::kEndOfStatement) next = m_lexer.Next();
    if (next.kind == TokenKind::kEquals) {
      if (!ParseValue(node, token)) return false;
    } else if (next.kind == TokenKind::kOpen) {
      // Caps the recursion here and in the tree's destructor.
      if (depth + 1 >= kMaxScriptDepth) return Fail(next, "nodes nested too deeply");
      if (!ParseBody(node.AddChild(token.text), depth + 1, &next)) return false;
    } else if (next.kind == TokenKind::kError) {
      return Fail(next, "%s", next.text);
    } else {
      return Fail(next, "'=' or '{' expected after '%s'", token.text);
    }
  }
}

bool CScriptParser::ParseScalar(const Token& token, ScriptScalar* scalar) {
  scalar->text = token.text;
  // Digits in quotes stay text and never count as an integer.
  if (token.kind != TokenKind::kWord) return true;
  bool outOfRange = false;
  scalar->isInteger = ParseInteger(token.text, &scalar->integer, &outOfRange);
  if (outOfRange) return Fail(token, "integer '%s' out of range", token.text);
  return true;
}

// key = scalar [, scalar]... ; a line may break after a comma.
bool CScriptParser::ParseValue(CScriptNode& node, const Token& keyToken) {
  // FindValue ignores ASCII case, so Key and KEY clash within one node; a nested node may use the
  // key again.
  if (node.FindValue(keyToken.text.c_str()) != nullptr) {
    return Fail(keyToken, "key '%s' given twice", keyToken.text);
  }
  // The reference holds through the loop because no other value is added to this node before the
  // return.
  ScriptValue& value = node.AddValue(keyToken.text);
  while (true) {
    Token token = m_lexer.Next();
    if (token.kind == TokenKind::kError) return Fail(token, "%s", token.text);
    if (!IsScalar(token)) return Fail(token, "a value expected for '%s'", keyToken.text);
    value.items.emplace_back();
    if (!ParseScalar(token, &value.items.back())) return false;
    // Only peeked, so that in { a = 1 } the brace is left for ParseBody to close the node.
    const Token& after = m_lexer.Peek();
    if (after.kind == TokenKind::kComma) {
      m_lexer.Next();
      while (m_lexer.Peek().kind == TokenKind::kEndOfStatement) m_lexer.Next();
      continue;
    }
    if (after.kind == TokenKind::kEndOfStatement || after.kind == TokenKind::kEnd ||
        after.kind == TokenKind::kClose) {
      return true;
    }
    if (after.kind == TokenKind::kError) return Fail(after, "%s", after.text);
    return Fail(after, "',' or the end of the line expected after the value of '%s'",
                keyToken.text);
  }
}

}  // namespace

CScriptNode* ParseScript(const char* text, size_t length, const char* name, std::string* error) {
  // A null text of length 0 is an empty script and gives a bare root.
  if (text == nullptr && length > 0) return nullptr;
  CScriptParser parser(text != nullptr ? text : "", length, name);
  return parser.Parse(error);
}

}  // namespace depot
