// Conversions between UTF-8 (the readable session and map sources) and code page 936 (the
// bytes the game reads), through iconv.
#pragma once

#include <string>

namespace worldgen {

// Converts text; false when a character has no equivalent or the input is not valid in its
// encoding (nothing is replaced silently).
bool Utf8ToCp936(const std::string& utf8, std::string* out);
bool Cp936ToUtf8(const std::string& cp936, std::string* out);

}  // namespace worldgen
