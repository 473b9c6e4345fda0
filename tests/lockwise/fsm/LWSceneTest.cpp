/*
 * Builds a fresh headless game around each test and takes it down again afterwards. SetUp copies
 * the resources to a private folder, points the resource loader at it and starts the director on a
 * minimal room. Tests then add objects from JSON, advance frames or tap, and read back state
 * names, log lines or recorded events. Much of the state touched is process-wide (resource root,
 * state-machine globals, sorting layers, launch types), so the order of steps in SetUp and
 * TearDown matters.
 */
#include "lockwise/fsm/LWSceneTest.h"

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/content/DataAssets.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/fsm/FsmGlobals.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "framework/director/TBDirector.h"
#include "framework/director/TBLaunchApp.h"
#include "framework/director/TBLaunchRegistry.h"
#include "framework/events/TBEventManager.h"
#include "framework/ui/TBUIMananger.h"
#include "lockwise/launch/Launch.h"
#include "screens/GameTypes.h"
#include "support/DirectorRun.h"
#include "support/HeadlessEngine.h"
#include "widgets/input/TBInputModule.h"

namespace lwtest {

namespace {
// Together with the process id this gives each fixture its own folder, both within one run and
// between test processes running side by side.
int s_rootCount = 0;
}  // namespace

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so a wrong type
// and an index past the end take the same path: a non-fatal failure, then -999.
int Raised::Int(size_t i) const {
  const int* v = i < args.size() ? std::any_cast<int>(&args[i]) : nullptr;
  EXPECT_NE(v, nullptr) << tag << " argument " << i << " is not an int";
  return v ? *v : -999;
}

bool Raised::Bool(size_t i) const {
  const bool* v = i < args.size() ? std::any_cast<bool>(&args[i]) : nullptr;
  EXPECT_NE(v, nullptr) << tag << " argument " << i << " is not a bool";
  return v && *v;
}

void LWSceneTest::SetUp() {
  EngineTest::SetUp();
  lockwise::RegisterGameTypes();
  engine::RegisterDataAssetLoaders();

  // A copy of the game's resources (links leading out of the root are not
  // followed), where the test adds scenes of its own.
  m_root = std::filesystem::temp_directory_path() /
           ("lockwise-lw-" + std::to_string(::getpid()) + "-" + std::to_string(s_rootCount++));
  // A folder left by an earlier process with the same id would make the copy throw, since it has
  // no overwrite option.
  std::filesystem::remove_all(m_root);
  std::filesystem::copy(LOCKWISE_RESOURCE_DIR, m_root, std::filesystem::copy_options::recursive);
  // Must follow the copy, which creates the Scenes folder, and precede StartDirector, which is
  // given this scene's name.
  WriteScene("LWRoom", R"({"objects": [{"name": "Main Camera", "tag": "MainCamera",
      "position": [0, 0, -10], "components": [{"type": "Camera", "backgroundColor": "#203040"}]}]})");
  engine::Resources::SetRoot(m_root);
  ASSERT_TRUE(engine::SortingLayers::LoadFromResources().ok());

  m_log.Clear();
  ASSERT_TRUE(engine::FsmGlobals::Get().Reload().ok());
  engine::FsmGlobals::Get().ResetValues();

  m_engine = testsupport::MakeHeadlessEngine(320, 568);
  const engine::Status started = testsupport::StartDirector(*m_engine, "LWRoom");
  ASSERT_TRUE(started.ok()) << started.message();
  module = dynamic_cast<Tamber::TBInputModule*>(Tamber::TBDirector::SP()->TBInputModule());
  ASSERT_NE(module, nullptr);
  camera = Tamber::TBDirector::SP()->MainCamera();
  ASSERT_NE(camera, nullptr);
  Frames(1);
}

// Runs even when an assertion in SetUp failed, hence the null check. The recorder's handlers hold
// this fixture's pointer, so they are removed before anything is torn down.
void LWSceneTest::TearDown() {
  if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP()) events->RemoveAllEvent(this);
  testsupport::StopDirector();
  lockwise::RegisterLaunchTypes();  // the game's own launch class again
  m_engine.reset();
  engine::FsmGlobals::Get().ResetValues();
  engine::SortingLayers::Set({"Default"});
  EngineTest::TearDown();
  std::error_code ec;
  // The error_code overload keeps a failed delete from throwing out of TearDown.
  std::filesystem::remove_all(m_root, ec);
}

void LWSceneTest::WriteScene(const std::string& name, const std::string& json) {
  std::ofstream(m_root / "Scenes" / (name + ".scene.json")) << json;
}

engine::Status LWSceneTest::Load(const std::string& sceneJson) {
  // With exceptions turned off, bad JSON comes back as a discarded value, which becomes an error
  // status.
  nlohmann::json doc = nlohmann::json::parse(sceneJson, nullptr, false);
  if (doc.is_discarded()) return engine::Status::Error("test scene is not valid JSON");
  auto roots = engine::ObjectBuilder::BuildAll(doc, "test.scene.json");
  if (!roots.ok()) return roots.status();
  for (auto& root : *roots) engine::World::Get().AddRoot(std::move(root));
  return engine::Status::Ok();
}

// The arguments are pasted in unescaped, and extra holds whole members without a trailing comma.
// Name Door with extra "tag": "T" gives {"name": "Door", "tag": "T", "components": [...]}.
engine::Status LWSceneTest::LoadObject(const std::string& objectName, const std::string& componentsJson,
                                       const std::string& extra) {
  return Load(R"({"objects": [{"name": ")" + objectName + "\", " + extra + (extra.empty() ? "" : ", ") +
              R"("components": [)" + componentsJson + "]}]}");
}

engine::GameObject* LWSceneTest::Find(const std::string& name) const {
  return engine::World::Get().Find(name);
}

engine::Fsm* LWSceneTest::FsmOn(const std::string& objectName, const std::string& fsmName) const {
  engine::GameObject* go = Find(objectName);
  return go ? engine::Fsm::FindOn(*go, fsmName) : nullptr;
}

// A missing object and a missing machine both give the placeholder text, so a failed comparison
// shows it instead of crashing.
std::string LWSceneTest::StateOf(const std::string& objectName, const std::string& fsmName) const {
  engine::Fsm* fsm = FsmOn(objectName, fsmName);
  return fsm ? std::string(fsm->activeStateName()) : "<no machine>";
}

void LWSceneTest::Frames(int n) { testsupport::RunFrames(*m_engine, n); }

// Rounds to the nearest frame: 0.51 s is 30.6 steps, so 31 frames run.
void LWSceneTest::Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0f))); }

engine::Vec2 LWSceneTest::ScreenOf(engine::Vec3 world) const {
  const engine::Vec3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

void LWSceneTest::Tap(engine::Vec3 world) { testsupport::Tap(*m_engine, ScreenOf(world)); }

// The last argument registers this fixture as the owner, the key TearDown uses to remove the
// handlers.
void LWSceneTest::Record(std::initializer_list<const char*> tags) {
  for (const char* tag : tags)
    Tamber::TBEventManager::SP()->AddEvent(
        tag,
        [this](const std::string& t, const Tamber::TBEventArgs& args) {
          raised.push_back({t, args});
        },
        this);
}

// Returns copies in delivery order, which stay valid while later events grow the list.
std::vector<Raised> LWSceneTest::RaisedOf(const std::string& tag) const {
  std::vector<Raised> out;
  for (const Raised& r : raised)
    if (r.tag == tag) out.push_back(r);
  return out;
}

}  // namespace lwtest
