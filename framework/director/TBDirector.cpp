/*
 * Builds the framework's services at start-up and drives them from one hidden driver object.
 * Initialize creates the director, runs StartUp and keeps the outcome in g_startStatus; afterwards
 * TBDirectorGo calls Tick and forwards pause and quit, while scene changes arrive through a world
 * listener. Optional subsystems are reached through TBDirectorHooks, and an empty hook skips its
 * step. Shutdown clears both s_sp and g_startStatus, so Initialize can run again after it.
 */
#include "framework/director/TBDirector.h"

#include <exception>
#include <optional>

#include "engine/content/DataAssets.h"
#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/routine/RoutineSet.h"
#include "engine/time/Time.h"
#include "framework/director/TBDirectorGo.h"
#include "framework/director/TBDirectorHooks.h"
#include "framework/director/TBEngineConfig.h"
#include "framework/director/TBLaunchRegistry.h"
#include "framework/director/TBScreenAdaptation.h"
#include "framework/events/TBEventManager.h"
#include "framework/loom/Loom.h"
#include "framework/schedule/TBSchedule.h"

namespace Tamber {
namespace {
// The outcome of the one start-up of this process.
std::optional<engine::Status> g_startStatus;
}  // namespace

// Runs before s_sp is assigned, so the addInputModule hook still gets null from SP().
TBDirector::TBDirector() {
  engine::GameObject* go = engine::GameObject::Create("TBDirectorGo");
  auto* root = go->AddComponent<TBDirectorGo>();
  root->m_Director = this;
  m_Root = root;
  if (auto& addInput = TBDirectorHooks::Get().addInputModule) m_TBInputModule = addInput(*go);
  go->SetHideFlags(engine::HideFlags::HideInHierarchy);
  engine::World::Get().DontDestroyOnLoad(go);
}

// Each service pointer is cleared only if it still names this director's own instance. The
// services themselves are members and are freed after this body, so they outlive the driver
// object.
TBDirector::~TBDirector() {
  // The listener captures this, so it must go before the director does. Zero means start-up never
  // got as far as adding it.
  if (m_sceneListener) engine::World::Get().RemoveSceneChangedListener(m_sceneListener);
  if (TBEventManager::SP() == m_events.get()) TBEventManager::SetSP(nullptr);
  if (TBSchedule::SP() == m_schedule.get()) TBSchedule::SetSP(nullptr);
  if (TBDirectorGo* root = m_Root.Get()) {
    // Cleared before the object is destroyed, so a callback during destruction cannot enter a
    // director that is being torn down.
    root->m_Director = nullptr;
    engine::World::Get().DestroyImmediate(root->gameObject());
  }
}

engine::Status TBDirector::Initialize() {
  // A repeated call returns the first outcome, an error included, and runs nothing again.
  if (g_startStatus) return *g_startStatus;
  // The thread running start-up is the game's main thread.
  Loom::BindMainThread();
  try {
    // Assigned before StartUp so that the hooks and the launch object can use SP(). A failed
    // start-up leaves this director in place until Shutdown.
    s_sp = new TBDirector();
    g_startStatus = s_sp->StartUp();
  } catch (const std::exception& e) {
    // A launch step that throws fails the start-up with its message.
    g_startStatus = engine::Status::Error(e.what());
  }
  return *g_startStatus;
}

void TBDirector::RegisterStartupHook() { engine::Engine::AddStartupHook(&TBDirector::Initialize); }

// The audio manager goes first because its sources sit on the driver object, which the director's
// destructor destroys. The two delegates are static and outlast the director, so their handlers
// are cleared separately.
void TBDirector::Shutdown() {
  TBDirector* d = s_sp;
  s_sp = nullptr;
  if (d && d->m_audioCreated)
    if (auto& destroyAudio = TBDirectorHooks::Get().destroyAudioManager) destroyAudio();
  delete d;
  g_startStatus.reset();
  SceneIsReadyMethod.Clear();
  EscapeButtonMethod.Clear();
}

// Stops at the first step that fails and leaves the earlier ones in place; the destructor and Tick
// cope with such a half-started director.
engine::Status TBDirector::StartUp() {
  TBDirectorHooks& hooks = TBDirectorHooks::Get();

  // Loaders for every data asset registered so far, the configuration's among them.
  engine::RegisterDataAssetLoaders();
  // A file that exists but cannot be read counts as missing; the reason follows.
  engine::Result<std::shared_ptr<TBEngineConfig>> config =
      engine::Resources::TryLoad<TBEngineConfig>(TBEngineConfig::TBEngineConfigFileName);
  if (!config.ok()) {
    static constexpr std::string_view kExt[] = {".json"};
    if (!engine::Resources::Exists(TBEngineConfig::TBEngineConfigFileName, kExt))
      return engine::Status::Error(kMissingConfigMessage);
    return engine::Status::Error(std::string(kMissingConfigMessage) + " (" + config.message() + ")");
  }
  m_EngineConfig = *config;

  // Both services and their SP pointers are set before the canvas and launch steps, whose code may
  // already use them.
  m_events = std::make_unique<TBEventManager>();
  TBEventManager::SetSP(m_events.get());
  m_schedule = std::make_unique<TBSchedule>();
  TBSchedule::SetSP(m_schedule.get());
  if (hooks.createAudioManager) {
    hooks.createAudioManager(*m_Root->gameObject());
    m_audioCreated = true;
  }

  // Added before the launch step, so a scene that becomes active from then on gets its camera set
  // up.
  m_sceneListener = engine::World::Get().AddSceneChangedListener(
      [this](const std::string&, engine::Scene& to) { OnSceneChanged(to); });

  const TBScreenAdaptation fit = TBScreenAdaptation::Compute(
      static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()),
      m_EngineConfig->m_ReferenceResolution,
      m_EngineConfig->m_ScreenAdaptationEnum == ScreenAdaptationEnum::FixWidth);
  m_MatchWidthOrHeight = fit.matchWidthOrHeight;
  m_UIScale = fit.uiScale;
  m_CameraSize = fit.cameraSize;

