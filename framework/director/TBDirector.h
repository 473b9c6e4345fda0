#pragma once
// Root of the application framework. Initialize (the engine's start-up hook)
// creates the one director before any component of the first scene starts:
//   1. the hidden persistent driver object "TBDirectorGo" (driver component,
//      pointer input module);
//   2. TBDirector::SP();
//   3. the configuration asset "TBEngineConfig";
//   4-6. the event manager, the scheduler, the audio manager;
//   7. scene-change handling (main camera set-up of every new scene);
//   8. the screen adaptation;
//   9. the persistent UI canvas;
//  10. the launch object named by the configuration, and its StartUp.
// From then on the driver's LateUpdate runs the tick: event removals, the
// scheduler pass, sound release, the back key.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Status.h"
#include "engine/routine/Routine.h"
#include "framework/events/TBMulticastDelegate.h"

namespace engine {
class Camera;
class Component;
class GameObject;
class Scene;
}  // namespace engine

namespace Tamber {

class TBDirectorGo;
class TBEngineConfig;
class TBEventManager;
class TBSchedule;

class TBDirector {
 public:
  using SceneIsReadyHandle = Delegate<void()>;
  using EscapeButtonHandle = Delegate<void()>;
  using LoadSceneHandle = std::function<void()>;

  static constexpr const char* Application_EnterBackground = "Application_EnterBackground";
  static constexpr const char* Application_EnterForeground = "Application_EnterForeground";
  static constexpr const char* kMissingConfigMessage = "Resources文件夹下没有引擎配置文件!";
  static constexpr const char* kMissingLaunchMessage = "你没有设置游戏启动类!";

  // Run after each scene change, once the main camera is set up.
  static inline TBMulticastDelegate<> SceneIsReadyMethod;
  // Run when the back key goes down.
  static inline TBMulticastDelegate<> EscapeButtonMethod;

  // The start-up sequence; runs once per process (later calls return ok). A
  // failure carries the message of the step that failed.
  static engine::Status Initialize();
  // Adds Initialize as the engine's start-up hook.
  static void RegisterStartupHook();
  // Tears everything down again (tests): driver object, services, callbacks.
  static void Shutdown();

  static TBDirector* SP() { return s_sp; }

  const TBEngineConfig* EngineConfig() const { return m_EngineConfig.get(); }
  float MatchWidthOrHeight() const { return m_MatchWidthOrHeight; }
  float UIScale() const { return m_UIScale; }
  float CameraSize() const { return m_CameraSize; }
  engine::Camera* MainCamera() const;
  engine::Component* TBInputModule() const;
  engine::Component* TBUICanvas() const;
  // The scene that became active last; null once it is gone.
  engine::Scene* CurScene() const;
  TBDirectorGo* Root() const;
  TBEventManager* events() const { return m_events.get(); }
  TBSchedule* schedule() const { return m_schedule.get(); }

  // Loads the scene in single mode (at the start of the next frame). With a
  // handle, it is called once at the end of the frame of the request.
  void LoadScene(std::string_view sceneName, LoadSceneHandle handle = {});

  // Routines on the persistent driver object survive scene loads.
  engine::RoutineId StartRoutine(engine::Routine routine, std::string name = {});
  void StopRoutine(engine::RoutineId routine);
  void StopRoutine(std::string_view methodName);

 private:
  friend class TBDirectorGo;

  TBDirector();
  ~TBDirector();
  engine::Status StartUp();
  void OnSceneChanged(engine::Scene& scene);
  void Tick();
  void checkEscapeButton();
  void OnApplicationPause(bool pause);
  void OnApplicationQuit();

  static inline TBDirector* s_sp = nullptr;

  engine::Ref<TBDirectorGo> m_Root;
  engine::Ref<engine::Camera> m_MainCamera;
  std::shared_ptr<TBEngineConfig> m_EngineConfig;
  float m_MatchWidthOrHeight = 0;
  float m_CameraSize = 0;
  float m_UIScale = 1;
  int m_curScene = 0;  // handle of the scene
  engine::Ref<engine::Component> m_TBInputModule;
  engine::Ref<engine::Component> m_TBUICanvas;

  std::unique_ptr<TBEventManager> m_events;
  std::unique_ptr<TBSchedule> m_schedule;
  bool m_audioCreated = false;
  int m_sceneListener = 0;
};

}  // namespace Tamber
