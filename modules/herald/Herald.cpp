// Herald.dll stand-in: the event server. Keeps its subscriptions and delivers each fired event
// at once to the listeners of its (class, kind), in subscription order.
#include <string>
#include <type_traits>
#include <vector>

#include "modules/common/StandIn.h"
#include "sdk/FeatureModules.h"

namespace {

class CHerald final : public IHerald {
 public:
  void Release() override {
    standin::Record("release Herald");
    delete this;
  }
  int32_t Subscribe(IEventListener* listener, int32_t eventClass, int32_t eventKind,
                    int32_t value, const char* description) override {
    if (listener == nullptr) return 0;
    standin::Record("subscribe Herald %d %d %d %s", eventClass, eventKind, value,
                    standin::Shown(description));
    m_Subscriptions.push_back(
        Subscription{listener, eventClass, eventKind, description != nullptr ? description : ""});
    return 1;
  }
  int32_t Fire(int32_t eventClass, int32_t eventKind, const void* data,
               uint32_t length) override {
    int32_t heard = 0;
    // By index: a listener may subscribe further listeners while it hears the event.
    for (size_t i = 0; i < m_Subscriptions.size(); ++i) {
      const Subscription& s = m_Subscriptions[i];
      if (s.eventClass != eventClass || s.eventKind != eventKind) continue;
      s.listener->OnEvent(eventClass, eventKind, data, length);
      ++heard;
    }
    return heard;
  }

 private:
  struct Subscription {
    IEventListener* listener;
    int32_t eventClass;
    int32_t eventKind;
    std::string description;
  };
  std::vector<Subscription> m_Subscriptions;
};

}  // namespace

extern "C" __declspec(dllexport) int32_t
    CreateHerald(IHerald** out, IResMgr* resMgr, ILogbook* trace, const char* eventScript,
                 int32_t flag) {
  standin::Record("create Herald %s %d", standin::Shown(eventScript), flag);
  if (out == nullptr) return 0;
  *out = new CHerald;
  return 1;
}

static_assert(std::is_same<decltype(&CreateHerald), CreateHeraldFn>::value,
              "the export keeps its signature");
