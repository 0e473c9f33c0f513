// Steer.dll stand-in: the input driver. Lets every input and command through, keeps the
// receivers registered with it and, in place of a server, plays the session file named in
// config.ini ([Session] Play, File): its frames go to the receivers on the main thread while
// the game pumps its message queue, each once its delay has passed.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <type_traits>
#include <vector>

#include "modules/common/StandIn.h"
#include "modules/steer/SessionPlayer.h"
#include "platform/WholeFile.h"
#include "sdk/IInputDriver.h"

namespace {

constexpr char kDefaultSession[] = "Data\\session.zos";

void ReportFrame(const char* what, uint32_t offset, uint32_t messageClass, uint32_t messageKind) {
  char line[160];
  std::snprintf(line, sizeof line, "Steer: session frame at %u (%u, %u): %s\r\n", offset,
                messageClass, messageKind, what);
  OutputDebugStringA(line);
  standin::Record("session Steer %s at %u (%u, %u)", what, offset, messageClass, messageKind);
}

// The session to play, or null when config.ini turns playing off, the file is missing or empty,
// or it is not a session.
std::unique_ptr<CSessionPlayer> OpenSession() {
  if (GetPrivateProfileIntA("Session", "Play", 1, ".\\config.ini") == 0) return nullptr;
  char path[MAX_PATH];
  GetPrivateProfileStringA("Session", "File", kDefaultSession, path, sizeof path,
                           ".\\config.ini");
  std::vector<uint8_t> file = ReadWholeFile<uint8_t>(path);
  if (file.empty()) return nullptr;  // no session to play
  auto player = std::make_unique<CSessionPlayer>(std::move(file), &ReportFrame);
  if (!player->Valid()) {
    ReportFrame("not a session file", 0, 0, 0);
    return nullptr;
  }
  standin::Record("session Steer %s opened", path);
  return player;
}

class CInputDriver final : public IInputDriver {
 public:
  CInputDriver() : m_Session(OpenSession()) {}

  int32_t OnLButtonUp(uint32_t, uint32_t) override { return 1; }
  int32_t OnLButtonDown(uint32_t, uint32_t) override { return 1; }
  int32_t OnRButtonDown(uint32_t, uint32_t) override { return 1; }
  int32_t OnRButtonUp(uint32_t, uint32_t) override { return 1; }
  int32_t OnMouseMove(uint32_t, uint32_t) override { return 1; }
  int32_t OnKeyDown(uint32_t, uint32_t) override { return 1; }
  int32_t OnKeyUp(uint32_t, uint32_t) override { return 1; }
  int32_t FilterCommand(int32_t, uintptr_t, uintptr_t) override { return 1; }
  void Release() override;
  void RegisterReceiver(IDataReceiver* receiver, int32_t messageClass,
                        int32_t messageKind) override {
    standin::Record("register Steer %d %d", messageClass, messageKind);
    if (m_Session != nullptr)
      m_Session->Register(receiver, static_cast<uint32_t>(messageClass),
                          static_cast<uint32_t>(messageKind));
  }
  void SetPumping(int32_t pumping) override;

 private:
  void Finish();

  std::unique_ptr<CSessionPlayer> m_Session;
  DWORD m_StartTick = 0;
  bool m_Started = false;
  bool m_Playing = false;
  bool m_Released = false;
};

// A receiver may end the input module while a frame is delivered (a failed map load closes
// the map): nothing more is dispatched, the object ends after the delivery, and the library
// stays loaded so that the delivery can return into it.
void CInputDriver::Release() {
  standin::Record("release Steer");
  if (!m_Playing) {
    delete this;
    return;
  }
  m_Released = true;
  m_Session->Stop();
  HMODULE self = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                     reinterpret_cast<LPCSTR>(&ReportFrame), &self);
}

void CInputDriver::SetPumping(int32_t pumping) {
  if (pumping == 0 || m_Session == nullptr || m_Playing) return;
  if (!m_Started) {
    m_Started = true;
    m_StartTick = GetTickCount();
  }
  m_Playing = true;
  m_Session->Play(GetTickCount() - m_StartTick);
  m_Playing = false;
  if (m_Released) {
    delete this;
    return;
  }
  if (m_Session->Finished()) Finish();
}

void CInputDriver::Finish() {
  standin::Record("session Steer finished dispatched=%u undelivered=%u malformed=%u",
                  m_Session->Dispatched(), m_Session->Undelivered(), m_Session->Malformed());
  m_Session.reset();
}

}  // namespace

extern "C" __declspec(dllexport) int32_t dllCreateSteer(IGlobal* registry, IInputDriver** out) {
  standin::Record("create Steer user=%d", standin::RegistryMark(registry));
  if (out == nullptr) return 0;
  *out = new CInputDriver;
  return 1;
}

static_assert(std::is_same<decltype(&dllCreateSteer), dllCreateSteerFn>::value,
              "the export keeps its signature");
