/*
 * Turns a compiler's mangled type name into readable form where the GNU C++ ABI offers it, and
 * otherwise gives the raw name.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

namespace engine {

std::string TypeName(std::type_index type) {
#if defined(__GNUG__)
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  if (status == 0 && demangled) {
    std::string name = demangled;
    std::free(demangled);
    return name;
  }
  std::free(demangled);
#endif
  return type.name();
}

}  // namespace engine
