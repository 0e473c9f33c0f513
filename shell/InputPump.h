// The link from the main loop to the registry's input driver.
#pragma once

#include "shell/MainLoop.h"

// The switch that tells the input driver about queue draining; null while no input module exists.
PumpingSwitch InputPumpingSwitch();
