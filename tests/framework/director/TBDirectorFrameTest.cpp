/*
 * Drives a started director frame by frame and checks what it does per scene and per tick. A probe
 * is registered on one of the director's static handler lists, the scheduler or the event manager;
 * the test then injects a key, pause, time scale or scene request, runs frames, and reads the
 * probe's counters. Start must come first, because it creates the director and the services the
 * probes attach to. Handlers and schedule entries are bound to the address of a local probe, so a
 * probe has to outlive the frames in which it can be called.
 */
#include <gtest/gtest.h>

#include "engine/content/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "framework/director/DirectorFixture.h"

namespace Tamber::testing {
namespace {

using Log = std::vector<std::string>;

// Reads the camera size from inside the callback, so a nonzero value shows that camera set-up came
// before the ready call. Without a main camera the field keeps its last value.
struct ReadyProbe {
  int calls = 0;
  float cameraSizeSeen = 0;
  void Ready() {
    ++calls;
    if (engine::Camera* c = TBDirector::SP()->MainCamera()) cameraSizeSeen = c->orthographicSize();
  }
};

TEST_F(DirectorTest, EveryNewSceneGetsItsMainCameraSetUpThenIsReady) {
  ReadyProbe ready;
  TBDirector::SceneIsReadyMethod.Add(TBDirector::SceneIsReadyHandle::Bind<&ReadyProbe::Ready>(&ready));
  ASSERT_TRUE(Start("CamScene").ok());
  TBDirector* d = TBDirector::SP();
  engine::Camera* camera = d->MainCamera();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->gameObject()->name(), "Main Camera");
  EXPECT_TRUE(camera->orthographic());
  // The size comes from the director's screen adaptation, not from the scene's own camera.
  EXPECT_FLOAT_EQ(camera->orthographicSize(), d->CameraSize());
  EXPECT_FLOAT_EQ(camera->farClipPlane(), 1010);  // 1000 - (-10)
  EXPECT_EQ(camera->transform()->position(), (engine::Vec3{1, 2, -10}));
  EXPECT_EQ(d->CurScene(), engine::World::Get().activeScene());
  EXPECT_EQ(ready.calls, 1);
  EXPECT_FLOAT_EQ(ready.cameraSizeSeen, d->CameraSize());

