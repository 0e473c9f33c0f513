// Kinship.dll stand-in: the friend client. Hands out its three objects, each freed by its Release.
#include <type_traits>

#include "modules/common/StandIn.h"
#include "sdk/FeatureModules.h"

extern "C" __declspec(dllexport) int32_t
    CreateKinshipClient(int32_t version, IGlobal* registry, IKinship** first,
                        IKinshipSecond** second, IKinshipThird** third) {
  standin::Record("create Kinship %d user=%d", version, standin::RegistryMark(registry));
  return standin::HandOut(first, "Kinship") & standin::HandOut(second, "KinshipSecond") &
         standin::HandOut(third, "KinshipThird");
}

static_assert(std::is_same<decltype(&CreateKinshipClient), CreateKinshipClientFn>::value,
              "the export keeps its signature");
