/*
 * Reads the running system's version and derives a name, a type code and a label from it. OsName
 * and OsType both go through Classify, so the name and the code cannot disagree; OsTypeLabel then
 * turns the code into its label. A failed read gives an all-zero OsVersion, which belongs to
 * neither platform family and ends as "Unknown".
 */
#include "diag/OsVersion.h"

#include <windows.h>

#include <cstdio>

namespace {

constexpr uint32_t kPlatform9x = 1;
constexpr uint32_t kPlatformNt = 2;

struct OsRow {
  int code;
  const char* name;
};

OsRow Classify(const OsVersion& version) {
  if (version.platform == kPlatformNt) {
    if (version.major != 5) return {kOsNt, "Windows NT 4"};
    switch (version.minor) {
      case 0: return {kOs2000, "Windows 2000"};
      case 1: return {kOsXp, "Windows XP"};
      case 2: return {kOsDotNet, "Windows .NET"};
      default: return {kOsUnknown, "Unknown"};
    }
  }
  // In the 9x family the minor number alone decides: 4.10 gives "Windows 98", 4.90 "Windows ME".
  if (version.platform == kPlatform9x) {
    switch (version.minor) {
      case 0: return {kOs95, "Windows 95"};
      case 10: return {kOs98, "Windows 98"};
      case 90: return {kOsMe, "Windows ME"};
      default: return {kOsUnknown, "Unknown"};
    }
  }
  return {kOsUnknown, "Unknown"};
}

}  // namespace

OsVersion CurrentOsVersion() {
  OSVERSIONINFOA info{};
  // GetVersionExA fails unless the structure's size is set first.
  info.dwOSVersionInfoSize = sizeof info;
  OsVersion version{};
  if (!GetVersionExA(&info)) return version;
  version.platform = info.dwPlatformId;
  version.major = info.dwMajorVersion;
  version.minor = info.dwMinorVersion;
  version.build = info.dwBuildNumber;
  std::snprintf(version.servicePack, sizeof version.servicePack, "%s", info.szCSDVersion);
  return version;
}

const char* OsName(const OsVersion& version) { return Classify(version).name; }

int OsType(const OsVersion& version) { return Classify(version).code; }

const char* OsTypeLabel(int code) {
  // The labels stand in the order of the OsTypeCode values, so kOsUnknown (9) falls just past the
  // nine entries.
  static const char* const kLabels[] = {"SI_OS_NT",  "SI_OS_2K",    "SI_OS_XP",
                                        "SI_OS_DOTNET", "SI_OS_95", "SI_OS_98",
                                        "SI_OS_ME",  "SI_OS_LINUX", "SI_OS_FREEBSD"};
  if (code < 0 || code >= static_cast<int>(sizeof kLabels / sizeof kLabels[0]))
    return "SI_OS_UNKNOWN";
  return kLabels[code];
}
