#include "tools/tablecli/Cp936.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#include <cerrno>
#endif

#include <cstdio>
#include <vector>

namespace tablecli {

namespace {

#ifdef _WIN32
bool Convert(const std::string& text, UINT from, UINT to, std::string* out, std::string* error) {
  out->clear();
  if (text.empty()) return true;
  const int wide = MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, text.data(),
                                       static_cast<int>(text.size()), nullptr, 0);
  if (wide <= 0) {
    *error = "invalid input text";
    return false;
  }
  std::vector<wchar_t> buffer(wide);
  MultiByteToWideChar(from, 0, text.data(), static_cast<int>(text.size()), buffer.data(), wide);
  BOOL lossy = FALSE;
  const int size = WideCharToMultiByte(to, 0, buffer.data(), wide, nullptr, 0, nullptr,
                                       to == CP_UTF8 ? nullptr : &lossy);
  if (size <= 0 || lossy) {
    *error = "a character has no equivalent in the target code page";
    return false;
  }
  out->resize(size);
  WideCharToMultiByte(to, 0, buffer.data(), wide, &(*out)[0], size, nullptr, nullptr);
  return true;
}
#else
bool Convert(const std::string& text, const char* from, const char* to, std::string* out,
             std::string* error) {
  out->clear();
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    *error = std::string("no conversion from ") + from + " to " + to;
    return false;
  }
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
      char message[96];
      std::snprintf(message, sizeof message, "cannot convert the byte at offset %zu",
                    static_cast<size_t>(in - input.data()));
      *error = message;
      ok = false;
      break;
    }
  }
  iconv_close(cd);
  return ok;
}
#endif

}  // namespace

bool Utf8ToCp936(const std::string& text, std::string* out, std::string* error) {
#ifdef _WIN32
  return Convert(text, CP_UTF8, 936, out, error);
#else
  return Convert(text, "UTF-8", "CP936", out, error);
#endif
}

bool Cp936ToUtf8(const std::string& text, std::string* out, std::string* error) {
#ifdef _WIN32
  return Convert(text, 936, CP_UTF8, out, error);
#else
  return Convert(text, "CP936", "UTF-8", out, error);
#endif
}

}  // namespace tablecli
