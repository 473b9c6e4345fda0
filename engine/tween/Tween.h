#pragma once
// Tweens: a property of a target moves from its value when the tween starts
// (after the delay) to an end value over a duration, shaped by an ease.
//
//   Tweens::MoveLocalY(*t, 2.0f, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f)
//       .OnComplete([] { ... });
//
// Tweens advance in the engine's animation phase on game time (pausing when
// the time scale is 0) unless made real-time with SetRealtime(). A tween dies
// with its target: once the target is destroyed it is dropped without its
// completion callback. The default ease is OutQuad. Tween is a handle; a
// finished or killed tween's handle does nothing. Tweens made while tweens
// advance (in a completion callback) first move on the next frame.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/math/Vec.h"
#include "engine/tween/Ease.h"

namespace engine {

class Component;
class Object;
class RectTransform;
class Transform;

class Tween {
 public:
  Tween() = default;

  // Setters return the handle so that calls chain; on a dead handle they do nothing.
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // Advance on the unscaled clock: keeps running at time scale 0.
  Tween& SetRealtime(bool realtime = true);
  // Plays `count` times in all (-1: forever); yoyo runs every other pass backwards.
  Tween& SetLoops(int count, bool yoyo = false);
  // Start value instead of the value read when the tween starts.
  Tween& From(float v);
  Tween& From(Vec3 v);
  Tween& From(Color c);
  // Called once when the last pass ends (not when killed or when the target dies).
  Tween& OnComplete(std::function<void()> fn);

  bool IsActive() const;
  // Stops the tween where it is; with complete, jumps to the end value and
  // calls the completion callback.
  void Kill(bool complete = false);

  // A handle to the tween in store slot `index` of that generation.
  Tween(uint32_t index, uint32_t generation) : m_index(index), m_generation(generation) {}
  uint32_t index() const { return m_index; }
  uint32_t generation() const { return m_generation; }

 private:
  uint32_t m_index = 0;
  uint32_t m_generation = 0;  // 0 never names a live tween
};

namespace Tweens {

// World position, local position and its x or y alone, local scale.
Tween Move(Transform& target, Vec3 to, float duration);
Tween MoveLocal(Transform& target, Vec3 to, float duration);
Tween MoveLocalX(Transform& target, float to, float duration);
Tween MoveLocalY(Transform& target, float to, float duration);
Tween Scale(Transform& target, Vec3 to, float duration);
Tween Rotate(Transform& target, float toDegrees, float duration);
// Anchored position of a UI element (its place relative to its anchors).
Tween MoveAnchored(RectTransform& target, Vec2 to, float duration);
Tween MoveAnchoredX(RectTransform& target, float to, float duration);
Tween MoveAnchoredY(RectTransform& target, float to, float duration);
// Colour or alpha of a drawable component (a sprite renderer, a UI image).
// A component without a colour gives a dead handle.
Tween Color(Component& target, engine::Color to, float duration);
Tween Fade(Component& target, float toAlpha, float duration);
// Any float through a setter; it dies with `owner` (null: with nothing).
Tween Value(Object* owner, float from, float to, float duration, std::function<void(float)> set);

// Kills every tween on `target` (for a transform: its position, scale and
// rotation tweens; for a component: its colour tweens).
int Kill(const Object& target, bool complete = false);
void KillAll();
size_t ActiveCount();

}  // namespace Tweens

// The store of running tweens; the animation phase calls Advance.
class TweenSystem {
 public:
  static void Advance(float deltaTime, float unscaledDeltaTime);
  // Reserves room so that releasing up to `count` tweens does not allocate.
  static void Reserve(size_t count);
};

}  // namespace engine
