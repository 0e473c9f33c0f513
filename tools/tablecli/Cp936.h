// Conversions between UTF-8 (the readable data sources) and code page 936 (what the game reads).
#pragma once

#include <string>

namespace tablecli {

// Converts text; false, with *error naming the first line at fault, when a character has no
// equivalent or the input is not valid in its encoding. Nothing is replaced silently.
bool Utf8ToCp936(const std::string& text, std::string* out, std::string* error);
bool Cp936ToUtf8(const std::string& text, std::string* out, std::string* error);

}  // namespace tablecli
