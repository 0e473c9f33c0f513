// The operating system as the system report names it: the version information of the running
// system and the names and type codes derived from it.
#pragma once

#include <cstdint>

struct OsVersion {
  uint32_t platform;  // 1: the 9x family, 2: the NT family
  uint32_t major;
  uint32_t minor;
  uint32_t build;
  char servicePack[128];
};

// System type codes; OsTypeLabel names each.
enum OsTypeCode : int {
  kOsNt = 0,
  kOs2000 = 1,
  kOsXp = 2,
  kOsDotNet = 3,
  kOs95 = 4,
  kOs98 = 5,
  kOsMe = 6,
  kOsLinux = 7,
  kOsFreeBsd = 8,
  kOsUnknown = 9,
};

// Called by the system report: the version information of the running system.
OsVersion CurrentOsVersion();
// The system's name ("Windows XP", ..., "Unknown").
const char* OsName(const OsVersion& version);
// The system type code of the same decisions.
int OsType(const OsVersion& version);
// "SI_OS_NT", ...; "SI_OS_UNKNOWN" for every code without a label of its own.
const char* OsTypeLabel(int code);
