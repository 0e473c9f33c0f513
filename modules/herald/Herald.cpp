// Herald.dll stand-in: the event server. Hands out an object whose Release frees it.
#include <type_traits>

#include "modules/common/StandIn.h"
#include "sdk/FeatureModules.h"

extern "C" __declspec(dllexport) int32_t
    CreateHerald(IHerald** out, IResMgr* resMgr, ILogbook* trace, const char* eventScript,
                 int32_t flag) {
  standin::Record("create Herald %s %d", standin::Shown(eventScript), flag);
  return standin::HandOut(out, "Herald");
}

static_assert(std::is_same<decltype(&CreateHerald), CreateHeraldFn>::value,
              "the export keeps its signature");
