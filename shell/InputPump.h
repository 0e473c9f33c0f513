// The link from the main loop to the input driver and the registry.
#pragma once

#include "shell/MainLoop.h"

// The switch that tells the input driver about queue draining; null while no input module exists.
PumpingSwitch InputPumpingSwitch();
// Releases the registry's services at shutdown.
void CloseRegistry();
