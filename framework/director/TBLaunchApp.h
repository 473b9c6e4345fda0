#pragma once
// Base of the game's launch object: created by class name as the last step
// of the director's start-up, which then calls StartUp once.

namespace Tamber {

class TBLaunchApp {
 public:
  virtual ~TBLaunchApp() = default;
  TBLaunchApp(const TBLaunchApp&) = delete;
  TBLaunchApp& operator=(const TBLaunchApp&) = delete;

  virtual void StartUp() = 0;

 protected:
  TBLaunchApp() = default;
};

}  // namespace Tamber
