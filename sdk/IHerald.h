// The event server of the Herald module: listeners subscribe to events (class, kind) and hear
// every event of that pair that is fired. Made by CreateHerald; used on the main thread.
#pragma once

#include <cstdint>

class IEventListener {
 public:
  // Called by the event server for every fired event the listener subscribed to; data
  // (length bytes) is the firer's and valid only during the call.
  virtual void OnEvent(int32_t eventClass, int32_t eventKind, const void* data,
                       uint32_t length) = 0;

 protected:
  ~IEventListener() = default;
};

class IHerald {
 public:
  // Called once by the module's helper; the object is gone afterwards.
  virtual void Release() = 0;
  // Called by subscribers: listener (not owned, must outlive the server or stay subscribed
  // for its life) hears events (eventClass, eventKind); value is 0 in this game; description
  // (copied) names the subscriber. Nonzero on success.
  virtual int32_t Subscribe(IEventListener* listener, int32_t eventClass, int32_t eventKind,
                            int32_t value, const char* description) = 0;
  // Called by any module: delivers the event at once to its subscribers, in subscription
  // order. Returns how many listeners heard it.
  virtual int32_t Fire(int32_t eventClass, int32_t eventKind, const void* data,
                       uint32_t length) = 0;

 protected:
  ~IHerald() = default;
};
