/*
 * Handles both context messages with one OnReceived; two constant tables supply what differs,
 * namely the trace lines and the member functions that apply the data or create a thing. The uid
 * is looked up in the registry first, and only a miss goes to the factory, whose new thing is then
 * added to the registry.
 */
#include "world/receivers/ContextDataReceivers.h"

#include "diag/TraceHelper.h"
#include "sdk/IThing.h"
#include "sdk/IThingFactory.h"
#include "sdk/IThingRegistry.h"
#include "world/WorldServices.h"
#include "world/receivers/BodyReader.h"

namespace {

// A receiver keeps only a reference to its table, so the table needs static storage. The lambdas
// capture nothing, which lets them convert to plain function pointers.
constexpr ContextKind kPrivateContext{
    [](ITraceHelper* trace) {
      LogMessageColored(trace, kWorldTraceColour,
                        "Error : CPrivateContextDataReceiver::OnReceived() : buffer size error!");
    },
    [](ITraceHelper* trace, uint32_t low, uint32_t high, uint32_t classId) {
      LogMessageColored(trace, kWorldTraceColour,
                        "Error : CPrivateContextDataReceiver::OnReceived() : can not create uid "
                        "= %08X%08X, ThingClassID = %d",
                        low, high, static_cast<int>(classId));
    },
    &IThing::ApplyPrivateContext, &IThingFactory::CreatePrivate};

constexpr ContextKind kPublicContext{
    [](ITraceHelper* trace) {
      LogMessageColored(trace, kWorldTraceColour,
                        "Error : CPublicContextDataReceiver::OnReceived() : buffer size error!");
    },
    [](ITraceHelper* trace, uint32_t low, uint32_t high, uint32_t classId) {
      LogMessageColored(trace, kWorldTraceColour,
                        "Error : CPublicContextDataReceiver::OnReceived() : can not create uid "
                        "= %08X%08X, ThingClassID = %d",
                        low, high, static_cast<int>(classId));
    },
    &IThing::ApplyPublicContext, &IThingFactory::CreatePublic};

}  // namespace

CPrivateContextDataReceiver::CPrivateContextDataReceiver(IWorldServices& services)
    : CContextDataReceiver(services, kPrivateContext) {}

CPublicContextDataReceiver::CPublicContextDataReceiver(IWorldServices& services)
    : CContextDataReceiver(services, kPublicContext) {}

int32_t CContextDataReceiver::OnReceived(const void* buffer, uint32_t length) {
  // A body of exactly 12 bytes passes and carries context data of length 0.
  if (buffer == nullptr || length < kMinLength) {
    m_Kind.logSizeError(m_Services.Trace());
    return 0;
  }
  const uint64_t uid = body::Uid(buffer, 0);
  // The class id takes bytes 8 and 9; bytes 10 and 11 are skipped, as the data starts at 12.
  const uint32_t classId = body::U16(buffer, 8);
  const uint8_t* data = body::At(buffer, kMinLength);
  const uint32_t dataLength = length - kMinLength;
  IThingRegistry* things = m_Services.ThingRegistry();
  if (things == nullptr) return 0;
  if (IThing* thing = things->Find(uid)) {
    (thing->*m_Kind.apply)(data, dataLength);
    return 1;
  }
  IThingFactory* factory = m_Services.ThingFactory();
  if (factory == nullptr) return 0;
  // The factory and the trace take the uid in halves, low first: 0x0000000100000002 is traced as
  // 0000000200000001.
  const uint32_t low = static_cast<uint32_t>(uid);
  const uint32_t high = static_cast<uint32_t>(uid >> 32);
  if (IThing* made = (factory->*m_Kind.create)(classId, low, high, data, dataLength)) {
    things->Add(made);
    return 1;
  }
  m_Kind.logCreateError(m_Services.Trace(), low, high, classId);
  return 0;
}
