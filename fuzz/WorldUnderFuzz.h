// The world's receivers over a real thing registry and a factory of self-removing things, as
// the fuzz targets drive them; nothing here touches a platform.
#pragma once

#include <cstdint>
#include <vector>

#include "modules/steer/SessionPlayer.h"
#include "tests/world/WorldDoubles.h"
#include "world/ThingRegistry.h"
#include "world/receivers/ChangeMapDataReceiver.h"
#include "world/receivers/ContextDataReceivers.h"
#include "world/receivers/CountFeeDataReceiver.h"
#include "world/receivers/MainActionDataReceiver.h"

// The five receivers over a registry and a thing factory of type Factory (made on the registry).
template <class Factory>
struct ReceiversOver {
  CThingRegistry registry;
  Factory factory{&registry};
  worldtest::FakeServices services{&registry, &factory};
  CMainActionDataReceiver mainAction{services};
  CPrivateContextDataReceiver privateContext{services};
  CPublicContextDataReceiver publicContext{services};
  CChangeMapDataReceiver changeMap{services};
  CCountFeeDataReceiver countFee{services};

  // The receiver of class 5 kind, as the client world registers them; null for other kinds.
  IDataReceiver* ForKind(uint32_t kind) {
    switch (kind) {
      case 5: return &mainAction;
      case 1: return &privateContext;
      case 2: return &publicContext;
      case 4: return &changeMap;
      case 11: return &countFee;
      default: return nullptr;
    }
  }
};

using WorldUnderFuzz = ReceiversOver<worldtest::FakeFactory>;

// Every body is copied into a heap block of exactly its size, so that a read past its end is
// an AddressSanitizer report.
inline int32_t DeliverExact(IDataReceiver* receiver, const uint8_t* data, size_t size) {
  std::vector<uint8_t> exact(data, data + size);
  exact.shrink_to_fit();
  return receiver->OnReceived(size != 0 ? exact.data() : data, static_cast<uint32_t>(size));
}

// Registered for (5, kind) with a session player: hands each body on in an exact block.
class ExactForwarder final : public IDataReceiver {
 public:
  explicit ExactForwarder(IDataReceiver* target) : m_Target(target) {}
  int32_t OnReceived(const void* buffer, uint32_t length) override {
    return DeliverExact(m_Target, static_cast<const uint8_t*>(buffer), length);
  }

 private:
  IDataReceiver* m_Target;
};

// A session file (the fuzz input) played to the five receivers of world, each body handed on in
// an exact block. world outlives this object.
class ExactSession {
 public:
  template <class World>
  ExactSession(World& world, const uint8_t* data, size_t size)
      : m_Player(std::vector<uint8_t>(data, data + size), nullptr) {
    m_Forwarders.reserve(5);
    for (uint32_t kind : {5u, 1u, 2u, 4u, 11u}) {
      m_Forwarders.emplace_back(world.ForKind(kind));
      m_Player.Register(&m_Forwarders.back(), 5, kind);
    }
  }
  CSessionPlayer& Player() { return m_Player; }

 private:
  std::vector<ExactForwarder> m_Forwarders;
  CSessionPlayer m_Player;
};
