#pragma once
// Platform backend on an SDL window ("Lockwise", fixed size, vsync). Polls
// SDL events into Input: mouse (left button also as touch finger 0), touch
// fingers, keys, wheel; window focus, minimise/restore as pause/resume and
// quit into app notifications. The window may be smaller than the logical
// screen; rendering and input are scaled to the logical size.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/Input.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/render/backend/SdlRuntime.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class WindowBackend final : public PlatformBackend {
 public:
  static std::unique_ptr<WindowBackend> Create(const PlatformSettings& settings,
                                               std::string* error = nullptr);
  ~WindowBackend() override;

  RenderDevice& device() override { return *device_; }
  bool headless() const override { return false; }
  double displayHz() const override;
  SDL_Window* window() const { return window_; }
  uint32_t windowId() const;
  float windowScale() const { return scale_; }

  // Translates one SDL event (exposed for tests that push their own).
  void HandleEvent(const SDL_Event& event);

 protected:
  void PollNative() override;

 private:
  WindowBackend() = default;
  int FingerFor(int64_t touchId, int64_t fingerId, bool allocate);
  void ReleaseFinger(int id);
  void CancelTouches();
  Vec2 FromWindow(int x, int y) const;

  struct FingerSlot {
    int64_t touchId = 0, fingerId = 0;
    bool used = false;
    Vec2 lastPos;
  };

  SdlRuntime sdl_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<RenderDevice> device_;
  float scale_ = 1;
  int width_ = 0, height_ = 0;
  std::array<FingerSlot, Input::kMaxTouches + 1> fingers_{};  // index = finger id
};

}  // namespace engine
