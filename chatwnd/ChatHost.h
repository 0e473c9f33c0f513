// What the chat-window manager reaches outside itself: the toolkit's desktop, the chat client,
// the display mode and the game application's message hook. The program's own answers come
// from GameChatHost(); a manager is given its host when it is made.
#pragma once

#include <windows.h>

#include "sdk/IGameApp.h"

class IParley;
class XDesktop;

class IChatHost {
 public:
  // The toolkit's desktop, or null (then positions are neither loaded, applied nor saved).
  virtual XDesktop* Desktop() = 0;
  // The registry's chat client, or null.
  virtual IParley* Parley() = 0;
  // True while the game runs in full screen.
  virtual bool IsFullScreen() = 0;
  // Sees every message of the chat window before the window handles it.
  virtual void OnMessage(const GameMessage& message) = 0;

 protected:
  ~IChatHost() = default;
};

// The program's host: XDesktop::GetInstance, the registry's chat client, CDisplayMode and
// TheGameApp().OnMessage. Lives for the process.
IChatHost& GameChatHost();
