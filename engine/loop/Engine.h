#pragma once
// The frame loop. One main thread; each frame, in order:
//   0. a scene load requested in the previous frame is applied
//   1. platform events -> input state; pause/focus/quit notifications
//   2. physics phase (2D trigger contacts)
//   3. Start, then Update of every active component; routines waiting for a
//      frame or for time resume after all Updates
//   4. animation phase (tweens and animators)
//   5. LateUpdate
//   6. pending Destroys
//   7. render (headless only when drawing is switched on: a frame nobody
//      looks at is not rasterised)
//   8. end-of-frame routines
//   9. in a window, a wait for the display when presenting did not wait

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Status.h"
#include "engine/platform/PlatformSettings.h"

namespace engine {

class PlatformBackend;
class RenderDevice;
class RenderSystem;
class FramePacer;

class Engine {
 public:
  enum class Phase { Physics, Animation };

  explicit Engine(std::unique_ptr<PlatformBackend> backend, float fixedDelta = 1.0f / 60);
  ~Engine();

  // Code that must run once before the first scene's components start (the
  // application framework's start-up registers itself here).
  static void AddStartupHook(std::function<Status()> hook);
  static void ClearStartupHooks();
  // Work run in a phase of every frame; the id removes it.
  static int AddPhaseHook(Phase phase, std::function<void()> hook);
  static void RemovePhaseHook(int id);

  // Runs the start-up hooks and loads the first scene.
  Status Start(const std::string& firstScene);
  // Runs one frame. A requested scene that cannot load is logged and the
  // current scene goes on.
  Status Frame();
  struct RunOptions {
    long long maxFrames = -1;        // -1: until quit
    std::function<bool()> stopWhen;  // checked after each frame
  };
  Status Run(const RunOptions& options);

  // Headless frames are drawn only when a picture will be read (a shot, a
  // recording); frames in a window are always drawn.
  void SetHeadlessDrawing(bool draw) { m_headlessDrawing = draw; }
  bool drawsFrames() const;
  // Fixed-delta frames in a window too, so a run can repeat one exactly.
  void SetFixedFrames(bool fixed) { m_fixedFrames = fixed; }
  // Frames in which the render device rasterised anything.
  long long drawnFrames() const { return m_drawnFrames; }

  PlatformBackend& backend() { return *m_backend; }
  RenderDevice& device();
  bool quitRequested() const;

 private:
  float NextDelta();

  std::unique_ptr<PlatformBackend> m_backend;
  std::unique_ptr<RenderSystem> m_renderer;
  std::unique_ptr<FramePacer> m_pacer;  // window only
  float m_fixedDelta;
  double m_lastRealTime = -1;
  bool m_headlessDrawing = false;
  bool m_fixedFrames = false;
  long long m_drawnFrames = 0;
};

}  // namespace engine
