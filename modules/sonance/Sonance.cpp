// Sonance.dll stand-in: the sound system. Hands out an object whose Release frees it.
#include <type_traits>

#include "modules/common/StandIn.h"
#include "sdk/FeatureModules.h"

extern "C" __declspec(dllexport) int32_t
    CreateSonance(IGlobal* registry, ISonance** out, int32_t channels) {
  standin::Record("create Sonance %d user=%d", channels, standin::RegistryMark(registry));
  return standin::HandOut(out, "Sonance");
}

static_assert(std::is_same<decltype(&CreateSonance), CreateSonanceFn>::value,
              "the export keeps its signature");
