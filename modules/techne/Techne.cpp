// Techne.dll stand-in: the skill manager. Hands out an object whose Release frees it.
#include <type_traits>

#include "modules/common/StandIn.h"
#include "sdk/FeatureModules.h"

extern "C" __declspec(dllexport) int32_t
    CreateTechneManager(int32_t version, ITechne** out, IGlobal* registry) {
  standin::Record("create Techne %d user=%d", version, standin::RegistryMark(registry));
  return standin::HandOut(out, "Techne");
}

static_assert(std::is_same<decltype(&CreateTechneManager), CreateTechneManagerFn>::value,
              "the export keeps its signature");
