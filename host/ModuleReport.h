// The four reporting families of the module helpers (and the two quirks of Tickline and
// Terrain): what a failed Create shows, writes or keeps.
#pragma once

#include <windows.h>

#include "host/ModulePolicy.h"

// The step of Create that raised a text.
enum class FailureStep { kLoad, kExport, kFactory };

// Reports the text that step raised. lastError is the thread's last error right after the
// failure; errorText is the helper's error text (kModuleErrorTextSize bytes) or null.
void ReportRaised(const ModuleRow& row, FailureStep step, DWORD lastError, char* errorText);
// Reports anything else that was thrown (or raised) while the factory ran.
void ReportCatchAll(const ModuleRow& row, DWORD lastError, char* errorText);
// Copies text into errorText, cut to kModuleErrorTextSize - 1 characters.
void KeepErrorText(char* errorText, const char* text);
