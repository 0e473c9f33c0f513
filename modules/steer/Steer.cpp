// Steer.dll stand-in: the input driver. Lets every input and command through and keeps the
// receivers registered with it (nothing is dispatched to them yet).
#include <type_traits>
#include <vector>

#include "modules/common/StandIn.h"
#include "sdk/IInputDriver.h"

namespace {

class CInputDriver final : public IInputDriver {
 public:
  int32_t OnLButtonUp(uint32_t, uint32_t) override { return 1; }
  int32_t OnLButtonDown(uint32_t, uint32_t) override { return 1; }
  int32_t OnRButtonDown(uint32_t, uint32_t) override { return 1; }
  int32_t OnRButtonUp(uint32_t, uint32_t) override { return 1; }
  int32_t OnMouseMove(uint32_t, uint32_t) override { return 1; }
  int32_t OnKeyDown(uint32_t, uint32_t) override { return 1; }
  int32_t OnKeyUp(uint32_t, uint32_t) override { return 1; }
  int32_t FilterCommand(int32_t, uintptr_t, uintptr_t) override { return 1; }
  void Release() override {
    standin::Record("release Steer");
    delete this;
  }
  void RegisterReceiver(IDataReceiver* receiver, int32_t messageClass,
                        int32_t messageKind) override {
    standin::Record("register Steer %d %d", messageClass, messageKind);
    m_Receivers.push_back(Registration{receiver, messageClass, messageKind});
  }
  // Messages are dispatched only while pumping once a session is played; none is yet.
  void SetPumping(int32_t) override {}

 private:
  struct Registration {
    IDataReceiver* receiver;
    int32_t messageClass;
    int32_t messageKind;
  };
  std::vector<Registration> m_Receivers;
};

}  // namespace

extern "C" __declspec(dllexport) int32_t dllCreateSteer(IGlobal* registry, IInputDriver** out) {
  standin::Record("create Steer user=%d", standin::RegistryMark(registry));
  if (out == nullptr) return 0;
  *out = new CInputDriver;
  return 1;
}

static_assert(std::is_same<decltype(&dllCreateSteer), dllCreateSteerFn>::value,
              "the export keeps its signature");
