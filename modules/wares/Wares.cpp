// Wares.dll stand-in: the item factory. Hands out an object whose Release frees it.
#include <type_traits>

#include "modules/common/StandIn.h"
#include "sdk/FeatureModules.h"

extern "C" __declspec(dllexport) int32_t
    CreateWaresFactory(int32_t version, IWaresFactory** out, IGlobal* registry) {
  standin::Record("create Wares %d user=%d", version, standin::RegistryMark(registry));
  return standin::HandOut(out, "Wares");
}

static_assert(std::is_same<decltype(&CreateWaresFactory), CreateWaresFactoryFn>::value,
              "the export keeps its signature");
