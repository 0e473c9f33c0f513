// Compiled into a test build of the program (never into the game folder): when the window
// message "ZoWorldStateProbe" reaches the main thread, writes what the world holds to
// world_state.txt in the working directory (the map, the play-time notice, every thing with its
// uid, class, position, facing and name, in uid order) and the flight ring's frames as a
// session file to flight_ring.zos.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "host/Global.h"
#include "sdk/IThing.h"
#include "world/recorder/FlightRing.h"
#include "world/recorder/PublishedFlightRing.h"

namespace {

UINT ProbeMessage() {
  static const UINT message = RegisterWindowMessageA("ZoWorldStateProbe");
  return message;
}

std::string ThingLine(IThing* thing) {
  int32_t x = 0, y = 0;
  thing->GetPosition(&x, &y);
  char line[160];
  std::snprintf(line, sizeof line, "thing %016llX class %u at %d,%d facing %d name %s\n",
                static_cast<unsigned long long>(thing->GetUid()), thing->GetClassId(), x, y,
                thing->GetDirection(), thing->GetName());
  return line;
}

std::string WorldState() {
  CClientWorld* world = TheGlobal().ClientWorld();
  if (world == nullptr) return "no world\n";
  std::string state = "map " + std::to_string(world->GetCurrentMapId()) + "\n";
  state += std::string("notice ") + TheGameApp().GetNoticeText() + "\n";
  std::vector<IThing*> things = world->Things().ListAll();
  std::sort(things.begin(), things.end(),
            [](IThing* a, IThing* b) { return a->GetUid() < b->GetUid(); });
  for (IThing* thing : things) state += ThingLine(thing);
  return state;
}

std::string FlightRing() {
  std::string file(reinterpret_cast<const char*>(kRecordFileHeader), sizeof kRecordFileHeader);
  if (const CFlightRing* ring = PublishedFlightRing()) {
    const CFlightRing::Contents contents = ring->View();
    for (int i = 0; i < 2; ++i)
      file.append(reinterpret_cast<const char*>(contents.part[i]), contents.size[i]);
  }
  return file;
}

// Written under a temporary name, then renamed: the test never reads half a file.
void WriteWhole(const char* name, const std::string& bytes) {
  const std::string temporary = std::string(name) + ".part";
  FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) return;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  MoveFileExA(temporary.c_str(), name, MOVEFILE_REPLACE_EXISTING);
}

LRESULT CALLBACK OnGetMessage(int code, WPARAM removed, LPARAM message) {
  const MSG* msg = reinterpret_cast<const MSG*>(message);
  if (code == HC_ACTION && removed == PM_REMOVE && msg->message == ProbeMessage()) {
    WriteWhole("flight_ring.zos", FlightRing());
    WriteWhole("world_state.txt", WorldState());
  }
  return CallNextHookEx(nullptr, code, removed, message);
}

// Installed for the main thread while the program's static objects are built.
struct ProbeHook {
  ProbeHook() { SetWindowsHookExA(WH_GETMESSAGE, OnGetMessage, nullptr, GetCurrentThreadId()); }
} g_ProbeHook;

}  // namespace
