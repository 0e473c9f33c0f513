/*
 * Forwards every service request to the process-wide object that holds the answer, looked up again
 * on each call. Nothing is cached here, so a pointer the registry gains or drops is seen at the
 * next request, and callers must repeat their null checks each time. The service object itself has
 * no state.
 */
#include "app/AppServices.h"

#include "app/TimerAxisTunner.h"
#include "chatwnd/ChatMgr.h"
#include "host/Global.h"
#include "host/MapViewHelper.h"
#include "sdk/XDesktop.h"
#include "shell/DisplayMode.h"

namespace {

class CProgramAppServices final : public IAppServices {
 public:
  IScene* Scene() override { return TheGlobal().Scene(); }
  IInputDriver* InputDriver() override { return TheGlobal().GetInputDriver(); }
  ITerrainView* MapView() override { return TheGlobal().MapView(); }
  HWND MainWindow() override { return TheGlobal().MainWindow(); }
  int32_t IsCursorOnMap(TerrainPoint* result) override {
    return TheMapViewHelper().IsCursorOnMap(result);
  }
  ChatMgr& ChatManager() override { return ChatMgr::Instance(); }
  CDisplayMode& DisplayMode() override { return CDisplayMode::Instance(); }
  CTimerAxisTunner& Tuner() override { return TheTimerAxisTunner(); }
  ITimerAxis* TimerAxis() override { return TheGlobal().TimerAxis(); }
  IPlayer* Player() override { return TheGlobal().Player(); }
  IParley* Parley() override { return TheGlobal().GetParley(); }
  ITTFont* NormalFont() override { return TheGlobal().NormalFont(); }
  ITTFont* SecondFont() override { return TheGlobal().SecondFont(); }
  void SetMainCanvas(ICanvas* canvas) override { TheGlobal().SetMainCanvas(canvas); }
  void SetDesktopCanvas(ICanvas* canvas) override { XDesktop::GetInstance()->SetCanvas(canvas); }
};

}  // namespace

// The local static is built on the first call, so CGameApp's member initializer can bind to it
// whatever the order of static construction.
IAppServices& ProgramAppServices() {
  static CProgramAppServices services;
  return services;
}
