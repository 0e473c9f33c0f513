// The platform login proxy handed out by Gatepass.dll's Invoke(1382, &proxy). Game uses
// Initialize, Release, GetValue and GetBuffer; GetVersion and IsReady are the proxy's own.
#pragma once

#include <cstdint>

class IGatepassProxy {
 public:
  // Version of the proxy interface.
  virtual int GetVersion() = 0;
  // Connects the proxy to the platform's login data; non-zero on success.
  virtual int Initialize() = 0;
  // Ends the proxy; called once by the login code, the object is gone afterwards.
  virtual void Release() = 0;
  // Non-zero once Initialize succeeded.
  virtual int IsReady() = 0;
  // Stores numeric item `item` in *value; non-zero on success.
  virtual int GetValue(int item, uint32_t* value) = 0;
  // Copies buffer item `item` into buffer; *size is the buffer's size on entry and the number
  // of bytes delivered on return (never more than the buffer holds). Non-zero on success.
  virtual int GetBuffer(int item, uint8_t* buffer, uint32_t* size) = 0;

 protected:
  ~IGatepassProxy() = default;
};

// Invoke(1382, &proxy): the proxy factory; leaves the proxy (or null) in *proxy.
using GatepassInvokeFn = int (*)(int code, IGatepassProxy** proxy);

// The proxy's item numbers.
enum GatepassItem : int {
  kItemAccountNumber = 2,
  kItemSignatureLength = 3,
  kItemSignature = 4,
  kItemProxyText = 5,
  kItemSignatureTime = 6,
  kItemCafeSignature = 7,
};
