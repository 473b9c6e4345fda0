/*
 * Collects application notifications and delivers them once per Poll. PollNative and PostAppEvent
 * fill queued_; Poll compares each entry with the state in Application, applies real changes there
 * and copies them to delivered_, which the observer and the caller then read.
 */
#include "engine/platform/PlatformBackend.h"

#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/WindowBackend.h"

namespace engine {

PlatformBackend::PlatformBackend() {
  queued_.reserve(16);
  delivered_.reserve(16);
}

PlatformBackend::~PlatformBackend() = default;

void PlatformBackend::PostAppEvent(AppEvent event) { queued_.push_back(event); }

std::span<const AppEvent> PlatformBackend::Poll() {
  delivered_.clear();
  PollNative();
  for (const AppEvent& e : queued_) {
    switch (e.kind) {
      case AppEvent::Focus:
        // Compared with the state as updated so far: focus lost twice is reported once, but lost
        // and regained gives two events.
        if (Application::IsFocused() == e.value) continue;
        Application::SetFocused(e.value);
        break;
      case AppEvent::Pause:
        if (Application::IsPaused() == e.value) continue;
        Application::SetPaused(e.value);
        break;
      case AppEvent::Quit:
        if (quitDelivered_) continue;
        Application::Quit();
        quitDelivered_ = true;
        break;
    }
    delivered_.push_back(e.kind == AppEvent::Quit ? AppEvent{AppEvent::Quit, true} : e);
  }
  queued_.clear();
  // Catches Application::Quit called directly, which queues no event.
  if (Application::IsQuitRequested() && !quitDelivered_) {
    quitDelivered_ = true;
    delivered_.push_back({AppEvent::Quit, true});
  }
  // queued_ is already empty here, so an event posted by the observer waits for the next Poll.
  if (observer_)
    for (const AppEvent& e : delivered_) observer_(e);
  return delivered_;
}

std::unique_ptr<PlatformBackend> CreatePlatformBackend(const PlatformSettings& settings, std::string* error) {
  if (settings.headless) return HeadlessBackend::Create(settings, error);
  return WindowBackend::Create(settings, error);
}

}  // namespace engine
