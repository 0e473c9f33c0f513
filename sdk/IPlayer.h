// The player object, placed in the registry by the game module. Owned by the module.
#pragma once

#include <windows.h>

#include <cstdint>

class IThing;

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
  // Called by the world's player thing (Beings) when it is made and, with null, when it ends:
  // while it follows a thing, QueryPosition answers that thing's position. A player object
  // that cannot follow keeps its own position.
  virtual void FollowThing(IThing* thing) {}

 protected:
  ~IPlayer() = default;
};
