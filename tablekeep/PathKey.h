// The manager's key for a path: made absolute against the working directory (unless it starts
// with a drive letter), cut to 259 characters and upper-cased. Dots, forward slashes and doubled
// separators are kept as written.
#pragma once

namespace tablekeep {

constexpr int kPathKeySize = 260;

// Writes the key of path into key (kPathKeySize bytes, zero-filled first). path may not be null.
void NormalisePath(const char* path, char* key);

}  // namespace tablekeep
