/*
 * Holds one generator together with the seed that started it.
 */
#include "engine/math/Random.h"

namespace engine {
namespace {

struct Source {
  // Must stay declared before generator, which is initialised from it.
  uint32_t seed = std::random_device{}();
  std::mt19937 generator{seed};
};

Source& S() {
  static Source s;
  return s;
}

}  // namespace

std::mt19937& Random::Generator() { return S().generator; }

void Random::Seed(uint32_t seed) {
  S().seed = seed;
  S().generator.seed(seed);
}

uint32_t Random::seed() { return S().seed; }

}  // namespace engine
