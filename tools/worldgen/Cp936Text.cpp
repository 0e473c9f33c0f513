/*
 * Converts text between UTF-8 and code page 936 with a single iconv call, into a buffer sized
 * beforehand for the worst growth.
 */
#include "tools/worldgen/Cp936Text.h"

#include <iconv.h>

namespace worldgen {

namespace {

// text from encoding `from` to `to`; growth bounds the output's bytes per input byte.
bool Convert(const char* to, const char* from, const std::string& text, size_t growth,
             std::string* out) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  // Ten bytes at growth 3 get 31 bytes of room. The extra byte gives even an empty text a buffer
  // to point into.
  std::string result(text.size() * growth + 1, '\0');
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  char* outPtr = &result[0];
  size_t outLeft = result.size();
  const bool ok = iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1);
  iconv_close(cd);
  // Cuts off the unused room. After a failure, out receives the part converted before the fault,
  // so the result must be tested.
  result.resize(result.size() - outLeft);
  *out = result;
  return ok;
}

}  // namespace

bool Utf8ToCp936(const std::string& utf8, std::string* out) {
  return Convert("CP936", "UTF-8", utf8, 2, out);
}

bool Cp936ToUtf8(const std::string& cp936, std::string* out) {
  return Convert("UTF-8", "CP936", cp936, 3, out);
}

}  // namespace worldgen