  if (hooks.createUICanvas) {
    engine::Result<engine::Component*> canvas = hooks.createUICanvas();
    // The canvas is the one hook whose failure ends start-up.
    if (!canvas.ok()) return canvas.status();
    m_TBUICanvas = *canvas;
  }

  std::unique_ptr<TBLaunchApp> launch =
      TBLaunchRegistry::Create(m_EngineConfig->m_AssemblyName, m_EngineConfig->m_LaunchClassName);
  if (!launch) return engine::Status::Error(kMissingLaunchMessage);
  // The launch object is destroyed when this function returns, so nothing that its StartUp sets up
  // may keep a pointer to it.
  launch->StartUp();
  return engine::Status::Ok();
}

// The camera reference is cleared first, so a scene without a main camera reports null and not the
// previous scene's camera. The ready handlers run last and see the finished set-up.
void TBDirector::OnSceneChanged(engine::Scene& scene) {
  m_curScene = scene.handle();
  m_MainCamera = nullptr;
  // A scene without a main camera gets no camera set-up, but is still ready.
  engine::GameObject* cameraObject = engine::World::Get().FindWithTag("MainCamera");
  if (cameraObject) {
    TBDirectorHooks& hooks = TBDirectorHooks::Get();
    if (m_EngineConfig->m_UseEventSystem && hooks.addRaycaster) hooks.addRaycaster(*cameraObject);
    if (auto* camera = cameraObject->GetComponent<engine::Camera>()) {
      m_MainCamera = camera;
      camera->SetOrthographic(true);
      camera->SetOrthographicSize(m_CameraSize);
      if (engine::Component* canvas = m_TBUICanvas.Get(); canvas && hooks.setCanvasCamera)
        hooks.setCanvasCamera(*canvas, *camera);
      const float z = m_EngineConfig->CameraPosZ();
      // The far distance is measured from the camera, so its offset is added back: with
      // m_CameraFar 1000 and z -10 the distance is 1010, which puts the plane at world z 1000 for
      // a camera looking along +z.
      camera->SetFarClipPlane(m_EngineConfig->m_CameraFar - z);
      engine::Transform* t = camera->transform();
      const engine::Vec3 p = t->position();
      t->SetPosition({p.x, p.y, z});
    }
  }
  SceneIsReadyMethod.Invoke();
}

