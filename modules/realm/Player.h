// The game module's player object: keeps the player's map position, answered to the frame's
// QueryPosition(2, 6, &position). It starts at kStartPosition.
#pragma once

#include "sdk/IPlayer.h"

class CPlayer final : public IPlayer {
 public:
  static constexpr POINT kStartPosition{1000, 800};

  // Answers only (2, 6) (the map position); other queries get null and leave *position alone.
  IPositionReply* QueryPosition(int32_t what, int32_t how, POINT* position) override;
  const char* GetPlayerText() override { return nullptr; }

 private:
  POINT m_Position = kStartPosition;
};
