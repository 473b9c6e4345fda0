#pragma once
// The real director over a headless engine, for tests that need its input
// module, raycaster, events, audio and UI canvas but not the game's launch.
// Only for test executables that link the framework.

#include <string>

#include "engine/loop/Engine.h"
#include "engine/platform/Input.h"
#include "framework/director/TBDirector.h"
#include "framework/director/TBLaunchApp.h"
#include "framework/director/TBLaunchRegistry.h"
#include "framework/ui/TBUIMananger.h"
#include "support/HeadlessEngine.h"

namespace testsupport {

class NullLaunch final : public Tamber::TBLaunchApp {
 public:
  void StartUp() override {}
};

// Starts the director (with a launch class that does nothing) and `scene`.
inline engine::Status StartDirector(engine::Engine& eng, const std::string& scene) {
  Tamber::TBLaunchRegistry::Register<NullLaunch>("lockwise", "Launch");
  engine::Engine::ClearStartupHooks();
  Tamber::TBDirector::RegisterStartupHook();
  engine::Status started = eng.Start(scene);
  if (started.ok()) Tamber::TBUIMananger::SP()->ResetForTests();
  return started;
}

// Undoes StartDirector; the game's own launch class is not registered again.
inline void StopDirector() {
  if (Tamber::TBUIMananger* ui = Tamber::TBUIMananger::SP()) ui->ResetForTests();
  Tamber::TBDirector::Shutdown();
  engine::Engine::ClearStartupHooks();
  Tamber::TBLaunchRegistry::Unregister("lockwise", "Launch");
}

// TapScreen, failing the test on an engine error.
inline void Tap(engine::Engine& eng, engine::Vec2 at, int holdFrames = 1) {
  engine::Status s = TapScreen(eng, at, holdFrames);
  if (!s.ok()) ADD_FAILURE() << s.message();
}

}  // namespace testsupport
