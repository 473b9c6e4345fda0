#pragma once
// Trigger notifications. A component on the object of a collider that
// implements this receives, in the physics phase of the frame:
//   OnTriggerEnter2D(other) when the pair starts to overlap,
//   OnTriggerStay2D(other)  on every later frame while it overlaps,
//   OnTriggerExit2D(other)  when it stops overlapping, or when the other
//                           collider is disabled or destroyed.
// Pairs count when at least one of the two colliders is a trigger. Both
// objects of the pair are notified, each with the other's collider.

namespace engine {

class Collider2D;

class ITriggerHandler2D {
 public:
  virtual ~ITriggerHandler2D() = default;
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

}  // namespace engine
