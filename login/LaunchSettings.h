// Installation settings of the launch: the access code that starts the game without the
// platform login, and the café gateway's address. Both live in config.ini, section "Launch",
// with built-in defaults; the access code is never written to a log or shown.
#pragma once

#include <cstddef>

// Reads "Launch"/"AccessCode" from iniPath into out (size bytes); the default when absent.
void ReadAccessCode(const char* iniPath, char* out, size_t size);
// Reads "Launch"/"CafeGateway" from iniPath into out; the default when absent.
void ReadCafeGateway(const char* iniPath, char* out, size_t size);

// Default of the access code setting.
extern const char kDefaultAccessCode[];
