#include "shell/InputPump.h"

// The registry and its input module join here once the module host is built in; until then
// there is no input module to switch and no service to release.
PumpingSwitch InputPumpingSwitch() { return nullptr; }
void CloseRegistry() {}
