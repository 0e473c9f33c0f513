// Parley.dll stand-in: the chat client. Keeps the chat-window manager it is handed and records
// the notices it is asked to show; it draws nothing of its own.
#include <type_traits>

#include "modules/common/StandIn.h"
#include "sdk/IParley.h"

namespace {

class CParley final : public IParley {
 public:
  void Release() override {
    standin::Record("release Parley");
    delete this;
  }
  void Draw(ICanvas*) override {}
  void AttachChatMgr(IChatMgr* manager) override { m_ChatMgr = manager; }
  void ShowNotice(int32_t kind, const char* text) override {
    standin::Record("notice Parley %d %s", kind, standin::Shown(text));
  }

 private:
  IChatMgr* m_ChatMgr = nullptr;
};

}  // namespace

extern "C" __declspec(dllexport) int32_t
    CreateParleyClient(int32_t version, IGlobal* registry, IParley** out) {
  standin::Record("create Parley %d user=%d", version, standin::RegistryMark(registry));
  if (out == nullptr) return 0;
  *out = new CParley;
  return 1;
}

static_assert(std::is_same<decltype(&CreateParleyClient), CreateParleyClientFn>::value,
              "the export keeps its signature");
