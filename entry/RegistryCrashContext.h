// Where the crash report finds the game's context: the registry's game application and player,
// and the world's flight ring.
#pragma once

#include "diag/CrashReportHandler.h"

// Sources that read the registry at the moment of the crash (each null while unset).
CrashContextSources RegistryCrashContext();

class CFlightRing;
// Freezes ring (null or off: false) and describes it as the session file the handler writes.
bool FreezeFlightRing(CFlightRing* ring, CrashSession* out);
