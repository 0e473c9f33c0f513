// A receiver of one kind of server message, registered with the input driver.
#pragma once

#include <cstdint>

class IDataReceiver {
 public:
  // Called by the input driver on the main thread with the message body (length bytes,
  // little-endian fields), valid only during the call. 1 when handled, 0 when refused.
  virtual int32_t OnReceived(const void* buffer, uint32_t length) = 0;

 protected:
  ~IDataReceiver() = default;
};
