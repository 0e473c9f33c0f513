// The installed DirectX version as the system report names it.
#pragma once

#include <cstddef>

// Called by the system report: the "Version" value under HKLM\SOFTWARE\Microsoft\DirectX into
// out (NUL-terminated). False when the key or the value cannot be read.
bool ReadDirectXVersion(char* out, size_t size);
// The release name of a registry version text; "9.0c +" for every text not in the table.
const char* DirectXName(const char* registryVersion);
