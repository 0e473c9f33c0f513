// Recharge.dll stand-in: the cooldown system. Hands out an object whose Release frees it.
#include <type_traits>

#include "modules/common/StandIn.h"
#include "sdk/FeatureModules.h"

extern "C" __declspec(dllexport) int32_t
    CreateRechargeObject(IRecharge** out, ILogbook* trace, ITablekeepManager* tables,
                         const char* script, IGlobal* registry) {
  standin::Record("create Recharge %s tables=%d user=%d", standin::Shown(script), tables != nullptr,
                  standin::RegistryMark(registry));
  return standin::HandOut(out, "Recharge");
}

static_assert(std::is_same<decltype(&CreateRechargeObject), CreateRechargeObjectFn>::value,
              "the export keeps its signature");
