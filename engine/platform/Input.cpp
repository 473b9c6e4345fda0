/*
 * Queues injected input and turns it, once a frame, into the state that game code queries. The
 * Inject functions push accepted events onto `pending`; BeginFrame ages the old state, then hands
 * the pending events in order to ApplyEvent, which updates the one InputState behind S(). Once a
 * finger begins or ends, or a button or key flips, a lock makes ApplyEvent refuse its further
 * events, and these pass through `carry` back into `pending` for the next frame. Touch, button and
 * key queries therefore give stable answers until the next BeginFrame or Reset.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <vector>

#include "engine/state/StateReset.h"

namespace engine {
namespace {

constexpr size_t kEventCapacity = 256;
constexpr float kMultiTapSeconds = 0.5f;
constexpr float kMultiTapPixels = 40.0f;
constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::Count);

using Event = InputEvent;
using Type = InputEvent::Type;

// Book-keeping kept beside each Touch so that touches() stays a plain span.
struct TouchExtra {
  // Seconds since the last change. It is reset only after being copied to Touch::deltaTime, so a
  // change reports the time that led up to it.
  float sinceChange = 0;
  bool changed = false;
};

struct InputState {
  std::vector<Touch> touches;
  // Runs parallel to `touches`: entry i of both belongs to the same finger, so adding, compacting
  // and resizing must be done on both.
  std::vector<TouchExtra> extras;
  std::vector<Event> pending;  // injected since the last BeginFrame
  std::vector<Event> carry;    // deferred to the frame after
  // Fingers that began or ended this frame; their further events wait until BeginFrame clears the
  // list.
  std::vector<int> lockedFingers;
  // One lock for all buttons and the pointer, so a move that follows a click cannot change the
  // position at which the click is seen.
  bool mouseLocked = false;
  std::bitset<kKeyCount> lockedKeys;

  std::array<bool, Input::kMouseButtons> held{}, down{}, up{};
  Vec2 mouse;
  Vec2 scroll;
  std::bitset<kKeyCount> keyHeld, keyDown, keyUp;

  bool multiTouch = true;
  bool mousePresent = true;
  bool mouseAsTouch = true;
  Input::EventObserver observer;

  double clock = 0;
  // Far in the past, so the first touch cannot count as a repeated tap.
  double lastTapTime = -1e9;
  Vec2 lastTapPos;
  int lastTapCount = 0;

  InputState() {
    touches.reserve(Input::kMaxTouches);
    extras.reserve(Input::kMaxTouches);
    pending.reserve(kEventCapacity);
    carry.reserve(kEventCapacity);
    lockedFingers.reserve(Input::kMaxTouches + 1);
  }
};

// The first use creates the state and registers Reset. Register must not call Reset itself, as
// that would re-enter this initialiser.
InputState& S() {
  static InputState s = [] {
    StateReset::Register(&Input::Reset, StateReset::Keep::Always);
    return InputState();
  }();
  return s;
}

int FindTouch(int fingerId) {
  const auto& t = S().touches;
  for (size_t i = 0; i < t.size(); ++i)
    if (t[i].fingerId == fingerId) return int(i);
  return -1;
}

bool FingerLocked(int fingerId) {
  const auto& l = S().lockedFingers;
  return std::find(l.begin(), l.end(), fingerId) != l.end();
}

// Adds to the delta instead of replacing it, so several moves in one frame sum up: from (10,10) to
// (13,10) to (15,10) gives a delta of (5,0). The phase is left to the caller.
void MoveTouch(Touch& t, TouchExtra& e, Vec2 pos) {
  if (t.phase == TouchPhase::Stationary) t.deltaPosition = {};
  t.deltaPosition += pos - t.position;
  t.position = pos;
  e.changed = true;
}

// Applies one touch event; returns false when it must wait for the next frame.
bool ApplyTouch(int fingerId, TouchPhase phase, Vec2 pos) {
  InputState& s = S();
  if (FingerLocked(fingerId)) return false;
  int i = FindTouch(fingerId);
  switch (phase) {
    case TouchPhase::Stationary:
      return true;
    case TouchPhase::Began: {
      if (i >= 0) {  // a finger reported down twice: keep it as one touch
        if (s.touches[i].position != pos) {
          MoveTouch(s.touches[i], s.extras[i], pos);
          s.touches[i].phase = TouchPhase::Moved;
        }
        return true;
      }
      // Returning true drops the event instead of carrying it. The finger gets no entry, so its
      // later moves and end find no touch and are ignored too.
      if (!s.multiTouch && !s.touches.empty()) return true;
      if (int(s.touches.size()) >= Input::kMaxTouches) return true;
      Touch t;
      t.fingerId = fingerId;
      t.position = pos;
      t.phase = TouchPhase::Began;
      // Measured from the last release to this press. A release at 2.0 s at (100,100) and a press
      // at 2.4 s at (110,100) are 0.4 s and 10 pixels apart, so tapCount goes from 1 to 2.
      const bool again =
          s.clock - s.lastTapTime <= kMultiTapSeconds && Vec2::Distance(pos, s.lastTapPos) <= kMultiTapPixels;
      t.tapCount = again ? s.lastTapCount + 1 : 1;
      s.touches.push_back(t);
      s.extras.push_back({0, true});
      s.lockedFingers.push_back(fingerId);
      return true;
    }
    case TouchPhase::Moved: {
      if (i < 0) return true;
      Touch& t = s.touches[i];
      if (t.position == pos) return true;
      MoveTouch(t, s.extras[i], pos);
      if (t.phase == TouchPhase::Stationary) t.phase = TouchPhase::Moved;
      return true;
    }
    case TouchPhase::Ended:
    case TouchPhase::Canceled: {
      if (i < 0) return true;
      Touch& t = s.touches[i];
      MoveTouch(t, s.extras[i], pos);
      t.phase = phase;
      s.lockedFingers.push_back(fingerId);
      // A canceled touch is no tap and leaves the previous tap's record as it was.
      if (phase == TouchPhase::Ended) {
        s.lastTapTime = s.clock;
        s.lastTapPos = pos;
        s.lastTapCount = t.tapCount;
      }
      return true;
    }
  }
  return true;
}

bool ApplyEvent(const Event& ev) {
  InputState& s = S();
  switch (ev.type) {
    case Type::Touch:
      return ApplyTouch(ev.id, ev.phase, ev.pos);
    case Type::MouseButton: {
      if (s.mouseLocked) return false;
      const int b = ev.id;
      s.mouse = ev.pos;
      if (s.held[b] == ev.down) return true;
      // The left button's touch must be able to change too, or both wait.
      const bool asTouch = b == 0 && s.mouseAsTouch;
      if (asTouch && FingerLocked(Input::kMouseFingerId)) {
        s.mouseLocked = true;  // later mouse events wait behind this one
        return false;
      }
      s.held[b] = ev.down;
      (ev.down ? s.down : s.up)[b] = true;
      s.mouseLocked = true;
      // The finger lock was checked above, so this call cannot be refused after the button state
      // has already changed.
      if (asTouch) ApplyTouch(Input::kMouseFingerId, ev.down ? TouchPhase::Began : TouchPhase::Ended, ev.pos);
      return true;
    }
    case Type::MouseMove:
      if (s.mouseLocked) return false;
      s.mouse = ev.pos;
      if (s.held[0] && s.mouseAsTouch) ApplyTouch(Input::kMouseFingerId, TouchPhase::Moved, ev.pos);
      return true;
    case Type::Scroll:
      // Needs no lock, since scroll deltas of one frame simply add up.
      s.scroll += ev.pos;
      return true;
    case Type::Key: {
      const size_t k = size_t(ev.id);
      if (s.lockedKeys[k]) return false;
      // A repeated down for a held key is consumed without setting keyDown or taking the lock, so
      // auto-repeat does not look like new presses.
      if (s.keyHeld[k] == ev.down) return true;
      s.keyHeld[k] = ev.down;
      (ev.down ? s.keyDown : s.keyUp)[k] = true;
      s.lockedKeys[k] = true;
      return true;
    }
  }
  return true;
}

void Push(const Event& ev) { S().pending.push_back(ev); }

}  // namespace

int Input::touchCount() { return int(S().touches.size()); }

// The reference points into the live list, which BeginFrame compacts in place; copy the Touch to
// keep it across frames.
const Touch& Input::GetTouch(int index) {
  static const Touch kNone{};
  const auto& t = S().touches;
  return (index >= 0 && index < int(t.size())) ? t[index] : kNone;
}

std::span<const Touch> Input::touches() { return S().touches; }

bool Input::GetMouseButton(int b) { return b >= 0 && b < kMouseButtons && S().held[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < kMouseButtons && S().down[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kMouseButtons && S().up[b]; }
Vec2 Input::mousePosition() { return S().mouse; }
Vec2 Input::mouseScrollDelta() { return S().scroll; }

bool Input::GetKey(KeyCode k) { return k < KeyCode::Count && S().keyHeld[size_t(k)]; }
bool Input::GetKeyDown(KeyCode k) { return k < KeyCode::Count && S().keyDown[size_t(k)]; }
bool Input::GetKeyUp(KeyCode k) { return k < KeyCode::Count && S().keyUp[size_t(k)]; }

bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }
bool Input::mousePresent() { return S().mousePresent; }
void Input::SetMousePresent(bool present) { S().mousePresent = present; }
bool Input::mouseAsTouch() { return S().mouseAsTouch; }
void Input::SetMouseAsTouch(bool enabled) { S().mouseAsTouch = enabled; }

void Input::InjectTouch(int fingerId, TouchPhase phase, Vec2 screenPos) {
  Push({Type::Touch, phase, false, fingerId, screenPos});
}

void Input::InjectMouseButton(int button, bool down, Vec2 screenPos) {
  if (button < 0 || button >= kMouseButtons) return;
  Push({Type::MouseButton, TouchPhase::Began, down, button, screenPos});
}

void Input::InjectMouseMove(Vec2 screenPos) {
  Push({Type::MouseMove, TouchPhase::Began, false, 0, screenPos});
}

void Input::InjectMouseScroll(Vec2 delta) { Push({Type::Scroll, TouchPhase::Began, false, 0, delta}); }

void Input::InjectKey(KeyCode key, bool down) {
  if (key == KeyCode::None || key >= KeyCode::Count) return;
  Push({Type::Key, TouchPhase::Began, down, int(key), {}});
}

// ApplyEvent uses button and key ids as array indices without checking them, so bad ids must be
// stopped here.
void Input::Inject(const InputEvent& event) {
  if (event.type == Type::MouseButton && (event.id < 0 || event.id >= kMouseButtons)) return;
  if (event.type == Type::Key && (event.id <= int(KeyCode::None) || event.id >= int(KeyCode::Count))) return;
  Push(event);
}

void Input::SetObserver(EventObserver observer) { S().observer = std::move(observer); }

void Input::BeginFrame(float deltaTime) {
  InputState& s = S();
  s.clock += deltaTime;

  // Age the previous frame.
  size_t kept = 0;
  // Compacts in place, keeping the order in which touches began. Touches that ended in the
  // previous frame are dropped before new events apply, so the same finger id can begin afresh.
  for (size_t i = 0; i < s.touches.size(); ++i) {
    Touch& t = s.touches[i];
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
    if (t.phase != TouchPhase::Stationary) {
      t.phase = TouchPhase::Stationary;
      t.deltaPosition = {};
    }
    s.touches[kept] = t;
    s.extras[kept] = s.extras[i];
    s.extras[kept].sinceChange += deltaTime;
    s.extras[kept].changed = false;
    ++kept;
  }
  s.touches.resize(kept);
  s.extras.resize(kept);
  s.down.fill(false);
  s.up.fill(false);
  s.keyDown.reset();
  s.keyUp.reset();
  s.scroll = {};
  s.lockedFingers.clear();
  s.lockedKeys.reset();
  s.mouseLocked = false;

  // Apply the pending events in order; whatever cannot change this frame is
  // carried over, still in order, ahead of events injected later.
  s.carry.clear();
  // A tap queued as Began, Ended shows Began in this frame and Ended in the next, and is gone in
  // the third. Events consumed without effect, such as a move of an unknown finger, still reach
  // the observer.
  for (const Event& ev : s.pending) {
    if (!ApplyEvent(ev))
      s.carry.push_back(ev);
    else if (s.observer)
      s.observer(ev);
  }
  s.pending.clear();
  std::swap(s.pending, s.carry);

  // With frames of 0.02 s, a touch resting for two frames and moving in the third reports 0.02,
  // 0.04 and 0.06, then starts again at 0.02.
  for (size_t i = 0; i < s.touches.size(); ++i) {
    TouchExtra& e = s.extras[i];
    s.touches[i].deltaTime = e.sinceChange;
    if (e.changed) e.sinceChange = 0;
  }
}

// Also drops the observer and the locks, and sets the clock back to zero.
void Input::Reset() { S() = InputState(); }

}  // namespace engine
