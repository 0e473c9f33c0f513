// Potion.dll stand-in: the medicine client. Hands out an object whose Release frees it.
#include <type_traits>

#include "modules/common/StandIn.h"
#include "sdk/FeatureModules.h"

extern "C" __declspec(dllexport) int32_t
    CreatePotionClient(int32_t version, IGlobal* registry, IPotion** out) {
  standin::Record("create Potion %d user=%d", version, standin::RegistryMark(registry));
  return standin::HandOut(out, "Potion");
}

static_assert(std::is_same<decltype(&CreatePotionClient), CreatePotionClientFn>::value,
              "the export keeps its signature");
