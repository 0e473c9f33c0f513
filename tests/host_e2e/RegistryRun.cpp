// Runs CGlobal::Create the way the game does, in the folder it is started in (a copy of the
// game folder prepared by the test), then Close, and reports what the registry holds.
//
//   registry_run.exe [notrace] [nullfont]
//     notrace   no trace service (lines go to the debugger output)
//     nullfont  the second font is null
//
// Writes trace.log (one line per trace Write) and report.txt; marks "registry closed" in the
// stand-ins' module log between Close and the exit. Exit code 0 when Create succeeded.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "host/Global.h"
#include "modules/common/StandIn.h"
#include "sdk/ILogbook.h"
#include "sdk/XFontCreate.h"

namespace {

// The trace service of this run: every line as written, one per line of trace.log.
class FileTrace final : public ILogbook {
 public:
  explicit FileTrace(const char* path) : m_File(std::fopen(path, "wb")) {}
  void SetLevel(int) override {}
  int GetLevel() override { return 2; }
  void Write(const char* text, uint32_t, int, int, int, int) override {
    if (m_File == nullptr || text == nullptr) return;
    std::fprintf(m_File, "%s\n", text);
    std::fflush(m_File);
  }
  void Flush() override {}
  void Release() override {
    if (m_File != nullptr) std::fclose(m_File);
    m_File = nullptr;
  }

 private:
  FILE* m_File;
};

bool HasOption(int argc, char** argv, const char* option) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], option) == 0) return true;
  return false;
}

void ReportServices(FILE* report, CGlobal& registry) {
  IGlobal& g = registry;
  const struct {
    const char* name;
    const void* service;
  } services[] = {
      {"GetRecharge", g.GetRecharge()},
      {"GetSonance", g.GetSonance()},
      {"GetParley", g.GetParley()},
      {"GetInputDriver", g.GetInputDriver()},
      {"GetKinship", g.GetKinship()},
      {"GetContact", g.GetContact()},
      {"GetSatchel", g.GetSatchel()},
      {"GetDuel", g.GetDuel()},
      {"GetParty", g.GetParty()},
      {"GetAfflict", g.GetAfflict()},
      {"GetVisuals", g.GetVisuals()},
      {"GetPotion", g.GetPotion()},
      {"GetCraft", g.GetCraft()},
      {"GetBarter", g.GetBarter()},
      {"GetWordguard", g.GetWordguard()},
      {"GetGuild", g.GetGuild()},
      {"GetLedger", g.GetLedger()},
      {"TimerAxis", registry.TimerAxis()},
      {"ResMgr", registry.ResMgr()},
      {"TableManager", registry.TableManager()},
      {"EventServer", registry.EventServer()},
      {"SkillManager", registry.SkillManager()},
      {"ItemFactory", registry.ItemFactory()},
      {"ThingFactory", registry.ThingFactory()},
      {"Config", registry.Config()},
      {"ClientWorld", registry.ClientWorld()},
  };
  for (const auto& entry : services)
    std::fprintf(report, "%s %d\n", entry.name, entry.service != nullptr ? 1 : 0);
}

void ReportLoaded(FILE* report, const char* when) {
  const char* files[] = {"Tickline.dll", "Depot.dll", "Tablekeep.dll", "Wordguard.dll",
                         "Herald.dll"};
  for (const char* file : files)
    std::fprintf(report, "%s %s %d\n", when, file, GetModuleHandleA(file) != nullptr ? 1 : 0);
}

}  // namespace

int main(int argc, char** argv) {
  const bool withTrace = !HasOption(argc, argv, "notrace");
  FileTrace trace("trace.log");
  ITTFont* normal = XFontCreate::GetInstance()->CreateFontA("宋体", 12, 0, 0, 0, 0, kFontFlagsGame);
  ITTFont* second = HasOption(argc, argv, "nullfont") ? nullptr
                                                      : XFontCreate::GetInstance()->CreateFontA(
                                                            "宋体", 12, 0, 0, 0, 1, kFontFlagsGame);
  char workDir[MAX_PATH];
  GetCurrentDirectoryA(sizeof workDir, workDir);

  CGlobal& registry = TheGlobal();
  registry.SetUserValue(4242);
  FILE* report = std::fopen("report.txt", "wb");
  if (report == nullptr) return 3;
  const int created = registry.Create(GetModuleHandleA(nullptr), workDir, nullptr, nullptr, normal,
                                second, withTrace ? &trace : nullptr);
  std::fprintf(report, "create %d\n", created);
  ReportServices(report, registry);
  registry.Close();
  standin::Record("registry closed");
  ReportLoaded(report, "closed");
  std::fclose(report);
  trace.Release();
  return created == 1 ? 0 : 1;
}
