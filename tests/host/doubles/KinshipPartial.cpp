// Kinship.dll double: the factory reports success but hands out only the first and the third
// interface.
#include "modules/common/StandIn.h"
#include "sdk/FeatureModules.h"

extern "C" __declspec(dllexport) int32_t
    CreateKinshipClient(int32_t, IGlobal*, IKinship** first, IKinshipSecond** second,
                        IKinshipThird** third) {
  standin::Record("create Kinship partial");
  *second = nullptr;
  return standin::HandOut(first, "Kinship") & standin::HandOut(third, "KinshipThird");
}
