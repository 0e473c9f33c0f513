// Barter.dll stand-in: the NPC trade client. Hands out an object whose Release frees it.
#include <type_traits>

#include "modules/common/StandIn.h"
#include "sdk/FeatureModules.h"

extern "C" __declspec(dllexport) int32_t
    CreateNpcBarterClient(int32_t version, IGlobal* registry, IBarter** out) {
  standin::Record("create Barter %d user=%d", version, standin::RegistryMark(registry));
  return standin::HandOut(out, "Barter");
}

static_assert(std::is_same<decltype(&CreateNpcBarterClient), CreateNpcBarterClientFn>::value,
              "the export keeps its signature");
