// libFuzzer target: the structured-script parser, and every read the data tables make.
#include <cstdint>
#include <string>

#include "modules/depot/ScriptParser.h"

namespace {

// Reads each value as text, as one integer and as up to eight, whatever its real type, then
// recurses into the children.
void Walk(depot::CScriptNode& node) {
  for (const depot::ScriptValue& value : node.Values()) {
    const char* key = value.key.c_str();
    int32_t one = 0;
    int32_t many[8] = {};
    node.GetText(key);
    node.GetInt(key, &one, -1);
    node.GetInts(key, many, 8);
  }
  // Starts one below and ends one past the valid indexes: with Count() 2 it asks for -1, 0, 1 and
  // 2.
  for (int32_t i = -1; i <= node.Count(); ++i) {
    auto* child = static_cast<depot::CScriptNode*>(node.Item(i));
    if (child != nullptr) Walk(*child);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  depot::CScriptNode* root =
      depot::ParseScript(reinterpret_cast<const char*>(data), size, "fuzz.scp", &error);
  if (root == nullptr) {
    if (error.compare(0, 9, "fuzz.scp:") != 0) __builtin_trap();  // errors name the file
    return 0;
  }
  Walk(*root);
  root->Release();
  return 0;
}
