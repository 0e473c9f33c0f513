// Visuals.dll stand-in: the effect factory. Hands out an object whose Release frees it.
#include <type_traits>

#include "modules/common/StandIn.h"
#include "sdk/FeatureModules.h"

extern "C" __declspec(dllexport) int32_t
    CreateVisualsFactory(IVisuals** out, IGlobal* registry, int32_t reserved) {
  standin::Record("create Visuals %d user=%d", reserved, standin::RegistryMark(registry));
  return standin::HandOut(out, "Visuals");
}

static_assert(std::is_same<decltype(&CreateVisualsFactory), CreateVisualsFactoryFn>::value,
              "the export keeps its signature");
