/*
 * Answers point and ray queries over the enabled colliders and works out which pairs begin, keep
 * or stop overlapping. Queries scan one shared list, which colliders enter through Register and
 * leave through Unregister. Simulate refreshes each collider's step data first, then sorts old
 * contacts into kept and ended, finds new ones with a sweep, and only then calls handlers from a
 * queue of events. Later stages rely on the step shapes and moved flags set by the first, so their
 * order matters.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/loop/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ShapeMath.h"
#include "engine/physics2d/TriggerHandler2D.h"
#include "engine/state/StateReset.h"

namespace engine {
namespace {

// A pair that overlapped at the last step. Refs rather than raw pointers, because a collider may
// be destroyed between steps; users check Get() for null.
struct Contact {
  Ref<Collider2D> a, b;
};

enum class Kind { Enter, Stay, Exit };

struct Event {
  Kind kind;
  Ref<Collider2D> a, b;
};

// The vectors persist between frames so that a step can reuse their storage.
struct State {
  std::vector<Collider2D*> colliders;
  std::vector<Contact> contacts;
  std::vector<Event> events;
  std::vector<size_t> order;
  std::vector<Ref<Component>> handlers;
  bool hitTriggers = true;
  bool hooked = false;
  bool dispatching = false;
};

State& S() {
  // Never destroyed, as the world: colliders still alive at exit (those of
  // prefab templates) unregister after static destructors have run.
  static State& s = *new State();
  static const bool registered = [] {
    StateReset::Register(&Physics2D::ResetContacts, StateReset::Keep::Always);
    return true;
  }();
  (void)registered;
  return s;
}

// Mask -1 accepts even layers outside 0 to 31, which have no bit. For other masks the range is
// checked before the shift, which would be undefined outside it. Layer 3 passes mask 8, since 1 <<
// 3 is 8.
bool InMask(const Collider2D& c, int mask) {
  const int layer = c.gameObject()->layer();
  return mask == -1 || (layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0);
}

bool Queryable(const Collider2D& c, int mask) {
  return InMask(c, mask) && (S().hitTriggers || !c.isTrigger());
}

// Equal distances fall back to creation order, because std::sort is not stable and tied hits could
// otherwise come out in varying order.
bool HitBefore(const RaycastHit2D& x, const RaycastHit2D& y) {
  if (x.distance != y.distance) return x.distance < y.distance;
  return x.collider->creationIndex() < y.collider->creationIndex();
}

// Handlers are collected before any is called, so a callback that changes the object's components
// cannot disturb the iteration. Each Ref is resolved again just before its call. `other` can be
// null on Exit, when that collider has been destroyed.
void Notify(Kind kind, Collider2D* self, Collider2D* other) {
  if (!self || !self->gameObject()) return;
  auto& handlers = S().handlers;
  handlers.clear();
  for (const auto& c : self->gameObject()->components())
    if (c->isActiveAndEnabled() && dynamic_cast<ITriggerHandler2D*>(c.get())) handlers.emplace_back(c.get());
  for (size_t i = 0; i < handlers.size(); ++i) {
    auto* h = dynamic_cast<ITriggerHandler2D*>(handlers[i].Get());
    if (!h) continue;
    switch (kind) {
      case Kind::Enter:
        h->OnTriggerEnter2D(other);
        break;
      case Kind::Stay:
        h->OnTriggerStay2D(other);
        break;
      case Kind::Exit:
        h->OnTriggerExit2D(other);
        break;
    }
  }
}

bool Live(const Collider2D* c) { return c && c->isActiveAndEnabled(); }

}  // namespace

// Registering twice keeps one entry. Clearing m_stepValid makes the next step treat the collider
// as moved, so its pairs are tested even if its shape is the same as before it was disabled.
void Physics2D::Register(Collider2D* c) {
  State& s = S();
  if (std::find(s.colliders.begin(), s.colliders.end(), c) == s.colliders.end()) s.colliders.push_back(c);
  c->m_stepValid = false;
  if (!s.hooked) {
    s.hooked = true;
    s.colliders.reserve(256);
    s.contacts.reserve(64);
    s.events.reserve(64);
    Engine::AddPhaseHook(Engine::Phase::Physics, [] { Physics2D::Simulate(); });
  }
}

// Contacts stay in place here: the next Simulate finds the collider no longer live and queues
// their Exit.
void Physics2D::Unregister(Collider2D* c) { std::erase(S().colliders, c); }

const std::vector<Collider2D*>& Physics2D::colliders() { return S().colliders; }

bool Physics2D::queriesHitTriggers() { return S().hitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool hit) { S().hitTriggers = hit; }

// The earliest enabled match wins, whatever its depth.
Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
  for (Collider2D* c : S().colliders)
    if (Queryable(*c, layerMask) && c->OverlapPoint(point)) return c;
  return nullptr;
}

int Physics2D::OverlapPointAll(Vec2 point, std::vector<Collider2D*>& out, int layerMask) {
  out.clear();
  for (Collider2D* c : S().colliders)
    if (Queryable(*c, layerMask) && c->OverlapPoint(point)) out.push_back(c);
  return static_cast<int>(out.size());
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
  std::vector<Collider2D*> out;
  OverlapPointAll(point, out, layerMask);
  return out;
}

int Physics2D::RaycastAll(Vec2 origin, Vec2 direction, std::vector<RaycastHit2D>& out, float distance,
                          int layerMask) {
  out.clear();
  const float len = direction.Length();
  if (len <= 0 || distance < 0) return 0;
  // Normalised so that distances are world units: (3, 4) has length 5 and becomes (0.6, 0.8).
  const Vec2 dir = direction / len;
  for (Collider2D* c : S().colliders) {
    if (!Queryable(*c, layerMask)) continue;
    RaycastHit2D hit;
    if (c->Raycast(origin, dir, distance, hit)) out.push_back(hit);
  }
  std::sort(out.begin(), out.end(), HitBefore);
  return static_cast<int>(out.size());
}

// Keeps the least hit under HitBefore, so it agrees with the first entry of RaycastAll without
// sorting or filling a vector.
RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  const float len = direction.Length();
  if (len <= 0 || distance < 0) return {};
  const Vec2 dir = direction / len;
  RaycastHit2D best;
  for (Collider2D* c : S().colliders) {
    if (!Queryable(*c, layerMask)) continue;
    RaycastHit2D hit;
    if (c->Raycast(origin, dir, distance, hit) && (!best || HitBefore(hit, best))) best = hit;
  }
  return best;
}

namespace {

// Where `ray` crosses the collider's plane within `distance`, when that point
// lies inside the collider.
bool RayPlaneHit(Collider2D* c, const Ray& ray, float distance, RaycastHit2D& hit) {
  const float dz = ray.direction.z;
  // A ray parallel to the plane never crosses it, and the division below would blow up.
  if (std::fabs(dz) < 1e-9f) return false;
  // Counted in multiples of ray.direction, which is not normalised here. From z -10 to a plane at
  // z 0, t is 10 for direction z 1 and 5 for direction z 2.
  const float t = (c->planeZ() - ray.origin.z) / dz;
  if (t < 0 || t > distance) return false;
  const Vec3 p = ray.GetPoint(t);
  if (!c->OverlapPoint(p.xy())) return false;
  // A zero distance is excluded because 0 / 0 would give NaN.
  const float fraction = std::isfinite(distance) && distance > 0 ? t / distance : 0;
  hit = {c, p.xy(), {}, t, fraction};
  return true;
}

}  // namespace

int Physics2D::GetRayIntersectionAll(const Ray& ray, std::vector<RaycastHit2D>& out, float distance,
                                     int layerMask) {
  out.clear();
  RaycastHit2D hit;
  for (Collider2D* c : S().colliders)
    if (Queryable(*c, layerMask) && RayPlaneHit(c, ray, distance, hit)) out.push_back(hit);
  std::sort(out.begin(), out.end(), HitBefore);
  return static_cast<int>(out.size());
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
  RaycastHit2D best, hit;
  for (Collider2D* c : S().colliders)
    if (Queryable(*c, layerMask) && RayPlaneHit(c, ray, distance, hit) && (!best || HitBefore(hit, best)))
      best = hit;
  return best;
}

bool Physics2D::IsTouching(const Collider2D& a, const Collider2D& b) {
  for (const Contact& c : S().contacts) {
    const Collider2D* x = c.a.Get();
    const Collider2D* y = c.b.Get();
    if ((x == &a && y == &b) || (x == &b && y == &a)) return true;
  }
  return false;
}

// With the step state invalid too, pairs that still overlap are found afresh and receive Enter
// again at the next step.
void Physics2D::ResetContacts() {
  S().contacts.clear();
  for (Collider2D* c : S().colliders) c->m_stepValid = false;
}

void Physics2D::Simulate() {
  State& s = S();
  // A handler that calls Simulate would otherwise clear the event list while the loop below is
  // walking it.
  if (s.dispatching) return;

  // Current shapes; a collider moved if its shape or trigger flag changed.
  for (Collider2D* c : s.colliders) {
    const Collider2D::WorldShape& shape = c->worldShape();
    const int layer = c->gameObject()->layer();
    const bool moved = !c->m_stepValid || c->m_stepTrigger != c->m_isTrigger || c->m_stepLayer != layer ||
                       !(shape == c->m_stepShape);
    if (moved) c->m_stepShape = shape;
    c->m_stepValid = true;
    c->m_stepMoved = moved;
    c->m_stepTrigger = c->m_isTrigger;
    c->m_stepLayer = layer;
  }

  // Existing contacts: keep, or end them.
  s.events.clear();
  // Survivors are compacted in place; kept never exceeds i, so no unread contact is overwritten.
  size_t kept = 0;
  for (size_t i = 0; i < s.contacts.size(); ++i) {
    Contact& contact = s.contacts[i];
    Collider2D* a = contact.a.Get();
    Collider2D* b = contact.b.Get();
    bool still = Live(a) && Live(b) && (a->m_isTrigger || b->m_isTrigger);
    // If neither moved, the last answer still holds and the geometry test is skipped.
    if (still && (a->m_stepMoved || b->m_stepMoved))
      still = Collider2D::Overlap(a->m_stepShape, b->m_stepShape);
    if (still) {
      s.contacts[kept++] = contact;
    } else {
      s.events.push_back({Kind::Exit, contact.a, contact.b});
    }
  }
  s.contacts.resize(kept);

  // New contacts among pairs where something moved, swept along x.
  s.order.clear();
  // Indices are sorted instead of the colliders, whose enabling order queries and reports depend
  // on.
  for (size_t i = 0; i < s.colliders.size(); ++i) s.order.push_back(i);
  std::sort(s.order.begin(), s.order.end(), [&](size_t x, size_t y) {
    return s.colliders[x]->m_stepShape.bounds.x < s.colliders[y]->m_stepShape.bounds.x;
  });
  for (size_t ii = 0; ii < s.order.size(); ++ii) {
    Collider2D* a = s.colliders[s.order[ii]];
    const Rect& ab = a->m_stepShape.bounds;
    for (size_t jj = ii + 1; jj < s.order.size(); ++jj) {
      Collider2D* b = s.colliders[s.order[jj]];
      const Rect& bb = b->m_stepShape.bounds;
      // Left edges ascend, so no later collider can reach a either. If a spans 0 to 2 and the next
      // ones start at 1, 3 and 5, the loop stops at 3.
      if (bb.x > ab.xMax()) break;
      if (!a->m_stepMoved && !b->m_stepMoved) continue;
      if (!a->m_isTrigger && !b->m_isTrigger) continue;
      if (!shape::BoundsOverlap(ab, bb)) continue;
      // Without this a kept pair would be stored twice and get Enter as well as Stay.
      if (IsTouching(*a, *b)) continue;
      if (!Collider2D::Overlap(a->m_stepShape, b->m_stepShape)) continue;
      // Report in the order the colliders were enabled.
      const bool aFirst = s.order[ii] < s.order[jj];
      Contact c{aFirst ? a : b, aFirst ? b : a};
      s.contacts.push_back(c);
      s.events.push_back({Kind::Enter, c.a, c.b});
    }
  }
  // Only the first `kept` contacts are older than this step, so a new pair gets Enter now and Stay
  // from the next step on.
  for (size_t i = 0; i < kept; ++i) s.events.push_back({Kind::Stay, s.contacts[i].a, s.contacts[i].b});

  // Handlers run after the state is settled; they may move or destroy things.
  s.dispatching = true;
  for (size_t i = 0; i < s.events.size(); ++i) {
    const Event e = s.events[i];
    // Resolved event by event, since a handler of an earlier event may have destroyed either
    // collider.
    Collider2D* a = e.a.Get();
    Collider2D* b = e.b.Get();
    Notify(e.kind, a, b);
    Notify(e.kind, b, a);
  }
  s.dispatching = false;
}

}  // namespace engine
