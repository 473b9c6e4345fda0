#include "framework/TamberTypes.h"

#include "framework/director/DirectorTypes.h"

namespace Tamber {

void RegisterTamberTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  // Each subsystem registers its own types; add its call here.
  RegisterDirectorTypes();
}

}  // namespace Tamber
