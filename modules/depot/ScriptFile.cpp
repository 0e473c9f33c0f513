/*
 * Loads a script in three steps on one buffer: the whole file is read as bytes, unscrambled in
 * place, then parsed.
 */
#include "modules/depot/ScriptFile.h"

#include <cstdio>
#include <vector>

#include "modules/depot/ScriptParser.h"
#include "modules/depot/ScriptScramble.h"

namespace depot {

namespace {

bool ReadWholeFile(const char* path, std::vector<char>* content, std::string* error) {
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) {
    *error = std::string(path) + ": cannot open the file";
    return false;
  }
  bool ok = std::fseek(file, 0, SEEK_END) == 0;
  // -1 marks a failed seek, so the size test below covers ftell's own -1 as well.
  const long size = ok ? std::ftell(file) : -1;
  ok = ok && size >= 0 && size <= kMaxScriptFileSize && std::fseek(file, 0, SEEK_SET) == 0;
  if (ok) {
    content->resize(static_cast<size_t>(size));
    // An empty file skips fread and counts as read, later parsing to a root without children.
    ok = size == 0 || std::fread(content->data(), 1, content->size(), file) == content->size();
  }
  std::fclose(file);
  if (!ok) *error = std::string(path) + ": cannot read the file";
  return ok;
}

}  // namespace

CScriptNode* LoadScriptFile(const char* path, const char* key, std::string* error) {
  std::string ignored;
  // From here on *error can be written without a null test.
  if (error == nullptr) error = &ignored;
  if (path == nullptr) {
    *error = "(null): no file name";
    return nullptr;
  }
  std::vector<char> content;
  try {
    if (!ReadWholeFile(path, &content, error)) return nullptr;
  } catch (const std::bad_alloc&) {
    *error = std::string(path) + ": out of memory";
    return nullptr;
  }
  ScrambleScript(content.data(), content.size(), key);
  return ParseScript(content.data(), content.size(), path, error);
}

}  // namespace depot
