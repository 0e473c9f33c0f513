/*
 * Gathers the launch credentials in one object whose memory layout is fixed. Parsing the command
 * line sets the login state and the automatic-login mark; the platform login then either fills in
 * placeholders or reads the items from the proxy, and may set the state back to 0. The café
 * request comes last, because it contacts the gateway only while the state is 0. The getters hand
 * out pointers into the object itself, so later steps change what a holder of such a pointer sees.
 */
#include "login/LaunchInfo.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "diag/TraceHelper.h"
#include "platform/LoadedLibrary.h"
#include "sdk/ILanhall.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// Modules read the object in place: pin the 32-bit layout behind the vtable pointer.
static_assert(offsetof(CLaunchInfo, m_LoginState) == 4, "layout");
static_assert(offsetof(CLaunchInfo, m_AutoLogin) == 8, "layout");
static_assert(offsetof(CLaunchInfo, m_AccountNumber) == 12, "layout");
static_assert(offsetof(CLaunchInfo, m_SignatureTime) == 45, "layout");
// The two 33-byte texts end at 12 + 33 + 33 = 78; two bytes of padding align this integer to 80.
// Resizing a text moves the members after it.
static_assert(offsetof(CLaunchInfo, m_GameSignatureLength) == 80, "layout");
static_assert(offsetof(CLaunchInfo, m_GameSignature) == 84, "layout");
static_assert(offsetof(CLaunchInfo, m_ReservedValue) == 212, "layout");
static_assert(offsetof(CLaunchInfo, m_ReservedBlockLength) == 216, "layout");
static_assert(offsetof(CLaunchInfo, m_ReservedBlock) == 220, "layout");
static_assert(offsetof(CLaunchInfo, m_CafeDataLength) == 476, "layout");
static_assert(offsetof(CLaunchInfo, m_CafeData) == 480, "layout");
static_assert(offsetof(CLaunchInfo, m_ProxyText) == 992, "layout");
static_assert(offsetof(CLaunchInfo, m_ProxyTextLength) == 1248, "layout");
static_assert(offsetof(CLaunchInfo, m_Proxy) == 1252, "layout");
// Holds only with 4-byte pointers: the last member starts at 1252 and ends at 1256.
static_assert(sizeof(CLaunchInfo) == 1256, "layout");
#pragma GCC diagnostic pop

namespace {

constexpr size_t kMaxCommandLine = 1024;
constexpr int kMaxTokens = 32;
constexpr size_t kMaxTokenChars = CLaunchInfo::kOptionValueBytes - 1;

// Null and empty text are refused, and so are signs and spaces: "123" passes, "-1" does not.
bool IsDigits(const char* text) {
  if (text == nullptr || *text == '\0') return false;
  for (; *text != '\0'; ++text)
    if (*text < '0' || *text > '9') return false;
  return true;
}

// One option value kept by the parser: at most 255 characters of its token.
struct OptionValue {
  bool present = false;
  char text[kMaxTokenChars + 1] = {};
  // A repeated option overwrites the earlier value, so the last one counts.
  void Set(const char* token) {
    present = true;
    std::snprintf(text, sizeof text, "%.*s", static_cast<int>(kMaxTokenChars), token);
  }
};

}  // namespace

CLaunchInfo& TheLaunchInfo() {
  static CLaunchInfo info;
  return info;
}

const uint8_t* CLaunchInfo::GetGameSignature(int32_t* length) {
  if (length != nullptr) *length = m_GameSignatureLength;
  return m_GameSignature;
}

const uint8_t* CLaunchInfo::GetReservedBlock(int32_t* length) {
  if (length != nullptr) *length = m_ReservedBlockLength;
  return m_ReservedBlock;
}

const uint8_t* CLaunchInfo::GetCafeData(int32_t* length) {
  if (length != nullptr) *length = m_CafeDataLength;
  return m_CafeData;
}

const char* CLaunchInfo::GetProxyText(int32_t* length) {
  if (length != nullptr) *length = m_ProxyTextLength;
  return m_ProxyText;
}

