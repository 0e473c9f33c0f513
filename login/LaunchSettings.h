// Installation settings of the launch: the access code that starts the game without the
// platform login, the word that asks for the automatic login, and the café gateway's address.
// All live in config.ini, section "Launch". The access code has no built-in value: an
// installation without the setting accepts no -h code. The other two have built-in defaults.
// The access code and the automatic-login word are never written to a log or shown.
#pragma once

#include <cstddef>

// Reads "Launch"/"AccessCode" from iniPath into out (size bytes); empty when absent.
void ReadAccessCode(const char* iniPath, char* out, size_t size);
// Reads "Launch"/"AutoLoginWord" from iniPath into out (size bytes); the default when absent.
void ReadAutoLoginWord(const char* iniPath, char* out, size_t size);
// Reads "Launch"/"CafeGateway" from iniPath into out; the default when absent.
void ReadCafeGateway(const char* iniPath, char* out, size_t size);

// Default of the automatic-login word setting.
extern const char kDefaultAutoLoginWord[];
