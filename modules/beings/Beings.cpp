// Beings.dll stand-in: the thing factory. Makes the things the server reports (CBeing): they
// keep position, facing, map id and name, walk on main actions and remove themselves from the
// client world's thing registry when released. The player's thing (class 1) makes the game's
// player object follow it, so the map view follows the player.
#include <windows.h>

#include <type_traits>

#include "modules/beings/Being.h"
#include "modules/common/StandIn.h"
#include "sdk/IClientWorld.h"
#include "sdk/IPlayer.h"
#include "sdk/IRegistryPlacement.h"
#include "sdk/IThingFactory.h"

namespace {

template <class Fn>
Fn ProgramExport(const char* name) {
  return reinterpret_cast<Fn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(nullptr), name)));
}

IThingRegistry* WorldRegistry() {
  auto get = ProgramExport<GetClientWorldFn>(kGetClientWorldExport);
  IClientWorld* world = get != nullptr ? get() : nullptr;
  return world != nullptr ? world->GetThingRegistry() : nullptr;
}

IPlayer* GamePlayer() {
  auto get = ProgramExport<GetRegistryPlacementFn>(kGetRegistryPlacementExport);
  IRegistryPlacement* placement = get != nullptr ? get() : nullptr;
  return placement != nullptr ? placement->GetPlayer() : nullptr;
}

uint32_t Clock() { return GetTickCount(); }

void OnPlayerEnd(CBeing*) {
  if (IPlayer* player = GamePlayer()) player->FollowThing(nullptr);
}

class CThingFactory final : public IThingFactory {
 public:
  IThing* CreatePrivate(uint32_t classId, uint32_t low, uint32_t high, const void* data,
                        uint32_t length) override {
    CBeing* being = Make(classId, low, high);
    being->ApplyPrivateContext(data, length);
    return being;
  }
  IThing* CreatePublic(uint32_t classId, uint32_t low, uint32_t high, const void* data,
                       uint32_t length) override {
    CBeing* being = Make(classId, low, high);
    being->ApplyPublicContext(data, length);
    return being;
  }
  void Release() override {
    standin::Record("release Beings");
    delete this;
  }

 private:
  static CBeing* Make(uint32_t classId, uint32_t low, uint32_t high) {
    const uint64_t uid = (static_cast<uint64_t>(high) << 32) | low;
    const bool isPlayer = classId == kThingClassPlayer;
    CBeing* being =
        new CBeing(uid, classId, WorldRegistry(), &Clock, isPlayer ? &OnPlayerEnd : nullptr);
    if (isPlayer) {
      if (IPlayer* player = GamePlayer()) player->FollowThing(being);
    }
    return being;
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
