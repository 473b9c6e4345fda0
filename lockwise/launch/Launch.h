#pragma once
// The game's launch class, named by Resources/TBEngineConfig.json and started
// by the director as the last step of the framework's start-up.

#include "framework/director/TBLaunchApp.h"

namespace lockwise {

class Launch final : public Tamber::TBLaunchApp {
 public:
  // Deferred-handler tags the game uses (the coalesced save is tag 0).
  static constexpr int kExecuteTagCount = 1;

  void StartUp() override;

 private:
  void _initLockwise();
};

// Registers Launch under the module "lockwise".
void RegisterLaunchTypes();

}  // namespace lockwise
