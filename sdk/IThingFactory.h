// The thing factory of the Beings module: makes the objects of the things the server reports.
#pragma once

#include <cstdint>

class IGlobal;
class IThing;

class IThingFactory {
 public:
  // Called by the client world for a private-context message: a new thing of classId with the
  // uid (two halves) and its context data (length bytes, read during the call), or null.
  virtual IThing* CreatePrivate(uint32_t classId, uint32_t uidLow, uint32_t uidHigh,
                                const void* data, uint32_t length) = 0;
  // The same for a public-context message.
  virtual IThing* CreatePublic(uint32_t classId, uint32_t uidLow, uint32_t uidHigh,
                               const void* data, uint32_t length) = 0;
  // Called once by the module's helper; the object is gone afterwards.
  virtual void Release() = 0;

 protected:
  ~IThingFactory() = default;
};

// Export of Beings.dll: CreateBeingsFactory(2, registry, out factory) -> nonzero on success.
using CreateBeingsFactoryFn = int32_t (*)(int32_t version, IGlobal* registry, IThingFactory** out);
