// The chat client of the Parley module: keeps the chat lines and notices, writes them into the
// toolkit's chat panes and draws its own overlay onto the game picture. Made by
// CreateParleyClient; ends through its Release.
#pragma once

#include <cstdint>

#include "sdk/Colour565.h"

class ICanvas;
class IChatMgr;

class IParley {
 public:
  // Called once by the module's helper; the object is gone afterwards.
  virtual void Release() = 0;
  // Called by the frame tick after the scene: draws the client's overlay onto canvas.
  virtual void Draw(ICanvas* canvas) = 0;
  // Called by the chat-window manager at start-up with itself (owned by the program).
  virtual void AttachChatMgr(IChatMgr* manager) = 0;
  // Called by the program with a notice for the player (kind 2: a system notice); the text is
  // copied.
  virtual void ShowNotice(int32_t kind, const char* text) = 0;

 protected:
  ~IParley() = default;
};

// Export of Parley.dll: CreateParleyClient(1, registry, out client) -> nonzero on success.
class IGlobal;
using CreateParleyClientFn = int32_t (*)(int32_t version, IGlobal* registry, IParley** out);
