// The player object, placed in the registry by the game module. Owned by the module.
#pragma once

#include <windows.h>

#include <cstdint>

// What QueryPosition hands back; the caller releases it at once.
class IPositionReply {
 public:
  // Called once by the caller of QueryPosition; the object is gone afterwards.
  virtual void Release() = 0;

 protected:
  ~IPositionReply() = default;
};

class IPlayer {
 public:
  // Called by the frame tick with (2, 6, position): writes the player's map position into
  // *position; returns an object the caller releases at once, or null.
  virtual IPositionReply* QueryPosition(int32_t what, int32_t how, POINT* position) = 0;
  // A text describing the player (owned by the object, valid until the next call) or null.
  virtual const char* GetPlayerText() = 0;

 protected:
  ~IPlayer() = default;
};
