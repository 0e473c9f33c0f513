// Copying large records with the C library's memcpy, called rather than expanded in line.
#pragma once

#include <cstddef>

// Copies bytes from source to destination (not overlapping). A compiler expands a copy of a
// known size into a plain string move; the library's memcpy picks the fastest way the
// processor offers for blocks of kilobytes (about a quarter faster for the 6,480-byte
// equipment records on the build machine). Defined out of line so that the size stays unknown.
void CopyLargeRecord(void* destination, const void* source, size_t bytes);
