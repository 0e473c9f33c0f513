// The structured-script grammar (docs/scripts.md): a text becomes a node tree, or an error
// naming the file, line and column.
#pragma once

#include <cstddef>
#include <string>

#include "modules/depot/ScriptNode.h"

namespace depot {

// Deepest nesting of nodes accepted (the tree is built and freed recursively).
constexpr int kMaxScriptDepth = 64;

// Parses length bytes of text. Returns the root (release it with Release), or null with
// *error set to "name:line:column: reason" (name is used only in the message).
CScriptNode* ParseScript(const char* text, size_t length, const char* name, std::string* error);

}  // namespace depot
