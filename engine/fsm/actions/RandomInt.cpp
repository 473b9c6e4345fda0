#include "engine/fsm/actions/RandomInt.h"

#include <random>

namespace engine {
namespace {

std::mt19937& Generator() {
  static std::mt19937 gen(std::random_device{}());
  return gen;
}

}  // namespace

void RandomInt::Seed(uint32_t seed) { Generator().seed(seed); }

void RandomInt::Reset() {
  min = 0;
  max = 100;
  inclusiveMax = false;
  storeResult = FsmInt::None();
}

void RandomInt::OnEnter() {
  const int lo = min.Value();
  int hi = inclusiveMax.Value() ? max.Value() : max.Value() - 1;
  if (hi < lo) hi = lo;
  storeResult.SetValue(std::uniform_int_distribution<int>(lo, hi)(Generator()));
  Finish();
}

}  // namespace engine
