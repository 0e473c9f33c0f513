// The game module's scene object: sees the game's messages and draws onto each frame when the
// frame sends it kSceneEventDrawFrame.
#pragma once

#include "sdk/IScene.h"

class ICanvas;

class CScene final : public IScene {
 public:
  int32_t OnMessage(uint32_t message, uint32_t argument1, uint32_t argument2) override;
  void Notify(int32_t code, int32_t kind, int32_t value, int32_t reserved) override;

 private:
  // Draws the scene onto the frame being drawn (the toolkit desktop's current canvas).
  void DrawFrame();
};
