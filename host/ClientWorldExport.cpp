// The registry's client world, exported by the program as the modules' way to the world
// (sdk/IClientWorld.h).
#include "host/Global.h"
#include "sdk/IClientWorld.h"

extern "C" __declspec(dllexport) IClientWorld* GetClientWorld() {
  return TheGlobal().ClientWorld();
}
