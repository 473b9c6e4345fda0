/*
 * Boots the game headless and drives it through a fixed list of rooms, counting live objects after
 * each. Start has to succeed before PlayRound, which enters a room, plays it and takes the counts,
 * one room after another on the same engine. A failing step travels up as a Status through
 * ENGINE_TRY and ends the round there. The counts come from process-wide counters and singletons,
 * so both Start and the destructor reset global state to keep one run from leaking into another.
 */
#include "play/SoakRun.h"

#include <unistd.h>

#include <cstdio>

#include "engine/EngineTypes.h"
#include "engine/content/DataAssets.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/fsm/Fsm.h"
#include "engine/platform/Application.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/backend/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/routine/RoutineSet.h"
#include "engine/state/StateReset.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "framework/director/TBDirector.h"
#include "framework/events/TBEventManager.h"
#include "framework/schedule/TBSchedule.h"
#include "play/FsmRoomScript.h"
#include "screens/GameTypes.h"
#include "services/startup/LWServiceSettings.h"
#include "support/HeadlessDriver.h"

namespace testsupport {
namespace {

// Where the rooms other than FsmRoom are tapped (screen fractions).
constexpr float kTaps[SoakRun::kMaxTaps][2] = {{0.5f, 0.5f}, {0.25f, 0.3f}, {0.75f, 0.7f}, {0.5f, 0.85f}};

// Depth first, starting with the object itself, so the first match in child order wins. Gives null
// when the whole subtree lacks the name.
engine::GameObject* FindNamed(engine::GameObject* go, const std::string& name) {
  if (go->name() == name) return go;
  for (size_t i = 0; i < go->childCount(); ++i)
    if (engine::GameObject* found = FindNamed(go->GetChild(i), name)) return found;
  return nullptr;
}

std::string ActiveRoom() {
  const engine::Scene* scene = engine::World::Get().activeScene();
  return scene ? scene->name() : std::string();
}

}  // namespace

// The soak test compares these strings instead of the structs, so a mismatch prints all the counts
// side by side.
std::string AliveCounts::ToString() const {
  return "objects " + std::to_string(objects) + ", textures " + std::to_string(textures) + ", routines " +
         std::to_string(routines) + ", handlers " + std::to_string(handlers) + ", scheduler entries " +
         std::to_string(schedules) + ", cached assets " + std::to_string(assets);
}

// The order matters beyond playing: Start boots into the last entry, and neighbours must differ
// for Enter to notice a change of room.
const std::vector<std::string>& SoakRun::Rooms() {
  static const std::vector<std::string> rooms = {"Demo",     "UiKit",   "WidgetsDemo",
                                                 "AnimDemo", "FsmDemo", "FsmRoom"};
  return rooms;
}

SoakRun::SoakRun(Options options) : m_options(options) {}

// The director is shut down while the engine still exists, and the global state is reset only
// after the engine has gone. A run whose Start failed early ends here too, with m_engine possibly
// still null.
SoakRun::~SoakRun() {
  Tamber::TBDirector::Shutdown();
  engine::Engine::ClearStartupHooks();
  m_engine.reset();
  engine::SortingLayers::Set({"Default"});
  engine::StateReset::ResetAll();
}

engine::Status SoakRun::Start(const std::string& dataDir) {
  engine::StateReset::ResetAll();
  engine::RegisterEngineTypes();
  engine::Resources::SetRoot(LOCKWISE_RESOURCE_DIR);
  lockwise::RegisterGameTypes();
  engine::RegisterDataAssetLoaders();
  ENGINE_TRY(engine::SortingLayers::LoadFromResources());
  // Simulated adverts that never fail: a failed one waits on a retry timer,
  // which would make the scheduler's count depend on chance. The launch reads
  // the cached settings.
  engine::Result<std::shared_ptr<lockwise::LWServiceSettings>> services =
      engine::Resources::TryLoad<lockwise::LWServiceSettings>(lockwise::LWServiceSettings::kResourcePath);
  if (!services.ok()) return services.status();
  (*services)->m_DesktopAdsFailRate = 0;
  engine::PlatformSettings settings;
  settings.dataDir = dataDir;
  settings.headless = true;
  settings.screenWidth = m_options.screenWidth;
  settings.screenHeight = m_options.screenHeight;
  // Configure answers with an error text, and an empty one means success.
  if (std::string e = engine::Application::Configure(settings); !e.empty()) return engine::Status::Error(e);
  m_engine = MakeHeadlessEngine(m_options.screenWidth, m_options.screenHeight);
  // Hooks are static and may remain from an earlier engine, so they are cleared before the
  // director adds its own. It has to be registered before Start.
  engine::Engine::ClearStartupHooks();
  Tamber::TBDirector::RegisterStartupHook();
  ENGINE_TRY(m_engine->Start(Rooms().back()));
  return StepFrames(*m_engine, 12);  // past the launch's delayed start of the adverts
}

engine::Status SoakRun::Enter(const std::string& room) {
  Tamber::TBDirector::SP()->LoadScene(room);
  // The load finishes in a later frame, so up to ten are stepped until the active scene has the
  // wanted name. Only the name is checked, so entering the room that is already active would end
  // the wait at once. That does not occur in a round: Demo follows FsmRoom from the start or the
  // round before.
  for (int i = 0; i < 10 && ActiveRoom() != room; ++i) ENGINE_TRY(StepFrames(*m_engine, 1));
  if (ActiveRoom() != room)
    return engine::Status::Error("soak: \"" + room + "\" did not load (still in \"" + ActiveRoom() + "\")");
  return StepFrames(*m_engine, 2);
}

// FsmRoom has a known ending, so it is checked for an open door. The other rooms are only tapped
// and left running, and fail only if a step or tap reports an error.
engine::Status SoakRun::Play(const std::string& room) {
  if (room == "FsmRoom") {
    const engine::Camera* camera = Tamber::TBDirector::SP()->MainCamera();
    if (!camera) return engine::Status::Error("soak: FsmRoom has no main camera");
    ENGINE_TRY(fsmroom::PlayThrough(*m_engine, *camera));
    engine::GameObject* door = nullptr;
    for (engine::GameObject* root : engine::World::Get().activeScene()->GetRootGameObjects())
      if ((door = FindNamed(root, "Door"))) break;
    const engine::Fsm* machine = door ? engine::Fsm::FindOn(*door, "") : nullptr;
    // A missing door, a door without a machine and a door in another state all end in the same
    // error.
    if (!machine || machine->activeStateName() != "Open")
      return engine::Status::Error("soak: the FsmRoom play-through did not open the door");
    return engine::Status::Ok();
  }
  // Stops at the smaller of the option and the table's size. The fractions scale with the screen:
  // on 90 by 160, the second tap lands at 22.5, 48.
  for (int i = 0; i < m_options.taps && i < kMaxTaps; ++i)
    ENGINE_TRY(TapScreen(*m_engine, {kTaps[i][0] * float(m_options.screenWidth),
                                     kTaps[i][1] * float(m_options.screenHeight)}));
  return StepFrames(*m_engine, m_options.roomFrames);
}

// Entry i belongs to Rooms()[i]. When a room fails, the list holds just the rooms finished before
// it.
engine::Status SoakRun::PlayRound(std::vector<AliveCounts>& between) {
  between.clear();
  for (const std::string& room : Rooms()) {
    ENGINE_TRY(Enter(room));
    ENGINE_TRY(Play(room));
    between.push_back(Count());
  }
  return engine::Status::Ok();
}

AliveCounts SoakRun::Count() {
  AliveCounts c;
  c.objects = engine::Object::LiveCount();
  c.textures = engine::Texture::LiveCount();
  c.routines = engine::RoutineSet::TotalRunning();
  // Handlers, like scheduler entries below, stay 0 while their singleton does not exist, so
  // counting is possible before the launch too.
  if (const Tamber::TBEventManager* events = Tamber::TBEventManager::SP()) c.handlers = events->liveCount();
  if (const Tamber::TBSchedule* schedule = Tamber::TBSchedule::SP()) c.schedules = schedule->count();
  c.assets = engine::Resources::cachedCount();
  return c;
}

long SoakRun::ResidentKiB() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  long size = 0, resident = 0;
  const int read = std::fscanf(f, "%ld %ld", &size, &resident);
  std::fclose(f);
  // The second field of statm is the resident size in pages. With pages of 4096 bytes, 5000 pages
  // give 5000 * 4 = 20000 KiB.
  return read == 2 ? resident * (::sysconf(_SC_PAGESIZE) / 1024) : 0;
}

}  // namespace testsupport
