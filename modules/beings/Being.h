// A thing of the world as the Beings stand-in keeps it: position, facing, map id and name from
// its context data, walking between positions on main actions. Portable apart from the
// registry it leaves on Release (reached through IThingRegistry). Layouts in docs/world.md.
#pragma once

#include <cstdint>

#include "sdk/IThing.h"

class IThingRegistry;

// The class id of the player's thing (the one the game's player object follows).
constexpr uint32_t kThingClassPlayer = 1;

// Main-action codes the stand-in acts on.
constexpr uint32_t kActionWalk = 1;  // x, y, direction, duration ms
constexpr uint32_t kActionTurn = 2;  // direction

constexpr uint32_t kContextPositionSize = 16;  // x, y, direction, map id
constexpr uint32_t kThingNameSize = 16;

class CBeing final : public IThing {
 public:
  using ClockFn = uint32_t (*)();
  // Told when the thing ends (the player thing stops the game's player following it).
  using EndFn = void (*)(CBeing* being);

  // registry (may be null) is where the thing removes itself on Release; clock gives ms.
  CBeing(uint64_t uid, uint32_t classId, IThingRegistry* registry, ClockFn clock, EndFn onEnd);

  void Release() override;
  uint64_t GetUid() override { return m_Uid; }
  void ApplyPrivateContext(const void* data, uint32_t length) override { Apply(data, length); }
  void ApplyPublicContext(const void* data, uint32_t length) override { Apply(data, length); }
  void HandleAction(uint32_t action, const void* data, uint32_t length) override;
  int32_t GetMapId() override { return m_MapId; }
  // Where the thing is now: on its way from the walk's start to its end.
  void GetPosition(int32_t* x, int32_t* y) override;
  uint32_t GetClassId() override { return m_ClassId; }
  int32_t GetDirection() override { return m_Direction; }
  const char* GetName() override { return m_Name; }

  uint32_t IgnoredActions() const { return m_IgnoredActions; }

 private:
  ~CBeing() = default;

  void Apply(const void* data, uint32_t length);
  void Walk(int32_t x, int32_t y, uint32_t durationMs);

  uint64_t m_Uid;
  uint32_t m_ClassId;
  IThingRegistry* m_Registry;
  ClockFn m_Clock;
  EndFn m_OnEnd;
  int32_t m_FromX = 0, m_FromY = 0;
  int32_t m_ToX = 0, m_ToY = 0;
  uint32_t m_WalkStart = 0;
  uint32_t m_WalkMs = 0;
  int32_t m_Direction = 0;
  int32_t m_MapId = 0;
  char m_Name[kThingNameSize + 1] = {};
  uint32_t m_IgnoredActions = 0;
};
