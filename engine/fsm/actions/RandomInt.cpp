/*
 * Draws one uniform integer on entry and stores it.
 */
#include "engine/fsm/actions/RandomInt.h"

#include <random>

#include "engine/math/Random.h"

namespace engine {

void RandomInt::Reset() {
  min = 0;
  max = 100;
  inclusiveMax = false;
  storeResult = FsmInt::None();
}

void RandomInt::OnEnter() {
  const int lo = min.Value();
  // With 0 and 100 the range is 0 to 99, or 0 to 100 when inclusive.
  int hi = inclusiveMax.Value() ? max.Value() : max.Value() - 1;
  // The distribution needs lo <= hi; 5 and 5 exclusive gives 4, raised to 5.
  if (hi < lo) hi = lo;
  storeResult.SetValue(std::uniform_int_distribution<int>(lo, hi)(Random::Generator()));
  Finish();
}

}  // namespace engine
