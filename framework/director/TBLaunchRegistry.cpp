/*
 * Keeps launch factories in one list, keyed by assembly and class name together. Register removes
 * an equal pair first, so the search in Create meets at most one match.
 */
#include "framework/director/TBLaunchRegistry.h"

#include <vector>

namespace Tamber {
namespace {

struct Registered {
  std::string assembly;
  std::string name;
  TBLaunchRegistry::Factory factory;
};

// A function-local static exists from its first use, so registration also works during static
// initialisation.
std::vector<Registered>& Classes() {
  static std::vector<Registered> classes;
  return classes;
}

}  // namespace

void TBLaunchRegistry::Register(std::string assemblyName, std::string className, Factory factory) {
  // Must come before the push, which moves both names away.
  Unregister(assemblyName, className);
  Classes().push_back({std::move(assemblyName), std::move(className), std::move(factory)});
}

void TBLaunchRegistry::Unregister(std::string_view assemblyName, std::string_view className) {
  std::erase_if(Classes(),
                [&](const Registered& r) { return r.assembly == assemblyName && r.name == className; });
}

std::unique_ptr<TBLaunchApp> TBLaunchRegistry::Create(std::string_view assemblyName,
                                                      std::string_view className) {
  // An entry with an empty factory gives null, just like a missing entry.
  for (const Registered& r : Classes())
    if (r.assembly == assemblyName && r.name == className) return r.factory ? r.factory() : nullptr;
  return nullptr;
}

}  // namespace Tamber