int CLaunchInfo::ParseCommandLine(char* text, const char* accessCode,
                                  const char* autoLoginWord) {
  // Longer text is refused whole, before anything is modified.
  if (text == nullptr || std::strlen(text) > kMaxCommandLine) return 0;

  OptionValue h, q;
  char pending = '\0';
  int tokens = 0;
  // Parsing stops after 32 tokens; the rest of the line is ignored without an error.
  for (char* cursor = text; *cursor != '\0' && tokens < kMaxTokens;) {
    if (*cursor == ' ') {
      ++cursor;
      continue;
    }
    char* token = cursor;
    while (*cursor != '\0' && *cursor != ' ') ++cursor;
    // Ends the token inside the caller's buffer and steps past the new terminator, which would
    // otherwise stop the loop.
    if (*cursor == ' ') *cursor++ = '\0';
    ++tokens;

    // Only the first letter after the dash or slash counts, in either case, and the value must be
    // a token of its own: "-h abc" stores "abc", while "-habc" stores nothing and waits for the
    // next token. A value that itself starts with a dash or slash is taken as an option.
    if (token[0] == '-' || token[0] == '/') {
      pending = static_cast<char>(std::tolower(static_cast<unsigned char>(token[1])));
    } else if (pending == 'h') {
      h.Set(token);
      pending = '\0';
    } else if (pending == 'q') {
      q.Set(token);
      pending = '\0';
    }
  }

  // Tested before q, so a matching code skips the platform login even when both options are given.
  // A wrong code is not final: q can still make the line acceptable.
  if (h.present && accessCode != nullptr && _stricmp(h.text, accessCode) == 0) {
    m_LoginState = 0;
    return 1;
  }
  if (!q.present) return 0;
  m_LoginState = 1;
  if (autoLoginWord != nullptr && _stricmp(q.text, autoLoginWord) == 0) {
    m_AutoLogin = 1;
    return 1;
  }
  // The state is already 1 here even when the value is refused, so callers must go by the result.
  return IsDigits(q.text) ? 1 : 0;
}

IGatepassProxy* CLaunchInfo::CreateLoginProxy() {
  // Kept across calls so that the library is loaded once; a failed load leaves null and is tried
  // again on the next call.
  static HMODULE gatepass = nullptr;
  if (gatepass == nullptr) gatepass = LoadLibraryA("Gatepass.dll");
  if (gatepass == nullptr) return nullptr;
  auto invoke = FindExport<GatepassInvokeFn>(gatepass, "Invoke");
  if (invoke == nullptr) return nullptr;
  IGatepassProxy* proxy = nullptr;
  invoke(1382, &proxy);
  return proxy;
}

// Stands in for the proxy's items when login is automatic. The lengths are 1 with a single zero
// byte, so the three buffers do not read as empty by their length.
void CLaunchInfo::FillAutoLoginDefaults() {
  std::snprintf(m_AccountNumber, sizeof m_AccountNumber, "%s", "9999");
  std::snprintf(m_SignatureTime, sizeof m_SignatureTime, "%s", "0");
  m_GameSignatureLength = 1;
  m_GameSignature[0] = 0;
  m_CafeDataLength = 1;
  m_CafeData[0] = 0;
  m_ProxyTextLength = 1;
  m_ProxyText[0] = '\0';
}

int CLaunchInfo::PlatformLogin(ITraceHelper* trace) {
  m_Proxy = nullptr;
  IGatepassProxy* proxy = CreateLoginProxy();
  if (proxy == nullptr) {
    LogMessageRaw(trace, "Failed to create gatepassproxy!\n");
    return 0;
  }
  m_Proxy = proxy;
  const int initialized = proxy->Initialize();
  // Tested before the result of Initialize: automatic login needs a proxy to exist but goes on
  // even if it could not be initialized.
  if (m_AutoLogin != 0) {
    FillAutoLoginDefaults();
    return 1;
  }
  if (initialized == 0) {
    LogMessageRaw(trace, "Failed to Initialize gatepassproxy!\n");
    return 0;
  }
  if (ReadLoginItems(trace, proxy) == 0) return 0;
  proxy->Release();
  m_Proxy = nullptr;
  return 1;
}

