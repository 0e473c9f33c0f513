// The system information report: every line in order from a fixed set of facts, the names of
// the operating system and the DirectX release, and the processor identification over a
// scripted CPUID.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "diag/DirectXVersion.h"
#include "diag/OsVersion.h"
#include "diag/ProcessorIdentity.h"
#include "diag/SystemInfo.h"
#include "diag/TraceHelper.h"
#include "tools/dataload/RecordingLogbook.h"


namespace {

// A complete set of facts in which everything can be read; tests copy it and change only the
// fields they are about.
SystemFacts SampleFacts() {
  SystemFacts facts{};
  facts.year = 2026;
  facts.month = 12;
  facts.day = 17;
  facts.hour = 9;
  facts.minute = 5;
  facts.second = 7;
  facts.os = {2, 6, 1, 7601, "Service Pack 1"};
  facts.processorCount = 3;
  // One hertz short of 2395 MHz: the report must say 2394, so the division cuts and does not
  // round.
  facts.cpuFrequencyHz = 2394999999ull;
  // The flags alternate, so two neighbouring feature lines that were swapped in the report would
  // show.
  facts.processor = {1, 0, 1, 0, "GenuineIntel"};
  facts.memoryLoadPercent = 41;
  facts.totalPhysical = 2ull << 30;
  facts.availablePhysical = 1000ull << 10;
  facts.totalPageFile = 3ull << 30;
  facts.availablePageFile = 5ull << 20;
  facts.totalVirtual = 2047ull << 20;
  // Not a whole number of kilobytes: 123456789 / 1024 is 120563.27, reported as 120563. The other
  // sizes divide evenly, such as 2 << 30 bytes into 2097152 KB.
  facts.availableVirtual = 123456789ull;
  facts.hasDisplayMode = true;
  facts.displayWidth = 1024;
  facts.displayHeight = 768;
  facts.displayBits = 32;
  facts.displayRefresh = 60;
  facts.hasDirectX = true;
  std::strcpy(facts.directXVersion, "4.09.00.0904");
  return facts;
}

std::vector<std::string> Report(const SystemFacts& facts) {
  // The log is declared before the trace that points to it, so it is destroyed after it.
  CRecordingLogbook log;
  ITraceHelper trace;
  trace.Attach(&log);
  WriteSystemReport(&trace, facts);
  return log.Lines();
}

TEST(SystemReport, WritesEveryLineInOrder) {
  // The date is month first and neither date nor time is padded (9:5:7), unlike the profile log's
  // header. Memory sizes are right-aligned in 12 columns.
  const std::vector<std::string> expected = {
      "12/17/2026 9:5:7",
      "******BEGIN TRACE SYSTEM INFO******",
      "",
      "操作系统 : Windows NT 4 Service Pack 1",
      "系统版本 : 6.1.7601",
      "系统类型 : SI_OS_NT",
      "",
      "CPU ID: PROCESSOR_ARCHITECTURE_INTEL",
      "CPU数量 : 3",
      "CPU速度 : ~2394 mhz",
      "CPU标识 : GenuineIntel",
      "",
      "MMX: yes",
      "SSE: no",
      "SSE2: yes",
      "3dNow!: no",
      "",
      "内存使用百分比 : 41",
      "     2097152 KB 物理内存.",
      "        1000 KB 可用物理内存.",
      "",
      "     3145728 KB 页面文件.",
      "        5120 KB 可用页面文件.",
      "",
      "     2096128 KB 虚拟内存.",
      "      120563 KB 可用虚拟内存.",
      "",
      "显示信息",
      "显示模式 : 1024X768X32 60",
      "",
      "DirectX Version = 9.0c",
      "",
      "******END TRACE SYSTEM INFO******",
      "",
  };
  EXPECT_EQ(Report(SampleFacts()), expected);
}

TEST(SystemReport, LeavesOutWhatCouldNotBeRead) {
  SystemFacts facts = SampleFacts();
  facts.hasDisplayMode = false;
  facts.hasDirectX = false;
  facts.cpuFrequencyHz = 0;
  facts.os.servicePack[0] = '\0';
  const std::vector<std::string> lines = Report(facts);
  // Guards the iterator arithmetic below, which needs at least four lines.
  ASSERT_GE(lines.size(), 4u);
  const std::vector<std::string> tail(lines.end() - 4, lines.end());
  // The full report ends in seven lines from the display heading on. Without a display mode its
  // line goes but the heading stays; without DirectX its line and the blank after it go, which
  // leaves four.
  EXPECT_EQ(tail, (std::vector<std::string>{"显示信息", "", "******END TRACE SYSTEM INFO******", ""}));
  // The space between the system name and the service pack is written even when there is no
  // service pack text.
  EXPECT_EQ(lines[3], "操作系统 : Windows NT 4 ");
  EXPECT_EQ(lines[9], "CPU速度 : ~0 mhz");
}

TEST(SystemReport, NamesTheDirectXRelease) {
  struct Case { const char* registry; const char* name; };
  // The version string must match as a whole: "4.09.00.0904" is 9.0c, while one digit fewer or one
  // more falls to "9.0c +", the name given to strings that are not recognised.
  const Case cases[] = {
      {"4.05.00.0155", "5.0"}, {"4.05.01.1998", "5.0"}, {"4.06.02.0436", "6.0"},
      {"4.07.00.0716", "7.0a"}, {"4.08.01.0881", "8.1"}, {"4.09.00.0902", "9.0b"},
      {"4.09.00.0904", "9.0c"}, {"4.09.00.0905", "9.0c +"}, {"4.09.00.090", "9.0c +"},
      {"4.09.00.09040", "9.0c +"}, {"", "9.0c +"},
  };
  for (const Case& c : cases) EXPECT_STREQ(DirectXName(c.registry), c.name) << c.registry;

  SystemFacts facts = SampleFacts();
  std::strcpy(facts.directXVersion, "4.09.00.0905");
  const std::vector<std::string> lines = Report(facts);
  // Fourth from the end, because a blank line, the END line and a last blank follow it.
  EXPECT_EQ(lines[lines.size() - 4], "DirectX Version = 9.0c +");
}

TEST(OsVersion, NamesAndTypesFollowPlatformAndVersion) {
  struct Case { uint32_t platform, major, minor; const char* name; int type; const char* label; };
  // On platform 2 the minor version decides only within major 5; the other majors listed, 4, 6 and
  // 10, all give "Windows NT 4". On platform 1 the minor must match exactly, so 4.3 is unknown.
  // Platforms 0 and 3 are unknown even with 5.1, which is XP on platform 2.
  const Case cases[] = {
      {2, 6, 1, "Windows NT 4", kOsNt, "SI_OS_NT"},
      {2, 4, 0, "Windows NT 4", kOsNt, "SI_OS_NT"},
      {2, 10, 0, "Windows NT 4", kOsNt, "SI_OS_NT"},
      {2, 5, 0, "Windows 2000", kOs2000, "SI_OS_2K"},
      {2, 5, 1, "Windows XP", kOsXp, "SI_OS_XP"},
      {2, 5, 2, "Windows .NET", kOsDotNet, "SI_OS_DOTNET"},
      {2, 5, 3, "Unknown", kOsUnknown, "SI_OS_UNKNOWN"},
      {1, 4, 0, "Windows 95", kOs95, "SI_OS_95"},
      {1, 4, 10, "Windows 98", kOs98, "SI_OS_98"},
      {1, 4, 90, "Windows ME", kOsMe, "SI_OS_ME"},
      {1, 4, 3, "Unknown", kOsUnknown, "SI_OS_UNKNOWN"},
      {0, 3, 1, "Unknown", kOsUnknown, "SI_OS_UNKNOWN"},
      {3, 5, 1, "Unknown", kOsUnknown, "SI_OS_UNKNOWN"},
  };
  for (const Case& c : cases) {
    const OsVersion version{c.platform, c.major, c.minor, 1, ""};
    EXPECT_STREQ(OsName(version), c.name) << c.platform << " " << c.major << "." << c.minor;
    EXPECT_EQ(OsType(version), c.type) << c.platform << " " << c.major << "." << c.minor;
    EXPECT_STREQ(OsTypeLabel(OsType(version)), c.label);
  }
  // No row above yields these two types, so their labels are checked directly. Numbers outside the
  // known types, here -1 and 10, get the unknown label.
  EXPECT_STREQ(OsTypeLabel(kOsLinux), "SI_OS_LINUX");
  EXPECT_STREQ(OsTypeLabel(kOsFreeBsd), "SI_OS_FREEBSD");
  EXPECT_STREQ(OsTypeLabel(-1), "SI_OS_UNKNOWN");
  EXPECT_STREQ(OsTypeLabel(10), "SI_OS_UNKNOWN");
}

// A scripted processor: the vendor, the highest standard function and both feature words.
struct ScriptedCpu {
  // Must hold at least twelve characters, since ScriptedCpuid copies three blocks of four from it.
  const char* vendor;
  uint32_t highestStandard;
  uint32_t standardEdx;
  uint32_t extendedEdx;
};
ScriptedCpu g_Cpu;
// The leaves asked for, in order. Like g_Cpu it is global because the callback receives only a
// leaf and the registers, so each case must set the one and clear the other.
std::vector<uint32_t> g_Asked;

void ScriptedCpuid(uint32_t leaf, uint32_t registers[4]) {
  g_Asked.push_back(leaf);
  // Registers are in the order EAX, EBX, ECX, EDX. Leaves without a script answer all zeros.
  registers[0] = registers[1] = registers[2] = registers[3] = 0;
  if (leaf == 0) {
    registers[0] = g_Cpu.highestStandard;
    // CPUID spreads the vendor over EBX, EDX and ECX in that order: "Genu" goes to index 1, "ineI"
    // to 3 and "ntel" to 2.
    std::memcpy(&registers[1], g_Cpu.vendor, 4);
    std::memcpy(&registers[3], g_Cpu.vendor + 4, 4);
    std::memcpy(&registers[2], g_Cpu.vendor + 8, 4);
  } else if (leaf == 1) {
    registers[3] = g_Cpu.standardEdx;
  } else if (leaf == 0x80000001u) {
    registers[3] = g_Cpu.extendedEdx;
  }
}

TEST(IdentifyProcessor, ReadsVendorAndFeatureBits) {
  constexpr uint32_t kMmx = 1u << 23, kSse = 1u << 25, kSse2 = 1u << 26, k3dNow = 1u << 31;
  struct Case { ScriptedCpu cpu; uint8_t mmx, sse, sse2, amd3dNow; };
  // The 3DNow! bit counts only for AuthenticAMD: the Intel and Centaur rows set it and still
  // expect 0. The last row expects it although the standard features read 0, because it comes from
  // the extended leaf.
  const Case cases[] = {
      {{"AuthenticAMD", 1, kMmx | kSse2, k3dNow}, 1, 0, 1, 1},
      {{"AuthenticAMD", 1, kSse, 0}, 0, 1, 0, 0},
      {{"GenuineIntel", 13, kMmx | kSse | kSse2, k3dNow}, 1, 1, 1, 0},
      {{"CentaurHauls", 1, 0, 0xFFFFFFFFu}, 0, 0, 0, 0},
      // With no standard function beyond 0, the feature word is never asked for.
      {{"AuthenticAMD", 0, kMmx | kSse | kSse2, k3dNow}, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    g_Cpu = c.cpu;
    g_Asked.clear();
    ProcessorIdentity identity;
    // The fill makes a field left unwritten fail: 0x55 is neither 0 nor 1, and a vendor without
    // its terminator would not compare equal.
    std::memset(&identity, 0x55, sizeof identity);
    IdentifyProcessorWith(ScriptedCpuid, &identity);
    EXPECT_STREQ(identity.vendor, c.cpu.vendor);
    EXPECT_EQ(identity.mmx, c.mmx) << c.cpu.vendor << " " << c.cpu.highestStandard;
    EXPECT_EQ(identity.sse, c.sse) << c.cpu.vendor << " " << c.cpu.highestStandard;
    EXPECT_EQ(identity.sse2, c.sse2) << c.cpu.vendor << " " << c.cpu.highestStandard;
    EXPECT_EQ(identity.amd3dNow, c.amd3dNow) << c.cpu.vendor << " " << c.cpu.highestStandard;
    // Leaf 1 must be asked for exactly once, or not at all when the highest standard function is
    // 0.
    EXPECT_EQ(std::count(g_Asked.begin(), g_Asked.end(), 1u), c.cpu.highestStandard != 0 ? 1 : 0);
  }
}

TEST(IdentifyProcessor, ThisMachineHasATwelveCharacterVendor) {
  ProcessorIdentity identity;
  std::memset(&identity, 0x55, sizeof identity);
  IdentifyProcessor(&identity);
  EXPECT_EQ(std::strlen(identity.vendor), 12u);
  // An AMD processor may or may not have 3DNow!, so only the other vendors have a fixed answer
  // here.
  if (std::strcmp(identity.vendor, "AuthenticAMD") != 0) {
    EXPECT_EQ(identity.amd3dNow, 0);
  }
}

}  // namespace
