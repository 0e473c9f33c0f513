// Test doubles of the world's surroundings (portable): things that record what they were
// handed and remove themselves from their registry when released, a factory that makes them,
// and world services that record the map loads, boxes and notices.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "diag/TraceHelper.h"
#include "sdk/IThing.h"
#include "sdk/IThingFactory.h"
#include "sdk/IThingRegistry.h"
#include "tools/dataload/RecordingLogbook.h"
#include "world/WorldServices.h"

namespace worldtest {

// One call a thing received.
struct ThingCall {
  std::string operation;
  uint32_t action;
  std::vector<uint8_t> data;
};

class FakeThing final : public IThing {
 public:
  FakeThing(uint64_t uid, IThingRegistry* registry, std::vector<uint64_t>* released = nullptr)
      : m_Uid(uid), m_Registry(registry), m_Released(released) {}
  void Release() override {
    if (m_Released != nullptr) m_Released->push_back(m_Uid);
    if (m_Registry != nullptr) m_Registry->Remove(this);
    delete this;
  }
  uint64_t GetUid() override { return m_Uid; }
  void ApplyPrivateContext(const void* data, uint32_t length) override {
    Keep("private", 0, data, length);
  }
  void ApplyPublicContext(const void* data, uint32_t length) override {
    Keep("public", 0, data, length);
  }
  void HandleAction(uint32_t action, const void* data, uint32_t length) override {
    Keep("action", action, data, length);
  }
  int32_t GetMapId() override { return 0; }
  void GetPosition(int32_t* x, int32_t* y) override { *x = *y = 0; }

  std::vector<ThingCall> calls;

 private:
  void Keep(const char* operation, uint32_t action, const void* data, uint32_t length) {
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    calls.push_back({operation, action, std::vector<uint8_t>(bytes, bytes + length)});
  }

  uint64_t m_Uid;
  IThingRegistry* m_Registry;
  std::vector<uint64_t>* m_Released;
};

// One thing the factory was asked for.
struct Creation {
  std::string kind;
  uint32_t classId, uidLow, uidHigh;
  std::vector<uint8_t> data;
};

class FakeFactory final : public IThingFactory {
 public:
  explicit FakeFactory(IThingRegistry* registry) : m_Registry(registry) {}
  IThing* CreatePrivate(uint32_t classId, uint32_t low, uint32_t high, const void* data,
                        uint32_t length) override {
    return Make("private", classId, low, high, data, length);
  }
  IThing* CreatePublic(uint32_t classId, uint32_t low, uint32_t high, const void* data,
                       uint32_t length) override {
    return Make("public", classId, low, high, data, length);
  }
  void Release() override {}

  bool refuse = false;
  std::vector<Creation> creations;
  std::vector<FakeThing*> made;

 private:
  IThing* Make(const char* kind, uint32_t classId, uint32_t low, uint32_t high, const void* data,
               uint32_t length) {
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    creations.push_back({kind, classId, low, high, std::vector<uint8_t>(bytes, bytes + length)});
    if (refuse) return nullptr;
    made.push_back(new FakeThing((uint64_t{high} << 32) | low, m_Registry));
    return made.back();
  }
  IThingRegistry* m_Registry;
};

struct MapLoad {
  int32_t mapId, x, y;
};

class FakeServices final : public IWorldServices {
 public:
  FakeServices(IThingRegistry* registry, IThingFactory* factory)
      : m_Registry(registry), m_Factory(factory) {
    m_Trace.Attach(&log);
  }
  IThingRegistry* ThingRegistry() override { return m_Registry; }
  IThingFactory* ThingFactory() override { return m_Factory; }
  ITraceHelper* Trace() override { return &m_Trace; }
  int32_t LoadMap(int32_t mapId, int32_t x, int32_t y) override {
    loads.push_back({mapId, x, y});
    tick += loadMs;
    return loadResult;
  }
  void ShowWarning(const char* text, const char* caption) override {
    warnings.push_back({text, caption});
  }
  void ShowPlayTimeNotice(const char* text, uint32_t colour) override {
    notices.push_back(text);
    noticeColours.push_back(colour);
  }
  uint32_t TickCount() override { return tick; }
  // The receivers reach none of the world object's surroundings.
  IInputDriver* InputDriver() override { return nullptr; }
  IHerald* EventServer() override { return nullptr; }
  ITerrainView* MapView() override { return nullptr; }
  int32_t CurrentMapId() override { return 0; }

  CRecordingLogbook log;
  std::vector<MapLoad> loads;
  std::vector<std::pair<std::string, std::string>> warnings;
  std::vector<std::string> notices;
  std::vector<uint32_t> noticeColours;
  int32_t loadResult = 1;
  uint32_t tick = 5000;
  uint32_t loadMs = 0;

 private:
  IThingRegistry* m_Registry;
  IThingFactory* m_Factory;
  ITraceHelper m_Trace;
};

// A body built field by field, little-endian.
class Body {
 public:
  Body& U16(uint16_t v) { return Bytes(&v, 2); }
  Body& U32(uint32_t v) { return Bytes(&v, 4); }
  Body& I32(int32_t v) { return Bytes(&v, 4); }
  Body& Uid(uint32_t low, uint32_t high) { return U32(low).U32(high); }
  Body& Text(const std::string& text) { return Bytes(text.data(), text.size()); }
  Body& Fill(size_t count, uint8_t value) {
    bytes.insert(bytes.end(), count, value);
    return *this;
  }
  uint32_t Size() const { return static_cast<uint32_t>(bytes.size()); }
  const uint8_t* Data() const { return bytes.data(); }

  std::vector<uint8_t> bytes;

 private:
  Body& Bytes(const void* data, size_t size) {
    const uint8_t* b = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), b, b + size);
    return *this;
  }
};

}  // namespace worldtest
