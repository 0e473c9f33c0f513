// Contact.dll stand-in: the interaction client. Hands out an object whose Release frees it.
#include <type_traits>

#include "modules/common/StandIn.h"
#include "sdk/FeatureModules.h"

extern "C" __declspec(dllexport) int32_t
    CreateContactClient(int32_t version, IGlobal* registry, IContact** out) {
  standin::Record("create Contact %d user=%d", version, standin::RegistryMark(registry));
  return standin::HandOut(out, "Contact");
}

static_assert(std::is_same<decltype(&CreateContactClient), CreateContactClientFn>::value,
              "the export keeps its signature");