void TBDirector::Tick() {
  if (!m_events) return;  // start-up stopped before the services existed
  // Each step runs even when the one before it failed in a handler.
  const engine::Component* root = m_Root.Get();
  engine::GuardHook({root, "TBEventManager.Update"}, [this] { m_events->Update(); });
  engine::GuardHook({root, "TBSchedule.Update"}, [this] { m_schedule->Update(engine::Time::deltaTime()); });
  // The flag is checked as well as the hook, because a hook that is set does not prove that
  // StartUp got as far as creating the manager.
  if (m_audioCreated)
    if (auto& updateAudio = TBDirectorHooks::Get().updateAudio)
      engine::GuardHook({root, "TBAudioManager.Update"}, updateAudio);
  engine::GuardHook({root, "EscapeButtonMethod"}, [this] { checkEscapeButton(); });
}

void TBDirector::checkEscapeButton() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !EscapeButtonMethod.empty())
    EscapeButtonMethod.Invoke();
}

// Focus and pause must agree before an event is sent. A pause reported while the application is
// still focused, or a resume without focus, sends nothing.
void TBDirector::OnApplicationPause(bool pause) {
  if (!m_events) return;
  const bool focused = engine::Application::IsFocused();
  if (focused && !pause)
    m_events->ExecuteEvent(Application_EnterForeground);
  else if (!focused && pause)
    m_events->ExecuteEvent(Application_EnterBackground);
}

// Quitting raises the background event too, so its handlers may run twice when the application is
// paused and then quits.
void TBDirector::OnApplicationQuit() {
  if (m_events) m_events->ExecuteEvent(Application_EnterBackground);
}

engine::Camera* TBDirector::MainCamera() const { return m_MainCamera.Get(); }
engine::Component* TBDirector::TBInputModule() const { return m_TBInputModule.Get(); }
engine::Component* TBDirector::TBUICanvas() const { return m_TBUICanvas.Get(); }
TBDirectorGo* TBDirector::Root() const { return m_Root.Get(); }

// The scene is remembered by handle, so no pointer to an unloaded scene is kept. The result is
// also null while the active scene is not the one last seen by OnSceneChanged.
engine::Scene* TBDirector::CurScene() const {
  engine::Scene* active = engine::World::Get().activeScene();
  return active && active->handle() == m_curScene ? active : nullptr;
}

// Without a driver object the scene is still loaded, but the handle is dropped. The name is copied
// into a string because the routine can outlive the caller's view.
void TBDirector::LoadScene(std::string_view sceneName, LoadSceneHandle handle) {
  TBDirectorGo* root = m_Root.Get();
  if (!handle || !root) {
    engine::SceneManager::LoadScene(sceneName);
    return;
  }
  engine::RoutineSet::Of(*root).Start(root->LoadSceneThenCall(std::string(sceneName), std::move(handle)),
                                      "LoadScene");
}

// Returns an empty id when the driver object is gone; the routine is then never started.
engine::RoutineId TBDirector::StartRoutine(engine::Routine routine, std::string name) {
  TBDirectorGo* root = m_Root.Get();
  if (!root) return {};
  return engine::RoutineSet::Of(*root).Start(std::move(routine), std::move(name));
}

void TBDirector::StopRoutine(engine::RoutineId routine) {
  if (TBDirectorGo* root = m_Root.Get()) engine::RoutineSet::Of(*root).Stop(routine);
}

// Matches the name given at the start. Loads requested with a handle run under "LoadScene", so
// stopping that name can also cancel their callbacks.
void TBDirector::StopRoutine(std::string_view methodName) {
  if (TBDirectorGo* root = m_Root.Get()) engine::RoutineSet::Of(*root).Stop(methodName);
}

}  // namespace Tamber
