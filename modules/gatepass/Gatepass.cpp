// Gatepass.dll stand-in: the platform login proxy. Its items come from Gatepass.ini in the
// working directory, written by the installation or by a test:
//   [Proxy]
//   Initialize=1          result of Initialize (default 0: not connected)
//   Value2=12345          numeric items, unsigned decimal; a missing key fails GetValue
//   Buffer4=0A1B2C        buffer items as hex bytes; a missing key fails GetBuffer
// GetBuffer copies what fits into the caller's buffer and reports the item's whole length, which
// may exceed the buffer's size.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "sdk/IGatepassProxy.h"

namespace {

const char kSection[] = "Proxy";

void SettingsPath(char* out, size_t size) {
  char folder[MAX_PATH] = {};
  GetCurrentDirectoryA(sizeof folder, folder);
  std::snprintf(out, size, "%s\\Gatepass.ini", folder);
}

bool ReadSetting(const char* key, char* out, DWORD size) {
  char path[MAX_PATH + 16];
  SettingsPath(path, sizeof path);
  const char kMissing[] = "\x01missing";
  GetPrivateProfileStringA(kSection, key, kMissing, out, size, path);
  return std::strcmp(out, kMissing) != 0;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

class GatepassProxy final : public IGatepassProxy {
 public:
  int GetVersion() override { return 1382; }

  int Initialize() override {
    char text[16];
    m_Ready = ReadSetting("Initialize", text, sizeof text) && std::strcmp(text, "0") != 0;
    return m_Ready ? 1 : 0;
  }

  void Release() override { delete this; }
  int IsReady() override { return m_Ready ? 1 : 0; }

  int GetValue(int item, uint32_t* value) override {
    char key[16], text[32];
    std::snprintf(key, sizeof key, "Value%d", item);
    if (!m_Ready || value == nullptr || !ReadSetting(key, text, sizeof text)) return 0;
    char* end = nullptr;
    const unsigned long parsed = std::strtoul(text, &end, 10);
    if (end == text || *end != '\0') return 0;
    *value = static_cast<uint32_t>(parsed);
    return 1;
  }

  int GetBuffer(int item, uint8_t* buffer, uint32_t* size) override {
    char key[16], text[2048];
    std::snprintf(key, sizeof key, "Buffer%d", item);
    if (!m_Ready || buffer == nullptr || size == nullptr || !ReadSetting(key, text, sizeof text))
      return 0;
    uint32_t length = 0;
    for (const char* p = text; p[0] != '\0' && p[1] != '\0'; p += 2, ++length) {
      const int high = HexDigit(p[0]), low = HexDigit(p[1]);
      if (high < 0 || low < 0) return 0;
      if (length < *size) buffer[length] = static_cast<uint8_t>(high << 4 | low);
    }
    *size = length;
    return 1;
  }

 private:
  bool m_Ready = false;
};

}  // namespace

// Invoke(1382, &proxy): leaves a new proxy in *proxy for code 1382, null otherwise. The caller
// ends the proxy with Release.
extern "C" __declspec(dllexport) int Invoke(int code, IGatepassProxy** proxy) {
  if (proxy == nullptr) return 0;
  *proxy = code == 1382 ? new GatepassProxy : nullptr;
  return *proxy != nullptr ? 1 : 0;
}

static_assert(std::is_same<decltype(&Invoke), GatepassInvokeFn>::value, "factory signature");
