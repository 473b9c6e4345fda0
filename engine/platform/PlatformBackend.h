#pragma once
// What the frame loop needs from the platform: event polling and a render
// device sized to the screen. WindowBackend runs on an SDL window,
// HeadlessBackend runs without display or event source (input only by
// injection).
//
// Per frame the loop calls:
//   for (AppEvent e : backend.Poll()) forward e to components;
//   Input::BeginFrame(unscaledDelta);
//   ... updates, render into backend.device(), backend.device().Present();
//   stop when Application::IsQuitRequested().

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/PlatformSettings.h"

namespace engine {

class RenderDevice;

struct AppEvent {
  enum Kind { Pause, Focus, Quit } kind;
  bool value;  // paused / focused; true for Quit
  bool operator==(const AppEvent&) const = default;
};

class PlatformBackend {
 public:
  virtual ~PlatformBackend();

  // Moves platform input into Input (visible at its next BeginFrame) and
  // returns the application notifications since the last Poll, in order.
  // Only real changes are reported, and they are applied to Application
  // first; a quit (from the platform or Application::Quit) is reported once.
  // The span is valid until the next Poll.
  std::span<const AppEvent> Poll();
  // Queues a notification as if the platform had sent it.
  void PostAppEvent(AppEvent event);
  // Called with every notification Poll delivers (recording).
  void SetObserver(std::function<void(const AppEvent&)> observer) { observer_ = std::move(observer); }

  virtual RenderDevice& device() = 0;
  virtual bool headless() const = 0;
  // Refresh rate of the display showing the game; 0 if unknown or none.
  virtual double displayHz() const { return 0; }

 protected:
  PlatformBackend();
  // Reads native events, feeding Input::Inject* and PostAppEvent.
  virtual void PollNative() = 0;

 private:
  std::vector<AppEvent> queued_;
  std::vector<AppEvent> delivered_;
  std::function<void(const AppEvent&)> observer_;
  bool quitDelivered_ = false;
};

// Sets the Screen size and makes the backend the settings ask for.
// Returns null with a message on failure.
std::unique_ptr<PlatformBackend> CreatePlatformBackend(const PlatformSettings& settings,
                                                       std::string* error = nullptr);

}  // namespace engine
