// libFuzzer target: a session file played to the world's receivers over a real thing registry
// and the Beings stand-in's own things (CBeing), so that its reading of context and action
// payloads sees every body the receivers hand on, each in a block of exactly its size. After
// the play every thing answers its position, facing and name.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/WorldUnderFuzz.h"
#include "modules/beings/Being.h"

namespace {

// Time moves on by 7 ms whenever a thing asks: walks end and start in between.
uint32_t g_Now = 0;
uint32_t Clock() { return g_Now += 7; }

// The Beings factory without its platform half: things of the registry, made from their context.
class BeingFactory final : public IThingFactory {
 public:
  explicit BeingFactory(IThingRegistry* registry) : m_Registry(registry) {}
  IThing* CreatePrivate(uint32_t classId, uint32_t low, uint32_t high, const void* data,
                        uint32_t length) override {
    CBeing* being = Make(classId, low, high);
    being->ApplyPrivateContext(Exact(data, length), length);
    return being;
  }
  IThing* CreatePublic(uint32_t classId, uint32_t low, uint32_t high, const void* data,
                       uint32_t length) override {
    CBeing* being = Make(classId, low, high);
    being->ApplyPublicContext(Exact(data, length), length);
    return being;
  }
  void Release() override {}

 private:
  CBeing* Make(uint32_t classId, uint32_t low, uint32_t high) {
    return new CBeing((uint64_t{high} << 32) | low, classId, m_Registry, &Clock, nullptr);
  }
  // The context in a block of exactly its size (kept until the next one).
  const void* Exact(const void* data, uint32_t length) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    m_Block.assign(bytes, bytes + (data != nullptr ? length : 0));
    m_Block.shrink_to_fit();
    return data != nullptr && length != 0 ? m_Block.data() : data;
  }
  IThingRegistry* m_Registry;
  std::vector<uint8_t> m_Block;
};

// What every thing must answer whatever it was sent: a facing of 0..7, a terminated name.
void CheckThings(IThingRegistry& registry) {
  for (IThing* thing : registry.ListAll()) {
    int32_t x = 0, y = 0;
    thing->GetPosition(&x, &y);
    const int32_t direction = thing->GetDirection();
    const char* name = thing->GetName();
    if (direction < 0 || direction > 7 || std::memchr(name, '\0', kThingNameSize + 1) == nullptr)
      __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  g_Now = 0;
  ReceiversOver<BeingFactory> world;  // the receivers over real Beings things
  ExactSession session(world, data, size);
  session.Player().Play(size * 16);
  CheckThings(world.registry);
  session.Player().Play(UINT32_MAX);
  CheckThings(world.registry);
  world.registry.ReleaseAll();
  return 0;
}
