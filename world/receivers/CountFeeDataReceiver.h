// Class 5 kind 11: a play-time (count-fee) notice, a 128-byte text at byte 12, shown by the
// game application in the notice colour.
#pragma once

#include "sdk/IDataReceiver.h"

class IWorldServices;

class CCountFeeDataReceiver final : public IDataReceiver {
 public:
  static constexpr uint32_t kMinLength = 140;
  static constexpr uint32_t kTextOffset = 12;
  static constexpr uint32_t kTextSize = 128;
  // 255, 210, 44 as a 5-6-5 colour, widened back to 24 bits.
  static constexpr uint32_t kNoticeColour = 0xFFD02D;

  explicit CCountFeeDataReceiver(IWorldServices& services) : m_Services(services) {}
  int32_t OnReceived(const void* buffer, uint32_t length) override;

 private:
  IWorldServices& m_Services;
};
