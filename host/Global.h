// The global service registry: creates the core services in their fixed order, keeps the
// objects that feature modules file in it, and hands everything out to the modules (through
// IGlobal) and to the rest of the program. One object with static storage duration
// (TheGlobal()); its Close releases the services in a fixed order.
#pragma once

#include <windows.h>

#include <cstdint>

#include "diag/TraceHelper.h"
#include "host/HelperInstances.h"
#include "host/RegistryWorldServices.h"
#include "sdk/IGlobal.h"
#include "world/ClientWorld.h"

class CConfigCollection;
class CGameApp;
class IGameApp;
class ICanvas;
class IGameState;
class IPlayer;
class IScene;
class ITerrainView;
class ITTFont;

class CGlobal final : public IGlobal {
 public:
  CGlobal() = default;
  ~CGlobal();
  CGlobal(const CGlobal&) = delete;
  CGlobal& operator=(const CGlobal&) = delete;

  IRecharge* GetRecharge() override;
  ISonance* GetSonance() override;
  IParley* GetParley() override;
  IInputDriver* GetInputDriver() override;
  IKinship* GetKinship() override;
  IContact* GetContact() override;
  ISatchel* GetSatchel() override;
  IDuel* GetDuel() override;
  IParty* GetParty() override;
  IAfflict* GetAfflict() override;
  IVisuals* GetVisuals() override;
  IPotion* GetPotion() override;
  ICraft* GetCraft() override;
  IBarter* GetBarter() override;
  IWordguard* GetWordguard() override;
  IGuild* GetGuild() override;
  void EnablePresentation(int32_t value) override;
  ILaunchInfo* GetLaunchInfo() override;
  IKinshipSecond* GetKinshipSecond() override;
  ILedger* GetLedger() override;
  IKinshipThird* GetKinshipThird() override;
  int32_t GetUserValue() override;
  int32_t SetUserValue(int32_t value) override;

  // Called once by CGameApp::InitGame: creates the core services in order (the instance is
  // not used). The canvas, fonts, window and trace service stay the caller's. 1 on success; 0
  // after the failing step's message box (what was made stays until Close).
  int Create(HINSTANCE instance, const char* workDir, HWND mainWindow, ICanvas* mainCanvas,
             ITTFont* normalFont, ITTFont* secondFont, ILogbook* trace);
  // Called at shutdown after CGameApp::Close, and by destruction: releases the services in
  // their fixed order.
  void Close();
  // Called by Close (and by the game application's Close): closes the map (world/MapViewHelper:
  // things, world pointer, input module, scene entry, map view, item factory).
  void CloseMapView();

  // The program's side of the registry.
  ITraceHelper* Trace() { return &m_Trace; }
  const char* WorkDir() const { return m_WorkDir; }
  HWND MainWindow() const { return m_MainWindow; }
  ICanvas* MainCanvas() const { return m_MainCanvas; }
  void SetMainCanvas(ICanvas* canvas) { m_MainCanvas = canvas; }
  ITerrainView* MapView() const { return m_MapView; }
  void SetMapView(ITerrainView* view) { m_MapView = view; }
  IGameState* GameState() const { return m_GameState; }
  void SetGameState(IGameState* state) { m_GameState = state; }
  IPlayer* Player() const { return m_Player; }
  void SetPlayer(IPlayer* player) { m_Player = player; }
  IScene* Scene() const { return m_Scene; }
  void SetScene(IScene* scene) { m_Scene = scene; }
  CGameApp* GameApp() const { return m_GameApp; }
  // Called by CGameApp::InitGame with itself twice: as the class and as its interface.
  void SetGameApp(CGameApp* app, IGameApp* asInterface) {
    m_GameApp = app;
    m_GameAppInterface = asInterface;
  }
  // The same object as its interface, for libraries that do not link the game application.
  IGameApp* GameAppInterface() const { return m_GameAppInterface; }
  CClientWorld* ClientWorld() const { return m_ClientWorld; }
  // Map loading clears the world pointer when it closes the map.
  void SetClientWorld(CClientWorld* world) { m_ClientWorld = world; }
  ITTFont* NormalFont() const { return m_NormalFont; }
  ITTFont* SecondFont() const { return m_SecondFont; }
  CConfigCollection* Config() const { return m_Config; }
  CEaselHelper& Easel() { return m_EaselHelper; }
  CTimerAxisHelper& TimerAxisHelper() { return m_TimerAxisHelper; }
  CIResMgrHelper& ResMgrHelper() { return m_ResMgrHelper; }

  // Services read from their helpers (null while absent).
  ITimerAxis* TimerAxis() const { return m_TimerAxisHelper.Interface(); }
  IResMgr* ResMgr() const { return m_ResMgrHelper.Interface(); }
  ITablekeepManager* TableManager() const { return g_TablekeepHelper.Interface(); }
  IHerald* EventServer() const { return g_HeraldHelper.Interface(); }
  ITechne* SkillManager() const { return g_TechneHelper.Interface(); }
  IWaresFactory* ItemFactory() const { return g_WaresHelper.Interface(); }
  IThingFactory* ThingFactory() const { return g_BeingsHelper.Interface(); }

 private:
  // One creation step: start line, create, then the finish line or the failure box.
  template <class CreateFn>
  bool Step(const char* startLine, const char* finishLine, const char* failureText,
            CreateFn create);
  bool CreateTraceAndCore(ILogbook* trace);
  bool CreateServices(ILogbook* trace);
  bool CreateSystems();

  char m_WorkDir[MAX_PATH] = {};
  HWND m_MainWindow = nullptr;
  ICanvas* m_MainCanvas = nullptr;
  ITerrainView* m_MapView = nullptr;
  IGameState* m_GameState = nullptr;
  CClientWorld* m_ClientWorld = nullptr;
  ITraceHelper m_Trace;
  CIResMgrHelper m_ResMgrHelper;
  CTimerAxisHelper m_TimerAxisHelper;
  CEaselHelper m_EaselHelper;
  IPlayer* m_Player = nullptr;
  IScene* m_Scene = nullptr;
  CGameApp* m_GameApp = nullptr;
  IGameApp* m_GameAppInterface = nullptr;
  ITTFont* m_NormalFont = nullptr;
  ITTFont* m_SecondFont = nullptr;
  CConfigCollection* m_Config = nullptr;
  CClientWorld m_World{RegistryWorldServices()};
  int32_t m_UserValue = 0;
};

// The process's one registry.
CGlobal& TheGlobal();
