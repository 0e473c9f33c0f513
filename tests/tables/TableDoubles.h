// Doubles shared by the data-table tests and the LoadAll benchmark (header-only, portable).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/ITablekeepManager.h"
#include "sdk/IThing.h"

namespace tabledoubles {

// Forwards to the real manager and remembers every path loaded, in order.
class PathRecorder : public ITablekeepManager {
 public:
  explicit PathRecorder(ITablekeepManager* real) : m_real(real) {}
  int32_t Load(const char* path, ITableSink* sink) override {
    paths.push_back(path);
    return m_real->Load(path, sink);
  }
  int32_t Update(const char* path) override { return m_real->Update(path); }
  void AddSink(const char* path, ITableSink* sink) override { m_real->AddSink(path, sink); }
  void RemoveSink(const char* path, ITableSink* sink) override { m_real->RemoveSink(path, sink); }
  void Release() override {}
  std::vector<std::string> paths;

 private:
  ITablekeepManager* m_real;
};

// A thing standing at a fixed place of a map.
class StandingThing : public IThing {
 public:
  StandingThing(int32_t mapId, int32_t x, int32_t y) : m_mapId(mapId), m_x(x), m_y(y) {}
  void Release() override {}
  uint64_t GetUid() override { return 1; }
  void ApplyPrivateContext(const void*, uint32_t) override {}
  void ApplyPublicContext(const void*, uint32_t) override {}
  void HandleAction(uint32_t, const void*, uint32_t) override {}
  int32_t GetMapId() override { return m_mapId; }
  void GetPosition(int32_t* x, int32_t* y) override {
    *x = m_x;
    *y = m_y;
  }

 private:
  int32_t m_mapId, m_x, m_y;
};

}  // namespace tabledoubles
