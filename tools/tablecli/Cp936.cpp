#include "tools/tablecli/Cp936.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#include <cerrno>
#endif

#include <algorithm>
#include <vector>

namespace tablecli {

namespace {

#ifdef _WIN32
using Encoding = UINT;
constexpr Encoding kUtf8 = CP_UTF8;
constexpr Encoding kCp936 = 936;

// Converts text; false when it is not valid in its encoding or a character has no equivalent.
bool Convert(const std::string& text, Encoding from, Encoding to, std::string* out) {
  out->clear();
  if (text.empty()) return true;
  const int wide = MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, text.data(),
                                       static_cast<int>(text.size()), nullptr, 0);
  if (wide <= 0) return false;
  std::vector<wchar_t> buffer(wide);
  MultiByteToWideChar(from, 0, text.data(), static_cast<int>(text.size()), buffer.data(), wide);
  BOOL lossy = FALSE;
  const int size = WideCharToMultiByte(to, 0, buffer.data(), wide, nullptr, 0, nullptr,
                                       to == CP_UTF8 ? nullptr : &lossy);
  if (size <= 0 || lossy) return false;
  out->resize(size);
  WideCharToMultiByte(to, 0, buffer.data(), wide, &(*out)[0], size, nullptr, nullptr);
  return true;
}
#else
using Encoding = const char*;
constexpr Encoding kUtf8 = "UTF-8";
constexpr Encoding kCp936 = "CP936";

// Converts text; false when it is not valid in its encoding or a character has no equivalent.
bool Convert(const std::string& text, Encoding from, Encoding to, std::string* out) {
  out->clear();
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::vector<char> input(text.begin(), text.end());
  char* in = input.data();
  size_t inLeft = input.size();
  bool ok = true;
  while (inLeft > 0) {
    char chunk[4096];
    char* o = chunk;
    size_t outLeft = sizeof chunk;
    const size_t result = iconv(cd, &in, &inLeft, &o, &outLeft);
    out->append(chunk, o - chunk);
    if (result == static_cast<size_t>(-1) && errno != E2BIG) {
      ok = false;
      break;
    }
  }
  iconv_close(cd);
  return ok;
}
#endif

// Converts text, or names the first line that does not convert (a line break is one byte in
// both encodings and never part of a character, so lines convert on their own).
bool ConvertNamingTheLine(const std::string& text, Encoding from, Encoding to, const char* fault,
                          std::string* out, std::string* error) {
  if (Convert(text, from, to, out)) return true;
  int line = 1;
  std::string piece;
  for (size_t start = 0; start < text.size(); ++line) {
    const size_t end = std::min(text.find('\n', start), text.size());
    if (!Convert(text.substr(start, end - start), from, to, &piece)) break;
    start = end + 1;
  }
  *error = "line " + std::to_string(line) + ": " + fault;
  return false;
}

}  // namespace

bool Utf8ToCp936(const std::string& text, std::string* out, std::string* error) {
  return ConvertNamingTheLine(text, kUtf8, kCp936,
                              "not UTF-8, or a character code page 936 cannot hold", out, error);
}

bool Cp936ToUtf8(const std::string& text, std::string* out, std::string* error) {
  return ConvertNamingTheLine(text, kCp936, kUtf8, "not valid code page 936 text", out, error);
}

}  // namespace tablecli
