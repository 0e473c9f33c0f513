#include "tablekeep/PathKey.h"

#include <cstring>

#include "platform/Platform.h"
#include "tablekeep/AsciiText.h"

namespace tablekeep {

namespace {

// Appends text to key (holding used bytes) without passing the last byte of the buffer.
size_t AppendCut(char* key, size_t used, const char* text) {
  while (*text != '\0' && used < kPathKeySize - 1) key[used++] = *text++;
  return used;
}

}  // namespace

void NormalisePath(const char* path, char* key) {
  std::memset(key, 0, kPathKeySize);
  size_t used = 0;
  if (path[0] != '\0' && path[1] == ':') {
    used = AppendCut(key, used, path);
  } else {
    char directory[kPathKeySize] = {};
    platform::CurrentDirectory(directory, sizeof directory);
    used = AppendCut(key, used, directory);
    used = AppendCut(key, used, "\\");
    used = AppendCut(key, used, path);
  }
  for (size_t i = 0; i < used; ++i) key[i] = AsciiUpper(key[i]);
}

}  // namespace tablekeep
