#pragma once
// Per-frame input state: touches with phases and finger ids, mouse buttons
// and position, a few keys.
//
// Platform backends (and tests or scripted runs) inject events at any time;
// they become visible at the next BeginFrame, which the frame loop calls once
// per frame before any Update. Rules applied there:
//  - a touch that Began or Moved and gets no event in a frame is Stationary;
//  - an Ended or Canceled touch is removed the frame after;
//  - Down and Up flags of buttons and keys last one frame;
//  - a second change of the same finger, mouse or key within one frame (a tap
//    that begins and ends between two frames) is kept for the next frame, so
//    every Began, Ended, Down and Up is seen by game code.
// With mouseAsTouch on (the desktop default) the left mouse button is also
// presented as touch finger 0. Positions are screen pixels, origin at the
// bottom left, y up.

#include <cstdint>
#include <functional>
#include <span>

#include "engine/math/Vec.h"

namespace engine {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = -1;
  Vec2 position;
  Vec2 deltaPosition;  // movement since the previous frame
  TouchPhase phase = TouchPhase::Began;
  float deltaTime = 0;  // seconds since this touch last changed
  int tapCount = 1;     // taps in quick succession at the same place
};

enum class KeyCode : uint8_t {
  None,
  Escape,  // also the Android Back key
  Space,
  Return,
  Backspace,
  Tab,
  Delete,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count
};

// One injected event, as it is applied at BeginFrame.
struct InputEvent {
  enum class Type : uint8_t { Touch, MouseButton, MouseMove, Scroll, Key };
  Type type = Type::Touch;
  TouchPhase phase = TouchPhase::Began;
  bool down = false;
  int id = 0;  // finger, button or key
  Vec2 pos;    // screen position; the delta for Scroll
  bool operator==(const InputEvent&) const = default;
};

class Input {
 public:
  static constexpr int kMouseButtons = 3;  // 0 left, 1 right, 2 middle
  static constexpr int kMaxTouches = 16;   // further fingers are ignored
  static constexpr int kMouseFingerId = 0;

  // Touches of this frame, in the order they began.
  static int touchCount();
  // The touch at `index`; an out-of-range index gives a touch with fingerId -1.
  static const Touch& GetTouch(int index);
  static std::span<const Touch> touches();

  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vec2 mousePosition();
  static Vec2 mouseScrollDelta();  // wheel movement this frame

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  // When off, only the first finger down is reported; later ones are ignored.
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
  static bool mousePresent();
  static void SetMousePresent(bool present);
  static bool mouseAsTouch();
  static void SetMouseAsTouch(bool enabled);

  // Injection, used by backends, tests and scripted runs. Stationary is
  // implied and ignored here; Moved/Ended/Canceled for an unknown finger and
  // Began for a finger already down (treated as Moved) are tolerated.
  static void InjectTouch(int fingerId, TouchPhase phase, Vec2 screenPos);
  static void InjectMouseButton(int button, bool down, Vec2 screenPos);
  static void InjectMouseMove(Vec2 screenPos);
  static void InjectMouseScroll(Vec2 delta);
  static void InjectKey(KeyCode key, bool down);
  // Injects an event as a recorder saw it.
  static void Inject(const InputEvent& event);

  // Called with every event BeginFrame applies, in order (recording); events
  // carried over to a later frame are reported in the frame that applies them.
  using EventObserver = std::function<void(const InputEvent&)>;
  static void SetObserver(EventObserver observer);

  // Starts a frame: ages the previous frame's state and applies the events
  // injected since. `deltaTime` is the unscaled frame time in seconds.
  static void BeginFrame(float deltaTime);
  // Forgets all state and pending events and restores the defaults.
  static void Reset();
};

}  // namespace engine
