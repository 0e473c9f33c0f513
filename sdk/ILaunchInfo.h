// The launch-credentials object as feature modules see it (registry slot GetLaunchInfo).
// Slot order is fixed. The last slot is the deleting destructor; under this compiler's ABI a
// virtual destructor takes two vtable entries (complete, then deleting), both at the end.
#pragma once

#include <cstdint>

class ILaunchInfo {
 public:
  // 0: no platform login (access code, or no proxy text); 1: logged in through the platform.
  virtual int GetLoginState() = 0;
  // Decimal text of the platform account number; owned by the object.
  virtual const char* GetAccountNumber() = 0;
  // Decimal text of the game signature's time value.
  virtual const char* GetSignatureTime() = 0;
  // The game signature bytes; *length receives the number of valid bytes.
  virtual const uint8_t* GetGameSignature(int32_t* length) = 0;
  // Always 0.
  virtual int32_t GetReservedValue() = 0;
  // Always empty: *length receives 0.
  virtual const uint8_t* GetReservedBlock(int32_t* length) = 0;
  // The café signature or gateway record; *length receives its length.
  virtual const uint8_t* GetCafeData(int32_t* length) = 0;
  // The platform's fifth item; *length receives its length without the NUL.
  virtual const char* GetProxyText(int32_t* length) = 0;
  // Same as GetGameSignature (a second entry kept for callers that use this slot).
  virtual const uint8_t* GetGameSignatureAgain(int32_t* length) = 0;
  virtual ~ILaunchInfo() = default;
};
