// Herald.dll, the event server: subscriptions by (class, kind) and delivery in their order.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "sdk/FeatureModules.h"

namespace {

// Loads the event server from its DLL, subscribes listeners that write into one shared log, and
// checks which of them an event reaches. Each listener appends its own name with a copy of the
// event's bytes, so the order of the log entries is the order of delivery. The log has to outlive
// the listeners' use of it, because they hold only a pointer to it.
struct Heard {
  std::string listener;
  int32_t eventClass, eventKind;
  std::string data;
};

class Listener final : public IEventListener {
 public:
  Listener(const char* name, std::vector<Heard>* log) : m_Name(name), m_Log(log) {}
  void OnEvent(int32_t eventClass, int32_t eventKind, const void* data,
               uint32_t length) override {
    // Copying by length needs no terminating zero, and the entry stays valid after the sender's
    // buffer is gone.
    m_Log->push_back({m_Name, eventClass, eventKind,
                      std::string(static_cast<const char*>(data), length)});
  }

 private:
  std::string m_Name;
  std::vector<Heard>* m_Log;
};

IHerald* MakeHerald() {
  // Nothing here frees this handle, so the library stays loaded while the returned object is in
  // use.
  HMODULE module = LoadLibraryA(ZO_HERALD_DLL);
  auto create = module != nullptr ? reinterpret_cast<CreateHeraldFn>(reinterpret_cast<void*>(
                                        GetProcAddress(module, "CreateHerald")))
                                  : nullptr;
  IHerald* herald = nullptr;
  if (create == nullptr || create(&herald, nullptr, nullptr, "Event.res", 1) == 0) return nullptr;
  return herald;
}

TEST(Herald, DeliversAnEventToItsSubscribersInTheirOrder) {
  IHerald* herald = MakeHerald();
  ASSERT_NE(herald, nullptr);
  std::vector<Heard> log;
  Listener world("world", &log), chat("chat", &log), other("other", &log);
  EXPECT_EQ(herald->Subscribe(&world, 2, 13, 0, "CClientWorld::Create"), 1);
  EXPECT_EQ(herald->Subscribe(&other, 2, 14, 0, "other kind"), 1);
  EXPECT_EQ(herald->Subscribe(&chat, 2, 13, 0, nullptr), 1);
  EXPECT_EQ(herald->Subscribe(nullptr, 2, 13, 0, "nobody"), 0);

  // Both listeners of (2, 13) are counted. The next event shares kind 13 but has class 3, so it
  // reaches nobody.
  EXPECT_EQ(herald->Fire(2, 13, "abc", 3), 2);
  EXPECT_EQ(herald->Fire(3, 13, "x", 1), 0);
  EXPECT_EQ(herald->Fire(2, 14, "", 0), 1);
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].listener, "world");
  EXPECT_EQ(log[0].data, "abc");
  EXPECT_EQ(log[1].listener, "chat");
  EXPECT_EQ(log[1].eventKind, 13);
  EXPECT_EQ(log[2].listener, "other");
  EXPECT_EQ(log[2].eventClass, 2);
  EXPECT_EQ(log[2].eventKind, 14);
  herald->Release();
}

}  // namespace
