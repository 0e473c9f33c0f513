// The .res form of a structured script: the .scp text with every byte XOR-ed with the key's
// bytes, repeated. Its own inverse. Keeps casual readers out of the data; it is not encryption.
#pragma once

#include <cstddef>

namespace depot {

// Scrambles or unscrambles length bytes of data in place with key (NUL-terminated). An empty or
// null key leaves the data unchanged.
void ScrambleScript(char* data, size_t length, const char* key);

}  // namespace depot