  // LoadScene only requests the load; the next frame carries it out.
  d->LoadScene("NoCam");
  Frames(1);
  // No main camera: no camera set-up, but the scene is still ready.
  EXPECT_EQ(d->MainCamera(), nullptr);
  // The count goes from 1 to 2: one ready call per scene, with or without a camera.
  EXPECT_EQ(ready.calls, 2);
  EXPECT_EQ(d->CurScene()->name(), "NoCam");
}

TEST_F(DirectorTest, RaycasterIsAddedOnlyWithTheEventSystem) {
  // The configuration is read during start-up, so it has to be written before Start.
  WriteConfig(R"("m_UseEventSystem": false, "m_CameraFar": 90,
                 "m_AssemblyName": "lockwise", "m_LaunchClassName": "TestLaunch")");
  ASSERT_TRUE(Start("CamScene").ok());
  EXPECT_EQ(std::count(log.begin(), log.end(), "raycaster:Main Camera"), 0);
  // The configured 90 is a distance from the origin plane: with the camera at z = -10, the clip
  // distance becomes 90 - (-10) = 100.
  EXPECT_FLOAT_EQ(TBDirector::SP()->MainCamera()->farClipPlane(), 100);
}

// Requests a load from inside a frame (in the scheduler pass of the tick).
struct LoadRequester {
  bool withHandle = true;
  bool done = false;
  int handleCalls = 0;
  int64_t handleFrame = -1;
  bool pendingAtHandle = false;
  // -1 means the request was never made, so a 0 here proves both that Tick ran and that the handle
  // had not been called by then.
  int callsRightAfterRequest = -1;
  int64_t requestFrame = -1;
  void Tick(float) {
    // The scheduler calls Tick every frame; without this guard each frame would request another
    // load and raise handleCalls.
    if (done) return;
    done = true;
    requestFrame = engine::Time::frameCount();
    if (withHandle)
      TBDirector::SP()->LoadScene("NoCam", [this] {
        ++handleCalls;
        handleFrame = engine::Time::frameCount();
        pendingAtHandle = engine::SceneManager::HasPendingLoad();
      });
    else
      TBDirector::SP()->LoadScene("NoCam");
    // Taken as soon as LoadScene returns, to catch a handle that is called synchronously.
    callsRightAfterRequest = handleCalls;
  }
};

TEST_F(DirectorTest, LoadSceneHandleRunsOnceAtTheEndOfTheRequestFrame) {
  for (bool withHandle : {true, false}) {
    // Initialize keeps its first outcome, so the second pass needs the director, the engine state
    // and the start-up hooks cleared before it can start afresh.
    TBDirector::Shutdown();
    engine::StateReset::ResetAll();
    engine::Engine::ClearStartupHooks();
    ASSERT_TRUE(Start("CamScene").ok());
    LoadRequester r;
    r.withHandle = withHandle;
    TBSchedule::SP()->AddScheduleEntry(TBLoopHandler::Bind<&LoadRequester::Tick>(&r), &r);
    Frames(1);
    EXPECT_EQ(engine::World::Get().activeScene()->name(), "CamScene");  // loads next frame
    if (withHandle) {
      EXPECT_EQ(r.callsRightAfterRequest, 0);
      EXPECT_EQ(r.handleCalls, 1);
      // Same frame number with the load still pending: the handle runs after the request but
      // before the scene is switched, so it must not expect the new scene to be active.
      EXPECT_EQ(r.handleFrame, r.requestFrame);
      EXPECT_TRUE(r.pendingAtHandle);
    }
    Frames(3);
    EXPECT_EQ(engine::World::Get().activeScene()->name(), "NoCam");
    EXPECT_EQ(r.handleCalls, withHandle ? 1 : 0);
    // The entry points at r, which dies at the end of this loop pass, so it has to be taken out
    // first.
    TBSchedule::SP()->RemoveAllSchedule(&r);
    Frames(1);
  }
}

struct PauseCase {
  bool focused, pause;
  const char* raised;  // null: nothing
};

TEST_F(DirectorTest, PauseAndQuitBecomeBackgroundAndForegroundEvents) {
  ASSERT_TRUE(Start().ok());
  Log events;
  // Both tags share one target, the address of events; the manager uses it only as a key to tell
  // registrations apart.
  for (const char* tag : {TBDirector::Application_EnterBackground, TBDirector::Application_EnterForeground})
    TBEventManager::SP()->AddEvent(
        tag,
        [&](const std::string& t, const TBEventArgs& args) {
          EXPECT_TRUE(args.empty());
          events.push_back(t);
        },
        &events);
  // An event is raised only when focus and pause disagree. Focused and not paused gives
  // foreground, unfocused and paused gives background, and the two mixed states raise nothing.
  const PauseCase cases[] = {
      {true, false, "Application_EnterForeground"},
      {false, true, "Application_EnterBackground"},
      {true, true, nullptr},  // paused while still focused
      {false, false, nullptr},
  };
  for (const PauseCase& c : cases) {
    events.clear();
    engine::Application::SetFocused(c.focused);
    engine::World::Get().NotifyPause(c.pause);
    EXPECT_EQ(events, c.raised ? Log{c.raised} : Log{}) << c.focused << c.pause;
  }
  events.clear();
  // Quitting raises the background event by itself, with no pause notification before it.
  engine::World::Get().NotifyQuit();
  EXPECT_EQ(events, (Log{"Application_EnterBackground"}));
  // Focus is set through a static call, so it is put back for whatever runs next.
  engine::Application::SetFocused(true);
}

struct EscapeProbe {
  int calls = 0;
  void Back() { ++calls; }
};

TEST_F(DirectorTest, BackKeyCallsTheEscapeListenersOnceWhenItGoesDown) {
  ASSERT_TRUE(Start().ok());
  engine::Input::InjectKey(engine::KeyCode::Escape, true);
  Frames(1);  // no listeners: nothing happens
  // The key has to be seen released for a frame, or the next press would not count as going down.
  engine::Input::InjectKey(engine::KeyCode::Escape, false);
  Frames(1);
  EscapeProbe a, b;
  TBDirector::EscapeButtonMethod.Add(TBDirector::EscapeButtonHandle::Bind<&EscapeProbe::Back>(&a));
  TBDirector::EscapeButtonMethod.Add(TBDirector::EscapeButtonHandle::Bind<&EscapeProbe::Back>(&b));
  engine::Input::InjectKey(engine::KeyCode::Escape, true);
  Frames(3);  // held: only the first frame counts
  EXPECT_EQ(a.calls, 1);
  EXPECT_EQ(b.calls, 1);
  // A freshly bound delegate removes the earlier one, because delegates compare by function and
  // object rather than by identity.
  TBDirector::EscapeButtonMethod.Remove(TBDirector::EscapeButtonHandle::Bind<&EscapeProbe::Back>(&a));
  engine::Input::InjectKey(engine::KeyCode::Escape, false);
  Frames(1);
  engine::Input::InjectKey(engine::KeyCode::Escape, true);
  Frames(1);
  EXPECT_EQ(a.calls, 1);
  // One call from the first press and one from the second; a was removed in between and stays at
  // 1.
  EXPECT_EQ(b.calls, 2);
}

// Logs the tick's steps: the scheduler pass, then audio (hook), then the back key.
struct TickProbe {
  std::vector<std::string>* log;
  std::vector<float> deltas;
  // A start value that no pass would produce here, so reading 0 afterwards shows that the pass ran
  // and saw an empty list.
  size_t tagListAtPass = 99;
  void Tick(float dlt) {
    deltas.push_back(dlt);
    tagListAtPass = TBEventManager::SP()->tagListSize("gone");
    log->push_back("schedule");
  }
  void Back() { log->push_back("escape"); }
};

TEST_F(DirectorTest, TickRunsRemovalsThenSchedulerThenAudioThenBackKey) {
  ASSERT_TRUE(Start().ok());
  TickProbe probe{&tickLog, {}};
  TBEventManager::SP()->AddEvent(
      "gone", [](const std::string&, const TBEventArgs&) {}, &probe);
  // Removal is deferred, so the entry stays in the tag's list until the tick applies it. That
  // makes the order of removal and scheduler pass observable.
  TBEventManager::SP()->RemoveEvent("gone", &probe);
  TBSchedule::SP()->AddScheduleEntry(TBLoopHandler::Bind<&TickProbe::Tick>(&probe), &probe);
  TBDirector::EscapeButtonMethod.Add(TBDirector::EscapeButtonHandle::Bind<&TickProbe::Back>(&probe));
  engine::Time::SetTimeScale(0.5f);
  engine::Input::InjectKey(engine::KeyCode::Escape, true);
  // Drops anything logged so far, so that exactly one tick is compared.
  tickLog.clear();
  Frames(1);
  EXPECT_EQ(tickLog, (Log{"schedule", "audio", "escape"}));
  EXPECT_EQ(probe.tagListAtPass, 0u);  // the removal was applied first
  ASSERT_EQ(probe.deltas.size(), 1u);
  EXPECT_FLOAT_EQ(probe.deltas[0], 0.5f / 60);  // scaled delta
  TBSchedule::SP()->RemoveAllSchedule(&probe);
}

// Adds one after each frame waited for, so a routine stopped early leaves its count at the frames
// it lived through. The counter must outlive the routine.
engine::Routine CountFrames(int frames, int* counter) {
  for (int i = 0; i < frames; ++i) {
    co_await engine::NextFrame{};
    ++*counter;
  }
}

TEST_F(DirectorTest, DirectorRoutinesSurviveSceneLoadsAndStopByIdOrName) {
  ASSERT_TRUE(Start().ok());
  TBDirector* d = TBDirector::SP();
  int a = 0, b = 0, c = 0;
  d->StartRoutine(CountFrames(4, &a), "a");
  engine::RoutineId idB = d->StartRoutine(CountFrames(4, &b), "b");
  d->StartRoutine(CountFrames(4, &c), "c");
  Frames(1);
  d->LoadScene("NoCam");
  d->StopRoutine(idB);
  Frames(1);
  d->StopRoutine("c");
  // After two frames a and c stand at 2 and b, stopped after one, at 1. Four more frames are more
  // than a needs: it ends by itself at 4, while c stays at 2.
  Frames(4);
  EXPECT_EQ(engine::World::Get().activeScene()->name(), "NoCam");
  EXPECT_EQ(a, 4);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(c, 2);
}

}  // namespace
}  // namespace Tamber::testing
