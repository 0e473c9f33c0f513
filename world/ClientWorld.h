// The client's model of the world: the things the server announced, kept by uid, and the
// receivers of the server's world messages. Embedded in the registry (CGlobal) and created by
// the game initialisation after the input module exists.
#pragma once

#include <cstdint>

#include "sdk/IClientWorld.h"
#include "sdk/IHerald.h"
#include "world/ThingRegistry.h"
#include "world/receivers/ChangeMapDataReceiver.h"
#include "world/receivers/ContextDataReceivers.h"
#include "world/receivers/CountFeeDataReceiver.h"
#include "world/receivers/MainActionDataReceiver.h"
#include "world/recorder/RecordingReceiver.h"
#include "world/recorder/SessionLogFile.h"
#include "world/recorder/SessionRecorder.h"

class IWorldServices;

// Subscribed to the event server's event (2, 13); hears it and does nothing with it.
class CWorldEventListener final : public IEventListener {
 public:
  void OnEvent(int32_t, int32_t, const void*, uint32_t) override {}
};

class CClientWorld final : public IClientWorld {
 public:
  static constexpr int32_t kMessageClass = 5;
  static constexpr int32_t kEventClass = 2;
  static constexpr int32_t kEventKind = 13;
  // config.ini [Session] FlightKB: the flight ring's size in KB.
  static constexpr int kDefaultFlightKB = 4096;

  // A world that reaches the rest of the program through services (the program's world is
  // given the registry's: host/RegistryWorldServices.h).
  explicit CClientWorld(IWorldServices& services);
  ~CClientWorld();
  CClientWorld(const CClientWorld&) = delete;
  CClientWorld& operator=(const CClientWorld&) = delete;

  void ClearThings() override;
  void Reserved(int32_t, int32_t, int32_t) override {}
  IThingRegistry* GetThingRegistry() override { return &m_Things; }
  int32_t GetCurrentMapId() override;
  ITerrainView* GetMapView() override;

  // Called once by CGameApp::InitGame (start-up step "game world"): starts the recorder as
  // config.ini [Session] asks (FlightKB, Record), registers the five receivers, each behind
  // its recording wrapper, with the input module and the listener with the event server.
  // Always 1.
  int Create();

  CThingRegistry& Things() { return m_Things; }
  CSessionRecorder& Recorder() { return m_Recorder; }

 private:
  void StartRecording();

  IWorldServices& m_Services;
  CThingRegistry m_Things;
  CMainActionDataReceiver m_MainAction;
  CPrivateContextDataReceiver m_PrivateContext;
  CPublicContextDataReceiver m_PublicContext;
  CChangeMapDataReceiver m_ChangeMap;
  CWorldEventListener m_Listener;
  CCountFeeDataReceiver m_CountFee;
  CSessionRecorder m_Recorder;
  CSessionLogFile m_SessionFile;
  CRecordingReceiverOf<CMainActionDataReceiver> m_RecordedMainAction;
  CRecordingReceiverOf<CPrivateContextDataReceiver> m_RecordedPrivateContext;
  CRecordingReceiverOf<CPublicContextDataReceiver> m_RecordedPublicContext;
  CRecordingReceiverOf<CChangeMapDataReceiver> m_RecordedChangeMap;
  CRecordingReceiverOf<CCountFeeDataReceiver> m_RecordedCountFee;
};
