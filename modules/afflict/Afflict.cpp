// Afflict.dll stand-in: the status system. Hands out an object whose Release frees it.
#include <type_traits>

#include "modules/common/StandIn.h"
#include "sdk/FeatureModules.h"

extern "C" __declspec(dllexport) int32_t
    CreateAfflictObject(IAfflict** out, IGlobal* registry, int32_t reserved) {
  standin::Record("create Afflict %d user=%d", reserved, standin::RegistryMark(registry));
  return standin::HandOut(out, "Afflict");
}

static_assert(std::is_same<decltype(&CreateAfflictObject), CreateAfflictObjectFn>::value,
              "the export keeps its signature");
