/*
 * Holds the one hook table of the process, built on first use so that registration order does not
 * matter.
 */
#include "framework/director/TBDirectorHooks.h"

namespace Tamber {

TBDirectorHooks& TBDirectorHooks::Get() {
  static TBDirectorHooks hooks;
  return hooks;
}

}  // namespace Tamber
