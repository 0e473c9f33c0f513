// Craft.dll stand-in: the work-skill system. Hands out an object whose Release frees it.
#include <type_traits>

#include "modules/common/StandIn.h"
#include "sdk/FeatureModules.h"

extern "C" __declspec(dllexport) int32_t
    CreateCraftObject(ICraft** out, IGlobal* registry, int32_t reserved) {
  standin::Record("create Craft %d user=%d", reserved, standin::RegistryMark(registry));
  return standin::HandOut(out, "Craft");
}

static_assert(std::is_same<decltype(&CreateCraftObject), CreateCraftObjectFn>::value,
              "the export keeps its signature");
