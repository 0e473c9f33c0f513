#include "world/ClientWorld.h"

#include "host/Global.h"
#include "sdk/IInputDriver.h"
#include "world/MapViewHelper.h"
#include "world/RegistryWorldServices.h"

CClientWorld::CClientWorld() : CClientWorld(RegistryWorldServices()) {}

CClientWorld::CClientWorld(IWorldServices& services)
    : m_MainAction(services),
      m_PrivateContext(services),
      m_PublicContext(services),
      m_ChangeMap(services),
      m_CountFee(services) {}

void CClientWorld::ClearThings() { m_Things.ReleaseAll(); }

int32_t CClientWorld::GetCurrentMapId() { return TheMapViewHelper().CurrentMapId(); }

ITerrainView* CClientWorld::GetMapView() { return TheGlobal().MapView(); }

int CClientWorld::Create() {
  if (IInputDriver* input = TheGlobal().GetInputDriver()) {
    input->RegisterReceiver(&m_MainAction, kMessageClass, 5);
    input->RegisterReceiver(&m_PrivateContext, kMessageClass, 1);
    input->RegisterReceiver(&m_PublicContext, kMessageClass, 2);
    input->RegisterReceiver(&m_ChangeMap, kMessageClass, 4);
    input->RegisterReceiver(&m_CountFee, kMessageClass, 11);
  }
  if (IHerald* events = TheGlobal().EventServer())
    events->Subscribe(&m_Listener, kEventClass, kEventKind, 0, "CClientWorld::Create");
  return 1;
}

// The modules' way to the world (sdk/IClientWorld.h).
extern "C" __declspec(dllexport) IClientWorld* GetClientWorld() {
  return TheGlobal().ClientWorld();
}
