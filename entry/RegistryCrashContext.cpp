/*
 * Gives the crash handler functions rather than pointers, so that the application, player and
 * flight ring are looked up when a report needs them, not when the handler is attached.
 */
#include "entry/RegistryCrashContext.h"

#include "host/Global.h"
#include "world/recorder/FlightRing.h"
#include "world/recorder/PublishedFlightRing.h"
#include "world/recorder/SessionFrameHead.h"

namespace {

IGameApp* RegistryGameApp() { return TheGlobal().GameAppInterface(); }
IPlayer* RegistryPlayer() { return TheGlobal().Player(); }

bool PublishedFlightSession(CrashSession* out) { return FreezeFlightRing(PublishedFlightRing(), out); }

}  // namespace

bool FreezeFlightRing(CFlightRing* ring, CrashSession* out) {
  // On false, *out is left untouched, so the caller may read it only after true.
  if (ring == nullptr || ring->Capacity() == 0) return false;
  const CFlightRing::Contents contents = ring->Freeze();
  *out = {kRecordFileHeader, sizeof kRecordFileHeader, {contents.part[0], contents.part[1]},
          {contents.size[0], contents.size[1]}, contents.messages, contents.spanMs};
  return true;
}

CrashContextSources RegistryCrashContext() {
  return {RegistryGameApp, RegistryPlayer, PublishedFlightSession};
}
