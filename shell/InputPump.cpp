#include "shell/InputPump.h"

#include "host/Global.h"
#include "sdk/IInputDriver.h"

namespace {
// Looked up on every call: the input module arrives with the game's initialisation.
void SetRegistryPumping(int on) {
  if (IInputDriver* input = TheGlobal().GetInputDriver()) input->SetPumping(on);
}
}  // namespace

PumpingSwitch InputPumpingSwitch() { return SetRegistryPumping; }
