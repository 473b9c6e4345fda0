/*
 * Inverts the variable once on entry, then finishes.
 */
#include "engine/fsm/actions/BoolFlip.h"

namespace engine {

void BoolFlip::OnEnter() {
  boolVariable.SetValue(!boolVariable.Value());
  Finish();
}

}  // namespace engine
