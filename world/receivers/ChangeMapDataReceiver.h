// Class 5 kind 4: the server moves the player to a map (change kind, map id, x, y). Only kind 1
// loads a map; the load time goes to the trace, a failure to a warning box.
#pragma once

#include "sdk/IDataReceiver.h"

class IWorldServices;

class CChangeMapDataReceiver final : public IDataReceiver {
 public:
  static constexpr uint32_t kMinLength = 16;
  static constexpr uint32_t kChangeKindLoad = 1;

  explicit CChangeMapDataReceiver(IWorldServices& services) : m_Services(services) {}
  int32_t OnReceived(const void* buffer, uint32_t length) override;

 private:
  IWorldServices& m_Services;
};
