// A test-only Potion.dll: besides handing out the medicine client, it asks the program's query
// interface for pet title 3 from a window timer on the main thread (a module's call, between
// frames) and sends "probe: title 3 = <title>" to the debugger output whenever the answer
// changes. Never part of the game folder.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "sdk/FeatureModules.h"
#include "sdk/IConfigQuery.h"
#include "sdk/records/PetRecords.h"

namespace {

constexpr UINT_PTR kAskTimer = 1;
constexpr UINT kAskEveryMs = 20;
constexpr int32_t kAskedTitle = 3;

char g_lastAnswer[64] = "(not asked)";

void Ask() {
  auto get = reinterpret_cast<GetConfigQueryFn>(
      GetProcAddress(GetModuleHandleA(nullptr), kGetConfigQueryExport));
  IConfigQuery* query = get != nullptr ? get() : nullptr;
  if (query == nullptr) return;
  const PetTitleRecord* record = query->FindPetTitle(kAskedTitle);
  char answer[sizeof g_lastAnswer];
  std::snprintf(answer, sizeof answer, "%s", record != nullptr ? record->title : "(none)");
  if (std::strcmp(answer, g_lastAnswer) == 0) return;
  std::snprintf(g_lastAnswer, sizeof g_lastAnswer, "%s", answer);
  char line[128];
  std::snprintf(line, sizeof line, "probe: title %d = %s", kAskedTitle, answer);
  OutputDebugStringA(line);
}

LRESULT CALLBACK ProbeWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && wParam == kAskTimer) {
    Ask();
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

class CProbePotion final : public IPotion {
 public:
  explicit CProbePotion(HWND window) : m_window(window) {}
  void Release() override {
    if (m_window != nullptr) DestroyWindow(m_window);
    delete this;
  }

 private:
  HWND m_window;
};

}  // namespace

extern "C" __declspec(dllexport) int32_t CreatePotionClient(int32_t, IGlobal*, IPotion** out) {
  if (out == nullptr) return 0;
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = &ProbeWindow;
  windowClass.hInstance = GetModuleHandleA("Potion.dll");
  windowClass.lpszClassName = "ZoLiveDataProbe";
  RegisterClassA(&windowClass);
  HWND window = CreateWindowA("ZoLiveDataProbe", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              windowClass.hInstance, nullptr);
  if (window != nullptr) SetTimer(window, kAskTimer, kAskEveryMs, nullptr);
  *out = new CProbePotion(window);
  return 1;
}
