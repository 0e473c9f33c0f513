/*
 * Fills the caller's buffer with random letters and digits, leaving it untouched when it is too
 * small.
 */
#include "shell/ClassName.h"

#include <cstdlib>

void MakeRandomClassName(char* buffer, size_t size) {
  if (buffer == nullptr || size < kClassNameBytes) return;
  // The remainder is 0 to 14, so at most 39 characters and the NUL fill 40 bytes.
  const int length = std::rand() % 15 + 25;
  for (int i = 0; i < length; ++i) {
    const int r = std::rand();
    buffer[i] = static_cast<char>(r % 4 != 0 ? 'A' + r % 26 : '0' + r % 10);
  }
  buffer[length] = '\0';
}
