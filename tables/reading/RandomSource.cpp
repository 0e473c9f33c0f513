/*
 * Wraps std::rand and std::srand in one shared object, so a Reseed through it restarts the
 * sequence for every user.
 */
#include "tables/reading/RandomSource.h"

#include <cstdlib>

namespace {

class CRuntimeRandom final : public IRandomSource {
 public:
  int32_t Next() override { return std::rand() & 0x7FFF; }
  void Reseed(uint32_t seed) override { std::srand(seed); }
};

}  // namespace

IRandomSource& RuntimeRandom() {
  static CRuntimeRandom random;
  return random;
}
