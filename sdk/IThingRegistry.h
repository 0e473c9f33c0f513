// The client world's thing registry: every thing the server reported, filed by its 64-bit uid.
// Things are the Beings module's objects; a thing removes itself (Remove) when it is released.
// Used on the main thread only.
#pragma once

#include <cstdint>
#include <vector>

class IThing;

class IThingRegistry {
 public:
  // Releases every filed thing, one at a time in table order; each removes itself. Returns 0.
  virtual int32_t ReleaseAll() = 0;
  // The thing filed under uid, or null.
  virtual IThing* Find(uint64_t uid) = 0;
  // Files thing under its uid. Returns the thing now filed: thing itself, or the earlier thing
  // of the same uid (then thing is not filed and stays the caller's).
  virtual IThing* Add(IThing* thing) = 0;
  // Takes thing's entry out (the thing is not released); an entry of the same uid that
  // holds another thing stays. Count removed, 0 or 1.
  virtual int32_t Remove(IThing* thing) = 0;
  // The same by uid.
  virtual int32_t RemoveByUid(uint64_t uid) = 0;
  // Every filed thing in table order; the list belongs to the registry and is refilled by
  // each call. Read it only: it was allocated by the program.
  virtual const std::vector<IThing*>& ListAll() = 0;
  // Releases every thing still filed (ReleaseAll).
  virtual ~IThingRegistry() = default;
};
