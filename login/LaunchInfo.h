// Launch credentials: parses the launcher's command line, performs the platform login through
// Gatepass.dll when the launcher asks for it, completes the café data through the gateway
// library, and keeps all of it for the feature modules (registry slot GetLaunchInfo).
#pragma once

#include <cstddef>
#include <cstdint>

#include "sdk/IGatepassProxy.h"
#include "sdk/ILaunchInfo.h"

class ITraceHelper;

class CLaunchInfo final : public ILaunchInfo {
 public:
  CLaunchInfo() = default;

  int GetLoginState() override { return m_LoginState; }
  const char* GetAccountNumber() override { return m_AccountNumber; }
  const char* GetSignatureTime() override { return m_SignatureTime; }
  const uint8_t* GetGameSignature(int32_t* length) override;
  int32_t GetReservedValue() override { return m_ReservedValue; }
  const uint8_t* GetReservedBlock(int32_t* length) override;
  const uint8_t* GetCafeData(int32_t* length) override;
  const char* GetProxyText(int32_t* length) override;
  const uint8_t* GetGameSignatureAgain(int32_t* length) override { return GetGameSignature(length); }

  // Called first by WinMain; splits text in place. accessCode and autoLoginWord are the
  // installation's settings (compared without regard to case; neither is kept; an empty one
  // matches no option value). 1 when the command line is acceptable.
  int ParseCommandLine(char* text, const char* accessCode, const char* autoLoginWord);
  // Called by WinMain when GetLoginState() is 1; failure lines go through trace. 1 on success.
  int PlatformLogin(ITraceHelper* trace);
  // Called once by RunGame before the main loop; gateway is the café gateway's address.
  // 1 when café data is present or was obtained.
  int RequestCafeInfo(ITraceHelper* trace, const char* gateway);
  // Loads Gatepass.dll (once per process, never unloaded) and asks it for a proxy; null if none.
  static IGatepassProxy* CreateLoginProxy();

  int32_t AutoLogin() const { return m_AutoLogin; }

  // Sizes of the fixed members; the layout below is what modules read.
  static constexpr size_t kNumberText = 33;
  static constexpr size_t kSignatureBytes = 128;
  static constexpr size_t kReservedBytes = 256;
  static constexpr size_t kCafeBytes = 512;
  static constexpr size_t kProxyTextBytes = 256;
  static constexpr int kGatewayBufferBytes = 256;
  // Room for an option value as the parser compares it (a token's first 255 characters): the
  // access code and the automatic-login word are read into buffers of this size, so a setting
  // is compared whole.
  static constexpr size_t kOptionValueBytes = 256;

 private:
  void FillAutoLoginDefaults();
  int ReadLoginItems(ITraceHelper* trace, IGatepassProxy* proxy);

 public:
  int32_t m_LoginState = 0;
  int32_t m_AutoLogin = 0;
  char m_AccountNumber[kNumberText] = {};
  char m_SignatureTime[kNumberText] = {};
  int32_t m_GameSignatureLength = 0;
  uint8_t m_GameSignature[kSignatureBytes] = {};
  int32_t m_ReservedValue = 0;
  int32_t m_ReservedBlockLength = 0;
  uint8_t m_ReservedBlock[kReservedBytes] = {};
  int32_t m_CafeDataLength = 0;
  uint8_t m_CafeData[kCafeBytes] = {};
  char m_ProxyText[kProxyTextBytes] = {};
  int32_t m_ProxyTextLength = 0;
  IGatepassProxy* m_Proxy = nullptr;
};

// The process's one launch-credentials object.
CLaunchInfo& TheLaunchInfo();
