// Class 5 kinds 1 and 2: the private and the public context of a thing (uid, class id, data).
// A known thing gets the context; an unknown one is made by the thing factory and filed.
#pragma once

#include "sdk/IDataReceiver.h"

class IThing;
class IThingFactory;
class ITraceHelper;
class IWorldServices;

// What tells the private receiver from the public one.
struct ContextKind {
  void (*logSizeError)(ITraceHelper* trace);
  void (*logCreateError)(ITraceHelper* trace, uint32_t uidLow, uint32_t uidHigh, uint32_t classId);
  void (IThing::*apply)(const void* data, uint32_t length);
  IThing* (IThingFactory::*create)(uint32_t classId, uint32_t uidLow, uint32_t uidHigh,
                                   const void* data, uint32_t length);
};

class CContextDataReceiver : public IDataReceiver {
 public:
  static constexpr uint32_t kMinLength = 12;

  int32_t OnReceived(const void* buffer, uint32_t length) override;

 protected:
  CContextDataReceiver(IWorldServices& services, const ContextKind& kind)
      : m_Services(services), m_Kind(kind) {}
  ~CContextDataReceiver() = default;

 private:
  IWorldServices& m_Services;
  const ContextKind& m_Kind;
};

class CPrivateContextDataReceiver final : public CContextDataReceiver {
 public:
  explicit CPrivateContextDataReceiver(IWorldServices& services);
};

class CPublicContextDataReceiver final : public CContextDataReceiver {
 public:
  explicit CPublicContextDataReceiver(IWorldServices& services);
};
