// The pseudo-random generator the guardian tables draw from: in the game the C runtime's
// process-wide generator (the one the rest of the program uses); tests hand in their own.
#pragma once

#include <cstdint>

class IRandomSource {
 public:
  // Called for every draw: the next value, 0 to 32767.
  virtual int32_t Next() = 0;
  // Called every ten thousand draws of a table: starts the sequence again from seed.
  virtual void Reseed(uint32_t seed) = 0;

 protected:
  ~IRandomSource() = default;
};

// The C runtime's rand and srand; values are cut to 15 bits where the runtime's range is wider.
IRandomSource& RuntimeRandom();
