// The scene object, placed in the registry by the game module: sees window messages before the
// game does and hears the game's notifications. Owned by the game module.
#pragma once

#include <cstdint>

class IScene {
 public:
  // Called with a window message (or game event) and its two arguments; 0 stops further
  // handling of it.
  virtual int32_t OnMessage(uint32_t message, uint32_t argument1, uint32_t argument2) = 0;
  // Game notification: (106, 3, 0, 0) when the player closes the window, (183, 4, full-screen
  // state, 0) on a full-screen change.
  virtual void Notify(int32_t code, int32_t kind, int32_t value, int32_t reserved) = 0;

 protected:
  ~IScene() = default;
};

// The game event the frame sends through OnMessage(kSceneEventDrawFrame, 0, 0) after the map
// view has drawn: the scene draws onto the frame being drawn.
constexpr uint32_t kSceneEventDrawFrame = 15;

constexpr int32_t kSceneNotifyClosing = 106;
constexpr int32_t kSceneNotifyFullScreen = 183;
