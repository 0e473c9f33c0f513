/*
 * Finds the thing a message names by uid and hands it the action code and payload; the answer is 0
 * when the body is short, or the registry or thing is absent.
 */
#include "world/receivers/MainActionDataReceiver.h"

#include "diag/TraceHelper.h"
#include "sdk/IThing.h"
#include "sdk/IThingRegistry.h"
#include "world/WorldServices.h"
#include "world/receivers/BodyReader.h"

int32_t CMainActionDataReceiver::OnReceived(const void* buffer, uint32_t length) {
  if (buffer == nullptr || length < kMinLength) {
    LogMessageColored(m_Services.Trace(), kWorldTraceColour,
                      "Error : CMainActionDataReceiver::OnReceived() : buffer size error!");
    return 0;
  }
  const uint64_t uid = body::Uid(buffer, 0);
  const uint32_t action = body::U16(buffer, 8);
  IThingRegistry* things = m_Services.ThingRegistry();
  if (things == nullptr) return 0;
  if (IThing* thing = things->Find(uid)) {
    // The payload follows the code directly at byte 10, so a 10-byte body gives length 0.
    thing->HandleAction(action, body::At(buffer, kMinLength), length - kMinLength);
    return 1;
  }
  // The low half of the uid is printed first, unlike the usual way of writing a 64-bit number.
  LogMessageColored(m_Services.Trace(), kWorldTraceColour,
                    "Error : CMainActionDataReceiver::OnReceived() : ROOTTHING_SC_MAIN_ACTION, "
                    "can not find uid = %08X%08X, MSG=%d",
                    static_cast<uint32_t>(uid), static_cast<uint32_t>(uid >> 32),
                    static_cast<int>(action));
  return 0;
}
