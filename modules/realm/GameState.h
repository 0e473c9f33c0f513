// The game module's game state: offers the game's own way out (state 4) when config.ini asks
// for it with [Option] OwnExit=1 (default 0: the program asks the player itself).
#pragma once

#include "sdk/IGameState.h"

class CGameState final : public IGameState {
 public:
  // Reads the setting from ".\config.ini" of the working directory on every call.
  int32_t GetState() override;
};
