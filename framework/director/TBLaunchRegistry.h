#pragma once
// Launch classes by module and class name: the configuration names the class
// and the module that holds it, and the director creates it from here. The
// game registers its class from its type registration.
//
//   TBLaunchRegistry::Register<Launch>("lockwise", "Launch");

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/director/TBLaunchApp.h"

namespace Tamber {

class TBLaunchRegistry {
 public:
  using Factory = std::function<std::unique_ptr<TBLaunchApp>()>;

  // Replaces a class registered under the same names.
  static void Register(std::string assemblyName, std::string className, Factory factory);
  template <class T>
  static void Register(std::string assemblyName, std::string className) {
    Register(std::move(assemblyName), std::move(className),
             [] { return std::unique_ptr<TBLaunchApp>(new T()); });
  }
  static void Unregister(std::string_view assemblyName, std::string_view className);

  // A new instance, or null when no class is registered under both names.
  static std::unique_ptr<TBLaunchApp> Create(std::string_view assemblyName, std::string_view className);
};

}  // namespace Tamber
