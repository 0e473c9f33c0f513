/*
 * Turns any nonzero OwnExit into kGameStateOwnExit; a missing file or key gives 0.
 */
#include "modules/realm/GameState.h"

#include <windows.h>

int32_t CGameState::GetState() {
  // Without the leading ".\" Windows would look for the file in its own directory.
  const UINT ownExit = GetPrivateProfileIntA("Option", "OwnExit", 0, ".\\config.ini");
  return ownExit != 0 ? kGameStateOwnExit : 0;
}
