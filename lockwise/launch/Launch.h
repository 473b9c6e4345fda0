#pragma once
// The game's launch class, named by Resources/TBEngineConfig.json and started
// by the director as the last step of the framework's start-up.

#include <string>

#include "framework/director/TBLaunchApp.h"

namespace lockwise {

class Launch final : public Tamber::TBLaunchApp {
 public:
  void StartUp() override;

  // The key of the SDK configurations, from the service settings.
  static std::string Key();

 private:
  void _initUI();
  void _initLockwise();
  void _initChannel();
  void _initRes();
  void _initCfg();
};

// Registers Launch under the module "lockwise".
void RegisterLaunchTypes();

}  // namespace lockwise
