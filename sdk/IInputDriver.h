// The input driver of the Steer module: receives the window's input and the server's messages,
// and dispatches the messages to registered receivers. Made by dllCreateSteer.
#pragma once

#include <cstdint>

class IDataReceiver;
class IGlobal;

class IInputDriver {
 public:
  // Called by the game application with the message's wParam and lParam.
  virtual int32_t OnLButtonUp(uint32_t wParam, uint32_t lParam) = 0;
  virtual int32_t OnLButtonDown(uint32_t wParam, uint32_t lParam) = 0;
  virtual int32_t OnRButtonDown(uint32_t wParam, uint32_t lParam) = 0;
  virtual int32_t OnRButtonUp(uint32_t wParam, uint32_t lParam) = 0;
  virtual int32_t OnMouseMove(uint32_t wParam, uint32_t lParam) = 0;
  // Nonzero lets the game's hot-key table run for this key.
  virtual int32_t OnKeyDown(uint32_t wParam, uint32_t lParam) = 0;
  virtual int32_t OnKeyUp(uint32_t wParam, uint32_t lParam) = 0;
  // Offered every numbered application command first; 0 vetoes it.
  virtual int32_t FilterCommand(int32_t command, uintptr_t data, uintptr_t out) = 0;
  // Called once by the map-view helper; the object is gone afterwards.
  virtual void Release() = 0;
  // Called by the client world: receiver (not owned) gets every message of (class, kind).
  virtual void RegisterReceiver(IDataReceiver* receiver, int32_t messageClass,
                                int32_t messageKind) = 0;
  // Called by the main loop: 1 while the window's message queue is drained, 0 otherwise.
  virtual void SetPumping(int32_t pumping) = 0;

 protected:
  ~IInputDriver() = default;
};

// Export of Steer.dll: dllCreateSteer(registry, out driver) -> nonzero on success.
using dllCreateSteerFn = int32_t (*)(IGlobal* registry, IInputDriver** out);
