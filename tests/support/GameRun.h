#pragma once
// The game's own start-up over a headless engine, as the binary does it: the
// game's types (its Launch among them), sorting layers and state-machine
// globals, and the director's start-up hook that runs the launch. Only for
// test executables that link the game.
//
//   ASSERT_TRUE(testsupport::PrepareGame());
//   eng = testsupport::MakeGameEngine(320, 568);
//   eng->Start("Launch");
//   ...
//   testsupport::StopGame(eng);

#include <gtest/gtest.h>

#include <memory>

#include "engine/content/DataAssets.h"
#include "engine/fsm/FsmGlobals.h"
#include "engine/loop/Engine.h"
#include "engine/render/SortingLayers.h"
#include "framework/director/TBDirector.h"
#include "screens/GameTypes.h"
#include "support/HeadlessDriver.h"

namespace testsupport {

// Registers the game's types and loads the sorting layers and the state
// machines' globals (their values reset). False, with a failure, when one of
// them does not load.
inline bool PrepareGame() {
  lockwise::RegisterGameTypes();
  engine::RegisterDataAssetLoaders();
  const engine::Status layers = engine::SortingLayers::LoadFromResources();
  if (!layers.ok()) ADD_FAILURE() << layers.message();
  const engine::Status globals = engine::FsmGlobals::Get().Reload();
  if (!globals.ok()) ADD_FAILURE() << globals.message();
  engine::FsmGlobals::Get().ResetValues();
  return layers.ok() && globals.ok();
}

// A headless engine whose start runs the director and the game's launch.
inline std::unique_ptr<engine::Engine> MakeGameEngine(int width, int height) {
  auto eng = MakeHeadlessEngine(width, height);
  engine::Engine::ClearStartupHooks();
  Tamber::TBDirector::RegisterStartupHook();
  return eng;
}

// Shuts the director down, drops the engine and undoes PrepareGame's globals.
inline void StopGame(std::unique_ptr<engine::Engine>& eng) {
  Tamber::TBDirector::Shutdown();
  engine::Engine::ClearStartupHooks();
  eng.reset();
  engine::FsmGlobals::Get().ResetValues();
  engine::SortingLayers::Set({"Default"});
}

}  // namespace testsupport
