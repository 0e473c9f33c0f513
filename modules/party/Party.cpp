// Party.dll stand-in: the team client. Hands out an object whose Release frees it.
#include <type_traits>

#include "modules/common/StandIn.h"
#include "sdk/FeatureModules.h"

extern "C" __declspec(dllexport) int32_t
    CreatePartyClient(int32_t version, IGlobal* registry, IParty** out) {
  standin::Record("create Party %d user=%d", version, standin::RegistryMark(registry));
  return standin::HandOut(out, "Party");
}

static_assert(std::is_same<decltype(&CreatePartyClient), CreatePartyClientFn>::value,
              "the export keeps its signature");
