// Reading a structured-script file: .scp as plain text, .res unscrambled with a key first.
#pragma once

#include <string>

#include "modules/depot/ScriptNode.h"

namespace depot {

// Longest script file read (a larger one is refused, not truncated).
constexpr long kMaxScriptFileSize = 64L * 1024 * 1024;

// Reads path and parses it, unscrambling with key when key is non-null and non-empty. Returns
// the root (the caller releases it), or null with *error naming the file, line and column.
CScriptNode* LoadScriptFile(const char* path, const char* key, std::string* error);

}  // namespace depot
