#pragma once
// Test bed for the escape framework's scene actions: a headless engine whose
// start-up runs the director (event manager, input module, audio manager; a
// launch class that does nothing), the game's resources seen through a
// resource root of the test's own (so tests can add scenes), objects built
// from scene JSON into the active scene, taps through the real input path,
// a recorder of event-manager events and the state-machine log.
//
// Screen 320 x 568: the main camera at (0, 0) sees 5.68 world units above
// and below its centre, 50 pixels per unit.

#include <gmock/gmock.h>

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Status.h"
#include "engine/fsm/Fsm.h"
#include "engine/log/LogCapture.h"
#include "engine/loop/Engine.h"
#include "engine/math/Vec.h"
#include "framework/events/TBEventEntry.h"
#include "support/EngineTest.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Tamber {
class TBInputModule;
}

namespace lwtest {

// One delivered event-manager event.
struct Raised {
  std::string tag;
  Tamber::TBEventArgs args;
  int Int(size_t i) const;
  bool Bool(size_t i) const;
};

class LWSceneTest : public testsupport::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes Scenes/<name>.scene.json into the test's resource root.
  void WriteScene(const std::string& name, const std::string& json);
  // Builds the objects of a scene document into the active scene
  // ("test.scene.json" in messages).
  engine::Status Load(const std::string& sceneJson);
  // One object named `objectName` with the given components (JSON array body).
  engine::Status LoadObject(const std::string& objectName, const std::string& componentsJson,
                            const std::string& extra = "");

  engine::GameObject* Find(const std::string& name) const;
  engine::Fsm* FsmOn(const std::string& objectName, const std::string& fsmName = "") const;
  std::string StateOf(const std::string& objectName, const std::string& fsmName = "") const;

  void Frames(int n);
  // Runs frames until `seconds` of game time have passed (fixed 1/60 s steps).
  void Seconds(float seconds);
  // A tap on the world point: begins, held one frame, ends; then a frame
  // without any finger.
  void Tap(engine::Vec3 world);
  engine::Vec2 ScreenOf(engine::Vec3 world) const;

  // Records every delivery of these tags from now on.
  void Record(std::initializer_list<const char*> tags);
  std::vector<Raised> RaisedOf(const std::string& tag) const;

  std::vector<std::string> LogLines(engine::log::Level atLeast = engine::log::Level::Warn) const {
    return m_log.Messages(atLeast);
  }

  std::filesystem::path m_root;
  std::unique_ptr<engine::Engine> m_engine;
  Tamber::TBInputModule* module = nullptr;
  engine::Camera* camera = nullptr;
  std::vector<Raised> raised;
  engine::log::Capture m_log;
};

}  // namespace lwtest
