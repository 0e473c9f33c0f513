// The client's model of the world: the things the server announced, kept by uid, and the
// receivers of the server's world messages. Embedded in the registry (CGlobal) and created by
// the game initialisation after the input module exists.
#pragma once

class CClientWorld {
 public:
  CClientWorld() = default;
  CClientWorld(const CClientWorld&) = delete;
  CClientWorld& operator=(const CClientWorld&) = delete;

  // Called once by CGameApp::InitGame (start-up step "game world"). 1 on success.
  int Create();
};
