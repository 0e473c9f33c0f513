// The trace service of Logbook.dll. Game calls only Write and Release; SetLevel, GetLevel and
// Flush are the service's own operations and keep their slots so that the two fixed ones stay
// where callers expect them.
#pragma once

#include <cstdint>

class ILogbook {
 public:
  // Sets the output level; lines of a higher level are dropped.
  virtual void SetLevel(int level) = 0;
  // The current output level.
  virtual int GetLevel() = 0;
  // Called by any part of Game with one NUL-terminated CP936 line; the service copies the text.
  // colour: 0xRRGGBB; kind and level are 9 and 0 on every call from Game; lineFlag 1 ends the
  // line with a line break; secondFlag 1 marks text that carries its own line break.
  virtual void Write(const char* text, uint32_t colour, int kind, int level, int lineFlag,
                     int secondFlag) = 0;
  // Writes buffered lines to the file.
  virtual void Flush() = 0;
  // Called once by the owner; the object is gone afterwards.
  virtual void Release() = 0;

 protected:
  ~ILogbook() = default;
};

// CreateLogbookObject(6, level, window, 0, path, own module handle, 0, out service) -> non-zero.
using CreateLogbookObjectFn = int (*)(int version, int level, void* window, int reserved,
                                      const char* path, void* module, int reserved2,
                                      ILogbook** service);

constexpr uint32_t kTraceColourDefault = 0xFF0000;
constexpr uint32_t kTraceColourWorld = 0x7B0092;
