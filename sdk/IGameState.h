// The game state object, placed in the registry by the game module. Owned by the module.
#pragma once

#include <cstdint>

class IGameState {
 public:
  // Asked by the window procedure when the player closes the window: 4 when the game offers its
  // own way out.
  virtual int32_t GetState() = 0;

 protected:
  ~IGameState() = default;
};

constexpr int32_t kGameStateOwnExit = 4;
