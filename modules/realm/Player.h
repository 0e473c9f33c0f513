// The game module's player object: keeps the player's map position, answered to the frame's
// QueryPosition(2, 6, &position). It starts at kStartPosition; while the world's player thing
// has it follow that thing (FollowThing), the position is the thing's.
#pragma once

#include "sdk/IPlayer.h"

class CPlayer final : public IPlayer {
 public:
  static constexpr POINT kStartPosition{1000, 800};

  // Answers only (2, 6) (the map position); other queries get null and leave *position alone.
  IPositionReply* QueryPosition(int32_t what, int32_t how, POINT* position) override;
  const char* GetPlayerText() override { return nullptr; }
  // Called by the Beings module's player thing: follow thing (null: stop, keeping its last
  // position).
  void FollowThing(IThing* thing) override;

 private:
  POINT m_Position = kStartPosition;
  IThing* m_Followed = nullptr;
};
