/*
 * Opens the SDL window and turns queued SDL events into Input calls and app events. Create works
 * in order of dependence: SDL runtime, window, render device, then the Screen values, and returns
 * null if one of the first three fails. Each poll drains the queue through HandleEvent, which
 * converts positions to logical pixels with the origin at the bottom left. Touches share a slot
 * table: a finger takes a slot when it goes down and gives it back when it lifts or the window
 * loses focus.
 */
#include "engine/platform/WindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/render/backend/RenderDevice.h"

namespace engine {
namespace {

// The range tests rely on KeyCode listing letters, digits and function keys consecutively, as SDL
// does: SDLK_c is SDLK_a + 2 and so becomes A + 2. Unmapped keys give None, which HandleEvent
// drops.
KeyCode ToKeyCode(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return KeyCode(int(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_ESCAPE:
    // The Android back button arrives as SDLK_AC_BACK and acts as Escape.
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    default:
      return KeyCode::None;
  }
}

// SDL numbers the middle button before the right one, whereas here right is 1 and middle is 2.
// Other buttons give -1 and are ignored.
int ToButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

float FitScale(int w, int h) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return 1;
  // Leaves a tenth of the display free and does not enlarge. For a 640x1136 screen on a usable
  // area of 1920x1040 the candidates are 1, 2.7 and about 0.82, so the window becomes about 936
  // high.
  return std::min({1.0f, 0.9f * float(usable.w) / float(w), 0.9f * float(usable.h) / float(h)});
}

}  // namespace

std::unique_ptr<WindowBackend> WindowBackend::Create(const PlatformSettings& settings, std::string* error) {
  // The constructor is private, so make_unique cannot be used here.
  std::unique_ptr<WindowBackend> b(new WindowBackend());
  b->sdl_ = SdlRuntime(SdlRuntime::kVideo | SdlRuntime::kEvents);
  if (!b->sdl_.ok()) {
    if (error) *error = b->sdl_.error();
    return nullptr;
  }
  b->width_ = settings.screenWidth;
  b->height_ = settings.screenHeight;
  // A positive setting is taken as it is, even above 1; otherwise the window is fitted to the
  // display.
  b->scale_ = settings.windowScale > 0 ? settings.windowScale : FitScale(b->width_, b->height_);
  // A very small scale could round to 0, so at least one pixel is kept.
  const int ww = std::max(1, int(std::lround(b->width_ * b->scale_)));
  const int wh = std::max(1, int(std::lround(b->height_ * b->scale_)));
  b->window_ = SDL_CreateWindow("Lockwise", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh,
                                SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!b->window_) {
    if (error) *error = std::string("SDL_CreateWindow: ") + SDL_GetError();
    return nullptr;
  }
  b->device_ = RenderDevice::CreateForWindow(b->window_, b->width_, b->height_, error);
  if (!b->device_) return nullptr;

  Screen::SetSize(b->width_, b->height_);
  float ddpi = 0;
  // Density is per logical pixel: at scale 0.5 a 96 dpi display has two logical pixels to each
  // window pixel, giving 192. If the query fails, Screen keeps its earlier density.
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(b->window_), &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
    Screen::SetDpi(ddpi / b->scale_);
  Input::SetMousePresent(true);
  return b;
}

WindowBackend::~WindowBackend() {
  device_.reset();  // the renderer goes before its window
  // The window is null when Create failed early. sdl_ is a member, so it is destroyed after this
  // body and outlives the window.
  if (window_) SDL_DestroyWindow(window_);
}

uint32_t WindowBackend::windowId() const { return SDL_GetWindowID(window_); }

void WindowBackend::PollNative() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
}

// Mouse coordinates arrive in logical pixels (the renderer's logical size
// converts them), top-left origin; rows are flipped to bottom-left.
Vec2 WindowBackend::FromWindow(int x, int y) const { return {float(x), float(height_ - 1 - y)}; }

// Maps SDL's pair of ids to a small finger id, the slot index. The search for a known finger comes
// first, so a touch keeps its id until released. With the mouse acting as touch, the first finger
// gets 1 and the next 2; once the first lifts, a new one gets 1 again. Returns -1 when the finger
// is unknown or the table is full.
int WindowBackend::FingerFor(int64_t touchId, int64_t fingerId, bool allocate) {
  for (size_t i = 0; i < fingers_.size(); ++i)
    if (fingers_[i].used && fingers_[i].touchId == touchId && fingers_[i].fingerId == fingerId) return int(i);
  if (!allocate) return -1;
  // Finger 0 is the mouse while the left button doubles as a touch.
  for (size_t i = Input::mouseAsTouch() ? 1 : 0; i < fingers_.size(); ++i) {
    if (!fingers_[i].used) {
      fingers_[i] = {touchId, fingerId, true, {}};
      return int(i);
    }
  }
  return -1;
}

void WindowBackend::ReleaseFinger(int id) { fingers_[size_t(id)].used = false; }

// Ends each active touch at its last known position, as no event supplies a newer one. Later
// motion from a finger still held down finds no slot and is ignored until it goes down again.
void WindowBackend::CancelTouches() {
  for (size_t i = 0; i < fingers_.size(); ++i) {
    if (!fingers_[i].used) continue;
    Input::InjectTouch(int(i), TouchPhase::Canceled, fingers_[i].lastPos);
    fingers_[i].used = false;
  }
}

void WindowBackend::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      PostAppEvent({AppEvent::Quit, true});
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      PostAppEvent({AppEvent::Pause, true});
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      PostAppEvent({AppEvent::Pause, false});
      break;
    case SDL_WINDOWEVENT:
      if (e.window.windowID != windowId()) break;
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          PostAppEvent({AppEvent::Focus, true});
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // Fingers lifted elsewhere would never end.
          CancelTouches();
          PostAppEvent({AppEvent::Focus, false});
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          PostAppEvent({AppEvent::Pause, true});
          break;
        case SDL_WINDOWEVENT_RESTORED:
          PostAppEvent({AppEvent::Pause, false});
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as fingers
      Input::InjectMouseMove(FromWindow(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      const int b = ToButton(e.button.button);
      if (b >= 0)
        Input::InjectMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN, FromWindow(e.button.x, e.button.y));
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // SDL reverses the values under flipped scrolling; undoing that gives one sign convention
      // for both settings.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      Input::InjectMouseScroll(Vec2{e.wheel.preciseX, e.wheel.preciseY} * flip);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Only a finger going down may take a slot, so stray motion or lift events cannot start a
      // touch.
      const int id = FingerFor(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) break;
      // SDL gives finger positions as fractions of the window from the top left. At height 1136, y
      // = 0.25 becomes 1136 - 284 = 852.
      const Vec2 pos{e.tfinger.x * float(width_), float(height_) - e.tfinger.y * float(height_)};
      const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
      fingers_[size_t(id)].lastPos = pos;
      Input::InjectTouch(id, phase, pos);
      // Released after the Ended phase is injected, so the id is not free while still in use.
      if (e.type == SDL_FINGERUP) ReleaseFinger(id);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat is dropped, so a held key is reported down once.
      if (e.key.repeat) break;
      const KeyCode k = ToKeyCode(e.key.keysym.sym);
      if (k != KeyCode::None) Input::InjectKey(k, e.type == SDL_KEYDOWN);
      break;
    }
    default:
      break;
  }
}

double WindowBackend::displayHz() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  // 0 means the rate is unknown; SDL itself also reports 0 for an unspecified rate.
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

}  // namespace engine
