// A thing of the world (an entity the server reports), made by the Beings module's thing
// factory and filed in the client world's thing registry. The operations before GetMapId are
// the ones the world's receivers drive; GetMapId and GetPosition are asked by the data tables
// (the pets' forbidden areas). All are called on the main thread.
#pragma once

#include <cstdint>

class IThing {
 public:
  // Ends the thing; it removes itself from the thing registry as part of it.
  virtual void Release() = 0;
  // The 64-bit uid the server gave the thing.
  virtual uint64_t GetUid() = 0;
  // Called by the private-context receiver with the message's context data (read during the call).
  virtual void ApplyPrivateContext(const void* data, uint32_t length) = 0;
  // Called by the public-context receiver, likewise.
  virtual void ApplyPublicContext(const void* data, uint32_t length) = 0;
  // Called by the main-action receiver: the action code (16-bit value widened) and its payload.
  virtual void HandleAction(uint32_t action, const void* data, uint32_t length) = 0;
  // Called by the tables: the id of the map the thing currently stands on.
  virtual int32_t GetMapId() = 0;
  // Called by the tables: the thing's current position in its map's coordinates.
  virtual void GetPosition(int32_t* x, int32_t* y) = 0;
  // Called by the game module's drawing: the thing's class id as the server gave it. A thing
  // that keeps none of the three answers 0, 0 and an empty name.
  virtual uint32_t GetClassId() { return 0; }
  // Facing, 0-7 clockwise from north.
  virtual int32_t GetDirection() { return 0; }
  // The thing's name (CP936, owned by the thing), empty when the server gave none.
  virtual const char* GetName() { return ""; }

 protected:
  ~IThing() = default;
};
