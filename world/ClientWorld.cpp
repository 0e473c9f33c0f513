/*
 * Builds the world's five message receivers, wraps each for recording and connects them to the
 * input driver. Create starts the recorder first and then registers the wrappers, not the bare
 * receivers, so messages pass through the recording layer. The recorder's flight ring is published
 * for use outside this class and withdrawn in the destructor.
 */
#include "world/ClientWorld.h"

#include <windows.h>

#include "diag/TraceHelper.h"
#include "sdk/IInputDriver.h"
#include "world/WorldServices.h"
#include "world/recorder/PublishedFlightRing.h"

namespace {

constexpr char kConfigFile[] = ".\\config.ini";
constexpr char kSessionSection[] = "Session";

}  // namespace

// The wrappers are handed the receivers and m_Recorder, so they must stay declared after them:
// members are built in order of declaration and destroyed in reverse. The kind numbers here must
// match those in Create.
CClientWorld::CClientWorld(IWorldServices& services)
    : m_Services(services),
      m_MainAction(services),
      m_PrivateContext(services),
      m_PublicContext(services),
      m_ChangeMap(services),
      m_CountFee(services),
      m_Recorder(services),
      m_RecordedMainAction(m_MainAction, kMessageClass, 5, m_Recorder),
      m_RecordedPrivateContext(m_PrivateContext, kMessageClass, 1, m_Recorder),
      m_RecordedPublicContext(m_PublicContext, kMessageClass, 2, m_Recorder),
      m_RecordedChangeMap(m_ChangeMap, kMessageClass, 4, m_Recorder),
      m_RecordedCountFee(m_CountFee, kMessageClass, 11, m_Recorder) {}

// Runs before the members are destroyed, so the published pointer is withdrawn while the ring
// still exists.
CClientWorld::~CClientWorld() { WithdrawFlightRing(&m_Recorder.Flight()); }

void CClientWorld::ClearThings() { m_Things.ReleaseAll(); }

int32_t CClientWorld::GetCurrentMapId() { return m_Services.CurrentMapId(); }

ITerrainView* CClientWorld::GetMapView() { return m_Services.MapView(); }

void CClientWorld::StartRecording() {
  const int flightKB = static_cast<int>(
      GetPrivateProfileIntA(kSessionSection, "FlightKB", kDefaultFlightKB, kConfigFile));
  const bool whole = GetPrivateProfileIntA(kSessionSection, "Record", 0, kConfigFile) != 0;
  ISessionSink* sink = nullptr;
  if (whole) {
    // If the file cannot be opened, the sink stays null and the recorder still starts with its
    // flight ring.
    if (m_SessionFile.Open("Log"))
      sink = &m_SessionFile;
    else
      LogMessage(m_Services.Trace(), "Session recording stopped: %s cannot be written",
                 m_SessionFile.Name());
  }
  // Counted in 64 bits: a size beyond the largest ring asks for none, and does not wrap round
  // the 32 bits of a size to a small one.
  const uint64_t flightBytes = flightKB > 0 ? uint64_t{static_cast<uint32_t>(flightKB)} * 1024 : 0;
  m_Recorder.Start(flightBytes <= CFlightRing::kMaxCapacity ? static_cast<size_t>(flightBytes) : 0,
                   sink);
  PublishFlightRing(&m_Recorder.Flight());
}

int CClientWorld::Create() {
  StartRecording();
  // A missing input driver or event server is skipped, and Create still returns 1.
  if (IInputDriver* input = m_Services.InputDriver()) {
    input->RegisterReceiver(&m_RecordedMainAction, kMessageClass, 5);
    input->RegisterReceiver(&m_RecordedPrivateContext, kMessageClass, 1);
    input->RegisterReceiver(&m_RecordedPublicContext, kMessageClass, 2);
    input->RegisterReceiver(&m_RecordedChangeMap, kMessageClass, 4);
    input->RegisterReceiver(&m_RecordedCountFee, kMessageClass, 11);
  }
  if (IHerald* events = m_Services.EventServer())
    events->Subscribe(&m_Listener, kEventClass, kEventKind, 0, "CClientWorld::Create");
  return 1;
}
