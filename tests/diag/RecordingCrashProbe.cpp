// Run by the crash tests in a copy of the game folder: the world's recorder keeps three messages
// in its flight ring, the crash report handler is handed to the crash-dump module, then a
// message arrives whose body runs into memory that cannot be read, so the process crashes
// while the recorder copies that body into the ring. With the argument "wrapped" the ring is
// exactly as large as the three messages, so the fourth goes over the first: its head is
// written whole where the first began before its body faults.
#include <windows.h>

#include <cstdint>

#include "diag/TraceHelper.h"
#include "entry/RegistryCrashContext.h"
#include "host/Global.h"
#include "sdk/IDataReceiver.h"
#include "shell/CrashHook.h"
#include "world/WorldServices.h"
#include "world/recorder/PublishedFlightRing.h"
#include "world/recorder/RecordingReceiver.h"
#include "world/recorder/SessionRecorder.h"

namespace {

// Only the clock is asked for while recording.
class ProbeServices final : public IWorldServices {
 public:
  IThingRegistry* ThingRegistry() override { return nullptr; }
  IThingFactory* ThingFactory() override { return nullptr; }
  ITraceHelper* Trace() override { return TheGlobal().Trace(); }
  int32_t LoadMap(int32_t, int32_t, int32_t) override { return 0; }
  void ShowWarning(const char*, const char*) override {}
  void ShowPlayTimeNotice(const char*, uint32_t) override {}
  uint32_t TickCount() override { return m_Tick += 250; }
  IInputDriver* InputDriver() override { return nullptr; }
  IHerald* EventServer() override { return nullptr; }
  ITerrainView* MapView() override { return nullptr; }
  int32_t CurrentMapId() override { return 0; }

 private:
  uint32_t m_Tick = 0;
};

class Accepting final : public IDataReceiver {
 public:
  int32_t OnReceived(const void*, uint32_t) override { return 1; }
};

}  // namespace

int main(int argc, char** argv) {
  const bool wrapped = argc > 1 && lstrcmpA(argv[1], "wrapped") == 0;
  static ProbeServices services;
  static CSessionRecorder recorder(services);
  recorder.Start(wrapped ? 22 + 24 + 26 : 4096, nullptr);
  PublishFlightRing(&recorder.Flight());
  Accepting receiver;
  CRecordingReceiver recorded(receiver, 5, 2, recorder);
  const char first[] = "first", second[] = "second!", third[] = "the third";
  recorded.OnReceived(first, sizeof first);
  recorded.OnReceived(second, sizeof second);
  recorded.OnReceived(third, sizeof third);
  AttachCrashHandler(RegistryCrashContext());

  // A readable page followed by one that is not: the body's first 40 (or 4) bytes can be copied.
  SYSTEM_INFO system{};
  GetSystemInfo(&system);
  const DWORD page = system.dwPageSize;
  auto* pages = static_cast<uint8_t*>(
      VirtualAlloc(nullptr, 2 * page, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
  DWORD previous = 0;
  VirtualProtect(pages + page, page, PAGE_NOACCESS, &previous);
  if (wrapped)
    recorded.OnReceived(pages + page - 4, 6);
  else
    recorded.OnReceived(pages + page - 40, 400);
  return 0;
}
