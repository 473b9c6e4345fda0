/*
 * Drives the game frame by frame and owns the platform backend, the renderer and, with a display,
 * the pacer. Start runs the start-up hooks and loads a scene; Run then repeats Frame until a quit,
 * a frame limit or stopWhen ends it. The hooks live in process-wide lists, so they are shared by
 * all engines and outlast each one.
 */
#include "engine/loop/Engine.h"

#include <algorithm>
#include <chrono>

#include "engine/content/SceneManager.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/backend/RenderDevice.h"
#include "engine/routine/RoutineSet.h"
#include "engine/time/FramePacer.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Built on first use, so a hook can be registered from another file's static initialiser.
std::vector<std::function<Status()>>& StartupHooks() {
  static std::vector<std::function<Status()>> hooks;
  return hooks;
}

struct PhaseHook {
  int id;
  Engine::Phase phase;
  std::function<void()> fn;
};

std::vector<PhaseHook>& PhaseHooks() {
  static std::vector<PhaseHook> hooks;
  return hooks;
}

void RunPhase(Engine::Phase phase) {
  auto& hooks = PhaseHooks();
  for (size_t i = 0; i < hooks.size(); ++i)
    if (hooks[i].phase == phase) hooks[i].fn();
}

double RealSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Engine::Engine(std::unique_ptr<PlatformBackend> backend, float fixedDelta)
    : m_backend(std::move(backend)), m_renderer(std::make_unique<RenderSystem>()), m_fixedDelta(fixedDelta) {
  // Uses m_backend, not backend, which is empty after the move.
  if (!m_backend->headless()) m_pacer = std::make_unique<FramePacer>(m_backend->displayHz());
}

// Defined here, where the types behind the unique_ptr members are complete; the header only
// declares them.
Engine::~Engine() = default;

void Engine::AddStartupHook(std::function<Status()> hook) { StartupHooks().push_back(std::move(hook)); }

void Engine::ClearStartupHooks() { StartupHooks().clear(); }

int Engine::AddPhaseHook(Phase phase, std::function<void()> hook) {
  // Ids start at 1 and are not reused after a removal, so removing an old id again does nothing.
  static int next = 0;
  PhaseHooks().push_back({++next, phase, std::move(hook)});
  return next;
}

void Engine::RemovePhaseHook(int id) {
  std::erase_if(PhaseHooks(), [id](const PhaseHook& h) { return h.id == id; });
}

RenderDevice& Engine::device() { return m_backend->device(); }

bool Engine::drawsFrames() const { return !m_backend->headless() || m_headlessDrawing; }

bool Engine::quitRequested() const { return Application::IsQuitRequested(); }

Status Engine::Start(const std::string& firstScene) {
  // Hooks stay registered after they run, so a second Start runs them again.
  for (auto& hook : StartupHooks()) ENGINE_TRY(hook());
  if (firstScene.empty()) return Status::Ok();
  return SceneManager::LoadSceneNow(firstScene);
}

float Engine::NextDelta() {
  if (m_backend->headless() || m_fixedFrames) return m_fixedDelta;
  const double now = RealSeconds();
  // The first frame has no earlier time to subtract and takes the fixed delta. After that a
  // two-second stall still counts as 0.1 s.
  const double delta = m_lastRealTime < 0 ? m_fixedDelta : now - m_lastRealTime;
  m_lastRealTime = now;
  // A long stall (window dragged, debugger) must not jump the game clock.
  return static_cast<float>(std::clamp(delta, 0.0, 0.1));
}

Status Engine::Frame() {
  World& world = World::Get();
  // A scene that cannot load leaves the current one running: the player keeps
  // a working game, the designer gets the error naming the file.
  if (Status loaded = SceneManager::ApplyPendingLoad(); !loaded.ok()) log::Error(loaded.message());

  const float delta = NextDelta();
  for (const AppEvent& e : m_backend->Poll()) {
    switch (e.kind) {
      case AppEvent::Pause:
        world.NotifyPause(e.value);
        break;
      case AppEvent::Focus:
        world.NotifyFocus(e.value);
        break;
      case AppEvent::Quit:
        // Only passes the quit on. The frame still runs to its end, and Run looks at quitRequested
        // afterwards.
        world.NotifyQuit();
        break;
    }
  }
  Time::BeginFrame(delta);
  Input::BeginFrame(delta);

  RunPhase(Phase::Physics);
  world.RunStarts();
  world.RunUpdates();
  RoutineSet::ResumeAfterUpdate();
  RunPhase(Phase::Animation);
  world.RunLateUpdates();
  // Objects destroyed during the updates go here, before rendering.
  world.FlushDestroyed();

  // The counter is compared around RenderFrame, so a frame that was rendered but rasterised
  // nothing is not counted as drawn.
  const uint64_t rasterisedBefore = m_backend->device().rasterisedCalls();
  if (drawsFrames()) m_renderer->RenderFrame(m_backend->device());
  if (m_backend->device().rasterisedCalls() != rasterisedBefore) ++m_drawnFrames;
  if (!m_backend->headless()) m_backend->device().Present();
  RoutineSet::ResumeEndOfFrame();
  if (m_pacer) m_pacer->EndFrame();
  return Status::Ok();
}

Status Engine::Run(const RunOptions& options) {
  // A limit of 0 runs no frame; a negative one sets no limit.
  for (long long frame = 0; options.maxFrames < 0 || frame < options.maxFrames; ++frame) {
    ENGINE_TRY(Frame());
    if (quitRequested()) break;
    if (options.stopWhen && options.stopWhen()) break;
  }
  return Status::Ok();
}

}  // namespace engine
