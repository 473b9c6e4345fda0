#include "lockwise/GameTypes.h"

#include "framework/TamberTypes.h"

namespace lockwise {

void RegisterGameTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  Tamber::RegisterTamberTypes();
  // Each subsystem registers its own types; add its call here.
}

}  // namespace lockwise
