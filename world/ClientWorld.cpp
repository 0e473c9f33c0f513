#include "world/ClientWorld.h"

#include "sdk/IInputDriver.h"
#include "world/WorldServices.h"

CClientWorld::CClientWorld(IWorldServices& services)
    : m_Services(services),
      m_MainAction(services),
      m_PrivateContext(services),
      m_PublicContext(services),
      m_ChangeMap(services),
      m_CountFee(services) {}

void CClientWorld::ClearThings() { m_Things.ReleaseAll(); }

int32_t CClientWorld::GetCurrentMapId() { return m_Services.CurrentMapId(); }

ITerrainView* CClientWorld::GetMapView() { return m_Services.MapView(); }

int CClientWorld::Create() {
  if (IInputDriver* input = m_Services.InputDriver()) {
    input->RegisterReceiver(&m_MainAction, kMessageClass, 5);
    input->RegisterReceiver(&m_PrivateContext, kMessageClass, 1);
    input->RegisterReceiver(&m_PublicContext, kMessageClass, 2);
    input->RegisterReceiver(&m_ChangeMap, kMessageClass, 4);
    input->RegisterReceiver(&m_CountFee, kMessageClass, 11);
  }
  if (IHerald* events = m_Services.EventServer())
    events->Subscribe(&m_Listener, kEventClass, kEventKind, 0, "CClientWorld::Create");
  return 1;
}
