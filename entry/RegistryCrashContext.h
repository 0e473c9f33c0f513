// Where the crash report finds the game's context: the registry's game application and player.
#pragma once

#include "diag/CrashReportHandler.h"

// Sources that read the registry at the moment of the crash (each null while unset).
CrashContextSources RegistryCrashContext();
