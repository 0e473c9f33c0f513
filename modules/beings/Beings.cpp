// Beings.dll stand-in: the thing factory. Makes no things yet (the client world asks for them
// once server messages are played); the factory object ends through its Release.
#include <type_traits>

#include "modules/common/StandIn.h"
#include "sdk/IThingFactory.h"

namespace {

class CThingFactory final : public IThingFactory {
 public:
  IThing* CreatePrivate(uint32_t, uint32_t, uint32_t, const void*, uint32_t) override {
    return nullptr;
  }
  IThing* CreatePublic(uint32_t, uint32_t, uint32_t, const void*, uint32_t) override {
    return nullptr;
  }
  void Release() override {
    standin::Record("release Beings");
    delete this;
  }
};

}  // namespace

extern "C" __declspec(dllexport) int32_t
    CreateBeingsFactory(int32_t version, IGlobal* registry, IThingFactory** out) {
  standin::Record("create Beings %d user=%d", version, standin::RegistryMark(registry));
  if (out == nullptr) return 0;
  *out = new CThingFactory;
  return 1;
}

static_assert(std::is_same<decltype(&CreateBeingsFactory), CreateBeingsFactoryFn>::value,
              "the export keeps its signature");
