/*
 * Walks a buffer once, XOR-ing each byte in place while a second index cycles through the key's
 * bytes.
 */
#include "modules/depot/ScriptScramble.h"

#include <cstring>

namespace depot {

void ScrambleScript(char* data, size_t length, const char* key) {
  if (data == nullptr || key == nullptr) return;
  const size_t keyLength = std::strlen(key);
  // With an empty key, k would never match the length and key[k] would run past the terminator.
  if (keyLength == 0) return;
  for (size_t i = 0, k = 0; i < length; ++i) {
    data[i] = static_cast<char>(data[i] ^ key[k]);
    if (++k == keyLength) k = 0;
  }
}

}  // namespace depot
