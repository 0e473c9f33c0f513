// Wordguard.dll stand-in: the keyword filter. Hands out an object whose Release frees it.
#include <type_traits>

#include "modules/common/StandIn.h"
#include "sdk/FeatureModules.h"

extern "C" __declspec(dllexport) int32_t CreateWordguard(IWordguard** out) {
  standin::Record("create Wordguard");
  return standin::HandOut(out, "Wordguard");
}

static_assert(std::is_same<decltype(&CreateWordguard), CreateWordguardFn>::value,
              "the export keeps its signature");