// Reads the items in order and stops at the first required one that fails, leaving the earlier
// ones stored. Only the proxy text may be missing. The size variable carries the capacity in and
// the delivered count out, so it is set again before each buffer.
int CLaunchInfo::ReadLoginItems(ITraceHelper* trace, IGatepassProxy* proxy) {
  uint32_t value = 0;
  if (proxy->GetValue(kItemAccountNumber, &value) == 0) {
    LogMessageRaw(trace, "Failed to Get Zuno Number!\n");
    return 0;
  }
  std::snprintf(m_AccountNumber, sizeof m_AccountNumber, "%u", value);
  if (proxy->GetValue(kItemSignatureTime, &value) == 0) {
    LogMessageRaw(trace, "Failed to Get GAMESIGNATURE TIME!\n");
    return 0;
  }
  std::snprintf(m_SignatureTime, sizeof m_SignatureTime, "%u", value);

  uint8_t lengthByte = 0;
  uint32_t size = 1;
  bool delivered = proxy->GetBuffer(kItemSignatureLength, &lengthByte, &size) != 0;
  // Makes the failure line below report length 0 when the length itself could not be read.
  if (!delivered) lengthByte = 0;
  size = kSignatureBytes;
  if (!delivered || proxy->GetBuffer(kItemSignature, m_GameSignature, &size) == 0) {
    LogMessageRaw(trace, "Get Game Signature Failed! Len:%d\n", lengthByte);
    return 0;
  }
  // The length byte may claim more than the proxy delivered (up to 255): clamped, so modules
  // never read beyond the bytes delivered into the member.
  const uint32_t deliveredBytes = std::min<uint32_t>(size, kSignatureBytes);
  // A length byte of 200 with 128 bytes delivered gives 128; 100 with 64 delivered gives 64.
  m_GameSignatureLength = static_cast<int32_t>(std::min<uint32_t>(lengthByte, deliveredBytes));

  size = kCafeBytes;
  if (proxy->GetBuffer(kItemCafeSignature, m_CafeData, &size) == 0) {
    LogMessageRaw(trace, "Get Netbar Signature Failed! \n");
    return 0;
  }
  // The forced terminator bounds the strlen below. The stored length includes the terminator: ten
  // characters give 11, an empty text 1.
  m_CafeData[kCafeBytes - 1] = 0;
  m_CafeDataLength = static_cast<int32_t>(std::strlen(reinterpret_cast<char*>(m_CafeData)) + 1);

  size = kProxyTextBytes;
  const int proxyText =
      proxy->GetBuffer(kItemProxyText, reinterpret_cast<uint8_t*>(m_ProxyText), &size);
  m_ProxyText[kProxyTextBytes - 1] = '\0';
  // Unlike the café length, this one leaves the terminator out, so an empty text gives 0.
  m_ProxyTextLength = static_cast<int32_t>(std::strlen(m_ProxyText));
  // Without a proxy text the login still succeeds, but state 0 makes RequestCafeInfo ask the
  // gateway later.
  m_LoginState = proxyText != 0 ? 1 : 0;
  return 1;
}

int CLaunchInfo::RequestCafeInfo(ITraceHelper* trace, const char* gateway) {
  if (m_LoginState != 0) return 1;
  const CLoadedLibrary library("lanhall_client_api.dll");
  auto request = library.Export<LanhallRequestFn>("LANHALL_api_req_netbar_lv");
  if (request == nullptr) {  // no gateway library: reported like a gateway error
    LogMessageRaw(trace, "获取网吧信息失败:err=%d\n", -1);
    return 0;
  }
  char result[kGatewayBufferBytes] = {};
  char second[kGatewayBufferBytes] = {};
  int size = kGatewayBufferBytes;
  // size goes in as the capacity of result and comes back as the record's length, hence the range
  // check before copying.
  const int error = request(60, 9000, gateway != nullptr ? gateway : "", result, &size, second,
                            kGatewayBufferBytes);
  if (error != 0) {
    LogMessageRaw(trace, "获取网吧信息失败:err=%d\n", error);
    return 0;
  }
  // A record larger than the buffer the gateway was given cannot be whole: refuse it like
  // one beyond the café data's capacity, rather than read past the buffer.
  if (size < 0 || size > kGatewayBufferBytes) {
    LogMessageRaw(trace, "网吧信息过长:len=%d\n", size);
    return 0;
  }
  // At most 256 bytes go into the 512-byte member. The length is the record's own, with no
  // terminator added.
  std::memcpy(m_CafeData, result, static_cast<size_t>(size));
  m_CafeDataLength = size;
  return 1;
}
