// The chat-window manager as the chat client module sees it (handed over through the chat
// client's AttachChatMgr). Owned by the program; lives until the process ends.
#pragma once

#include <cstdint>

class IChatMgr {
 public:
  // Shows (nonzero show command) or hides the independent chat window; hiding it while the
  // independent style is on stores the panes' rectangles.
  virtual void SetVisible(int32_t showCommand) = 0;
  // Moves the chat panes into the independent window (nonzero) or back into the game picture.
  virtual void SetIndependentStyle(int32_t on) = 0;
  // Nonzero while the panes live in the independent window.
  virtual uint8_t IsIndependentStyle() = 0;
  // Told by the display mode: full screen forces the panes back into the game picture.
  virtual void SetFullScreen(int32_t on) = 0;
  virtual int32_t IsFullScreen() = 0;
  // The manager is never deleted through this interface by a module.
  virtual ~IChatMgr() = default;
};
