// Class 5 kind 5: an action of a thing (uid, 16-bit action code, payload), handed to the thing.
#pragma once

#include "sdk/IDataReceiver.h"

class IWorldServices;

class CMainActionDataReceiver final : public IDataReceiver {
 public:
  static constexpr uint32_t kMinLength = 10;

  explicit CMainActionDataReceiver(IWorldServices& services) : m_Services(services) {}
  int32_t OnReceived(const void* buffer, uint32_t length) override;

 private:
  IWorldServices& m_Services;
};
