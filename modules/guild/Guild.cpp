// Guild.dll stand-in: the clan client. Hands out an object whose Release frees it.
#include <type_traits>

#include "modules/common/StandIn.h"
#include "sdk/FeatureModules.h"

extern "C" __declspec(dllexport) int32_t
    getGuildClientInstance(int32_t version, IGlobal* registry, IGuild** out) {
  standin::Record("create Guild %d user=%d", version, standin::RegistryMark(registry));
  return standin::HandOut(out, "Guild");
}

static_assert(std::is_same<decltype(&getGuildClientInstance), getGuildClientInstanceFn>::value,
              "the export keeps its signature");
