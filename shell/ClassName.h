// The main window's class name: random for every run, so that other programs cannot find the
// window by a fixed class.
#pragma once

#include <cstddef>

// Writes a random name of 25 to 39 characters drawn with rand() (upper-case letters, about
// one in four a digit) into buffer, NUL-terminated. buffer must hold at least 40 bytes.
void MakeRandomClassName(char* buffer, size_t size);

constexpr size_t kClassNameBytes = 40;
