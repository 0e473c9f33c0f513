// Parley.dll stand-in: the chat client. Hands out an object whose Release frees it.
#include <type_traits>

#include "modules/common/StandIn.h"
#include "sdk/FeatureModules.h"

extern "C" __declspec(dllexport) int32_t
    CreateParleyClient(int32_t version, IGlobal* registry, IParley** out) {
  standin::Record("create Parley %d user=%d", version, standin::RegistryMark(registry));
  return standin::HandOut(out, "Parley");
}

static_assert(std::is_same<decltype(&CreateParleyClient), CreateParleyClientFn>::value,
              "the export keeps its signature");
