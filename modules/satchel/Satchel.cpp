// Satchel.dll stand-in: the container manager. Hands out an object whose Release frees it.
#include <type_traits>

#include "modules/common/StandIn.h"
#include "sdk/FeatureModules.h"

extern "C" __declspec(dllexport) int32_t CreateSatchelMgr(ISatchel** out, IGlobal* registry) {
  standin::Record("create Satchel user=%d", standin::RegistryMark(registry));
  return standin::HandOut(out, "Satchel");
}

static_assert(std::is_same<decltype(&CreateSatchelMgr), CreateSatchelMgrFn>::value,
              "the export keeps its signature");
