// Duel.dll stand-in: the player-versus-player system. Hands out an object whose Release frees it.
#include <type_traits>

#include "modules/common/StandIn.h"
#include "sdk/FeatureModules.h"

extern "C" __declspec(dllexport) int32_t CreateDuelSystem(IDuel** out, IGlobal* registry) {
  standin::Record("create Duel user=%d", standin::RegistryMark(registry));
  return standin::HandOut(out, "Duel");
}

static_assert(std::is_same<decltype(&CreateDuelSystem), CreateDuelSystemFn>::value,
              "the export keeps its signature");
