/*
 * Passes its arguments straight to memcpy, so both pointers must be valid.
 */
#include "tables/reading/LargeCopy.h"

#include <cstring>

void CopyLargeRecord(void* destination, const void* source, size_t bytes) {
  std::memcpy(destination, source, bytes);
}
