/*
 * Runs tweens as records in one shared store, addressed by slot index and generation. A factory in
 * Tweens takes a slot through Create and returns a handle, and each chained setter finds the
 * record again through Lookup. Advance passes due records to Step, which runs down the delay,
 * fetches the start value and writes eased values through Apply and Write. A finished record goes
 * to Finish, which gives up the slot before it calls the completion callback. Callbacks may create
 * or kill tweens in the middle of a pass, so the store keeps records in place and delays the reuse
 * of slots.
 */
#include "engine/tween/Tween.h"

#include <deque>
#include <vector>

#include "engine/animation/GraphicTargets.h"
#include "engine/core/HookGuard.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/state/StateReset.h"

namespace engine {
namespace {

// Selects what Read and Write touch, and with it how many of the four value slots count: three for
// vectors, two for Anchored, four for Color, one for the rest.
enum class Prop : uint8_t {
  Position,
  LocalPosition,
  LocalX,
  LocalY,
  Scale,
  Rotation,
  Anchored,
  AnchoredX,
  AnchoredY,
  Color,
  Alpha,
  Value
};

struct Record {
  uint32_t generation = 0;
  bool alive = false;
  // Set once the delay has run out; from then on SetDelay is ignored and the start value is no
  // longer read.
  bool started = false;
  bool hasFrom = false;
  bool realtime = false;
  bool yoyo = false;
  // Direction of the current pass; flipped between passes when yoyo is on.
  bool reversed = false;
  bool bound = false;  // dies with target
  Prop prop = Prop::Value;
  Ease ease = Ease::OutQuad;
  uint64_t createdIn = 0;  // advance pass that created it (it waits for the next)
  Ref<Object> target;
  // Filled only for Color and Alpha, which go through it instead of casting the target.
  GraphicTarget graphic;
  float from[4] = {};
  float to[4] = {};
  float duration = 0;
  float delay = 0;
  // Time spent in the current pass, without the delay.
  float elapsed = 0;
  int loops = 1;  // passes left; -1 forever
  std::function<void()> onComplete;
  std::function<void(float)> setter;
};

// A deque keeps records where they are while callbacks create tweens.
struct Store {
  std::deque<Record> records;
  std::vector<uint32_t> free;
  std::vector<uint32_t> freeAfterPass;  // released while advancing
  uint64_t pass = 0;
  bool advancing = false;
  size_t alive = 0;
};

// Never destroyed: components that kill their tweens may be destroyed at exit.
Store& S() {
  static Store* const s = [] {
    StateReset::Register(&Tweens::KillAll, StateReset::Keep::Always);
    return new Store();
  }();
  return *s;
}

// Slots are reused, so the index alone is not enough: once slot 5 has moved from generation 1 to
// 2, a handle (5, 1) gets null even though the slot is alive.
Record* Lookup(uint32_t index, uint32_t generation) {
  Store& s = S();
  if (index >= s.records.size()) return nullptr;
  Record& r = s.records[index];
  return r.alive && r.generation == generation ? &r : nullptr;
}

// Empties the record at release, so that a free slot does not hold on to whatever the callbacks
// captured until its next use.
void Clear(Record& r) {
  r.target.Reset();
  r.graphic = {};
  r.onComplete = nullptr;
  r.setter = nullptr;
}

// While advancing, a slot is reused only after the pass: its setter may be
// the function running right now.
void Release(uint32_t index) {
  Store& s = S();
  Record& r = s.records[index];
  // Handles go dead at once, even when the slot itself has to wait for the end of the pass. Call
  // this only for a live record: a second call would lower the count again and list the slot
  // twice.
  r.alive = false;
  --s.alive;
  if (s.advancing) {
    s.freeAfterPass.push_back(index);
    return;
  }
  Clear(r);
  s.free.push_back(index);
}

Tween Create(Prop prop, Object* target, bool bound, float duration) {
  Store& s = S();
  uint32_t index;
  if (!s.free.empty()) {
    index = s.free.back();
    s.free.pop_back();
  } else {
    index = static_cast<uint32_t>(s.records.size());
    s.records.emplace_back();
  }
  Record& r = s.records[index];
  // The generation is carried over the reset below and raised by one, so a new slot starts at 1
  // and older handles to this slot stop matching.
  const uint32_t generation = r.generation + 1;
  r = Record{};
  r.generation = generation;
  r.alive = true;
  r.prop = prop;
  r.target = Ref<Object>(target);
  r.bound = bound;
  r.duration = duration < 0 ? 0 : duration;
  // Outside a pass this is 0, which matches no pass because Advance counts from 1. Inside one, it
  // lets Advance skip a new tween that landed in a slot it has yet to reach.
  r.createdIn = s.advancing ? s.pass : 0;
  ++s.alive;
  return Tween(index, generation);
}

void Set4(float* out, Vec3 v) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}
void Set4(float* out, Color c) {
  out[0] = c.r;
  out[1] = c.g;
  out[2] = c.b;
  out[3] = c.a;
}

// Reads the current value of the property into `out`; false if the target is gone.
bool Read(Record& r, Object* o, float* out) {
  // The casts are unchecked: they rely on the factories pairing the Anchored properties with a
  // RectTransform and the other transform properties with a Transform.
  switch (r.prop) {
    case Prop::Position:
      Set4(out, static_cast<Transform*>(o)->position());
      return true;
    case Prop::LocalPosition:
      Set4(out, static_cast<Transform*>(o)->localPosition());
      return true;
    case Prop::LocalX:
      out[0] = static_cast<Transform*>(o)->localPosition().x;
      return true;
    case Prop::LocalY:
      out[0] = static_cast<Transform*>(o)->localPosition().y;
      return true;
    case Prop::Scale:
      Set4(out, static_cast<Transform*>(o)->localScale());
      return true;
    case Prop::Rotation:
      out[0] = static_cast<Transform*>(o)->localRotation();
      return true;
    case Prop::Anchored:
      Set4(out, Vec3(static_cast<RectTransform*>(o)->anchoredPosition()));
      return true;
    case Prop::AnchoredX:
      out[0] = static_cast<RectTransform*>(o)->anchoredPosition().x;
      return true;
    case Prop::AnchoredY:
      out[0] = static_cast<RectTransform*>(o)->anchoredPosition().y;
      return true;
    case Prop::Color:
      Set4(out, r.graphic.color());
      return true;
    case Prop::Alpha:
      out[0] = r.graphic.color().a;
      return true;
    case Prop::Value:
      return true;
  }
  return false;
}

// Interpolates each slot as from + (to - from) * e. e may leave [0, 1] with back and elastic
// eases: from 10 to 20 with e = 1.1 writes 21.
void Write(Record& r, Object* o, float e) {
  const float* a = r.from;
  const float* b = r.to;
  auto lerp = [&](int i) { return a[i] + (b[i] - a[i]) * e; };
  switch (r.prop) {
    case Prop::Position:
      static_cast<Transform*>(o)->SetPosition({lerp(0), lerp(1), lerp(2)});
      break;
    case Prop::LocalPosition:
      static_cast<Transform*>(o)->SetLocalPosition({lerp(0), lerp(1), lerp(2)});
      break;
    case Prop::LocalX: {
      auto* t = static_cast<Transform*>(o);
      // The position is read afresh and only one axis replaced, so an x tween and a y tween can
      // run on the same transform together.
      Vec3 p = t->localPosition();
      p.x = lerp(0);
      t->SetLocalPosition(p);
      break;
    }
    case Prop::LocalY: {
      auto* t = static_cast<Transform*>(o);
      Vec3 p = t->localPosition();
      p.y = lerp(0);
      t->SetLocalPosition(p);
      break;
    }
    case Prop::Scale:
      static_cast<Transform*>(o)->SetLocalScale({lerp(0), lerp(1), lerp(2)});
      break;
    case Prop::Rotation: {
      auto* t = static_cast<Transform*>(o);
      Vec3 euler = t->localEulerAngles();
      // Angles are interpolated as plain numbers, not along the shorter way round: from 350 to 10
      // turns back through 180.
      euler.z = lerp(0);
      t->SetLocalEulerAngles(euler);
      break;
    }
    case Prop::Anchored:
      static_cast<RectTransform*>(o)->SetAnchoredPosition({lerp(0), lerp(1)});
      break;
    case Prop::AnchoredX:
    case Prop::AnchoredY: {
      auto* rt = static_cast<RectTransform*>(o);
      Vec2 p = rt->anchoredPosition();
      (r.prop == Prop::AnchoredX ? p.x : p.y) = lerp(0);
      rt->SetAnchoredPosition(p);
      break;
    }
    case Prop::Color:
      r.graphic.SetColor({lerp(0), lerp(1), lerp(2), lerp(3)});
      break;
    case Prop::Alpha: {
      engine::Color c = r.graphic.color();
      c.a = lerp(0);
      r.graphic.SetColor(c);
      break;
    }
    case Prop::Value:
      if (r.setter) GuardHook({o, "tween value"}, [&] { r.setter(lerp(0)); });
      break;
  }
}

// Progress is mirrored before easing, so a backward pass retraces the forward curve: at 0.25 it
// shows the eased value of 0.75.
void Apply(Record& r, Object* o, float progress) {
  Write(r, o, EaseValue(r.ease, r.reversed ? 1 - progress : progress));
}

// Advances one tween; returns true when it finished (completion pending).
bool Step(Record& r, Object* o, float dt) {
  if (r.delay > 0) {
    r.delay -= dt;
    if (r.delay > 0) return false;
    // The part of the frame left after the delay counts as tween time: with 0.2 s of delay left
    // and a step of 0.25 s, the tween moves by 0.05 s.
    dt = -r.delay;
    r.delay = 0;
  }
  // Reading the start value here and not at creation lets a delayed tween begin from wherever the
  // property is by then.
  if (!r.started) {
    r.started = true;
    if (!r.hasFrom) Read(r, o, r.from);
  }
  r.elapsed += dt;
  // One long step can end several passes. With duration 0.5, three loops and 1.2 s elapsed, two
  // passes end, 0.2 s carries over and the third is shown at progress 0.4. Each pass end is
  // written at exactly 1, so setters see the end value.
  while (r.duration <= 0 || r.elapsed >= r.duration) {
    Apply(r, o, 1);
    if (!r.alive) return false;  // its setter killed it
    // An endless tween holds -1, which is neither lowered here nor equal to 0 below.
    if (r.loops > 0) --r.loops;
    if (r.loops == 0) return true;
    if (r.yoyo) r.reversed = !r.reversed;
    if (r.duration <= 0) return false;  // a zero-length endless loop: one pass per frame
    r.elapsed -= r.duration;
  }
  // The duration is above 0 here, since the loop returns for zero-length tweens.
  Apply(r, o, r.elapsed / r.duration);
  return false;
}

void Finish(uint32_t index) {
  // Callback and target are taken out first because Release may clear the record. With the slot
  // released before the call, the callback sees its own tween as inactive.
  std::function<void()> done = std::move(S().records[index].onComplete);
  const Ref<Object> target = S().records[index].target;
  Release(index);
  // May create tweens: no reference into the store is held here.
  if (done) GuardHook({target.Get(), "tween OnComplete"}, done);
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
  if (Record* r = Lookup(m_index, m_generation)) r->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (Record* r = Lookup(m_index, m_generation); r && !r->started) r->delay = seconds < 0 ? 0 : seconds;
  return *this;
}

Tween& Tween::SetRealtime(bool realtime) {
  if (Record* r = Lookup(m_index, m_generation)) r->realtime = realtime;
  return *this;
}

Tween& Tween::SetLoops(int count, bool yoyo) {
  if (Record* r = Lookup(m_index, m_generation)) {
    // Counts the passes left from the current one on; 0 is treated as 1 and any negative count as
    // endless.
    r->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
    r->yoyo = yoyo;
  }
  return *this;
}

Tween& Tween::From(float v) {
  if (Record* r = Lookup(m_index, m_generation)) {
    // Fills the first slot only. On a vector tween that has not started, the other components
    // would begin at 0, because hasFrom stops the read of the current value.
    r->from[0] = v;
    r->hasFrom = true;
  }
  return *this;
}

Tween& Tween::From(Vec3 v) {
  if (Record* r = Lookup(m_index, m_generation)) {
    Set4(r->from, v);
    r->hasFrom = true;
  }
  return *this;
}

Tween& Tween::From(engine::Color c) {
  if (Record* r = Lookup(m_index, m_generation)) {
    Set4(r->from, c);
    r->hasFrom = true;
  }
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (Record* r = Lookup(m_index, m_generation)) r->onComplete = std::move(fn);
  return *this;
}

bool Tween::IsActive() const { return Lookup(m_index, m_generation) != nullptr; }

void Tween::Kill(bool complete) {
  Record* r = Lookup(m_index, m_generation);
  if (!r) return;
  Object* o = r->target.Get();
  // A bound tween whose target is gone cannot be written, so it is released without its callback
  // even when completion was asked for.
  if (complete && (o || !r->bound)) {
    // The start value is needed even for a jump to the end, since a final backward pass ends on
    // it.
    if (!r->started && !r->hasFrom) Read(*r, o, r->from);
    // The last pass of a yoyo runs backwards when an odd number of passes follow this one.
    if (r->yoyo && r->loops > 1 && (r->loops - 1) % 2 == 1) r->reversed = !r->reversed;
    // Progress 1 on a reversed pass gives the start value: a forward yoyo with two passes left is
    // flipped above and ends where it began, while one with three left ends at the target value.
    Apply(*r, o, 1);
    // The write may have run a setter that already killed this tween.
    if (r->alive) Finish(m_index);
    return;
  }
  Release(m_index);
}

namespace Tweens {
namespace {

Tween Set(Tween t, Vec3 to) {
  if (Record* r = Lookup(t.index(), t.generation())) Set4(r->to, to);
  return t;
}
Tween Set(Tween t, float to) {
  if (Record* r = Lookup(t.index(), t.generation())) r->to[0] = to;
  return t;
}

Tween Graphic(Component& target, Prop prop, float duration, const float* to) {
  GraphicTarget g = GraphicTargets::For(target);
  // Checked before Create, so a component without a colour takes no slot.
  if (!g) return {};
  Tween t = Create(prop, &target, true, duration);
  Record* r = Lookup(t.index(), t.generation());
  r->graphic = g;
  for (int i = 0; i < 4; ++i) r->to[i] = to[i];
  return t;
}

}  // namespace

Tween Move(Transform& target, Vec3 to, float d) { return Set(Create(Prop::Position, &target, true, d), to); }
Tween MoveLocal(Transform& target, Vec3 to, float d) {
  return Set(Create(Prop::LocalPosition, &target, true, d), to);
}
Tween MoveLocalX(Transform& target, float to, float d) {
  return Set(Create(Prop::LocalX, &target, true, d), to);
}
Tween MoveLocalY(Transform& target, float to, float d) {
  return Set(Create(Prop::LocalY, &target, true, d), to);
}
Tween Scale(Transform& target, Vec3 to, float d) { return Set(Create(Prop::Scale, &target, true, d), to); }
Tween Rotate(Transform& target, float to, float d) {
  return Set(Create(Prop::Rotation, &target, true, d), to);
}
Tween MoveAnchored(RectTransform& target, Vec2 to, float d) {
  return Set(Create(Prop::Anchored, &target, true, d), Vec3(to));
}
Tween MoveAnchoredX(RectTransform& target, float to, float d) {
  return Set(Create(Prop::AnchoredX, &target, true, d), to);
}
Tween MoveAnchoredY(RectTransform& target, float to, float d) {
  return Set(Create(Prop::AnchoredY, &target, true, d), to);
}

Tween Color(Component& target, engine::Color to, float d) {
  const float v[4] = {to.r, to.g, to.b, to.a};
  return Graphic(target, Prop::Color, d, v);
}

Tween Fade(Component& target, float toAlpha, float d) {
  // Alpha tweens use slot 0, not the alpha slot of a colour.
  const float v[4] = {toAlpha, 0, 0, 0};
  return Graphic(target, Prop::Alpha, d, v);
}

Tween Value(Object* owner, float from, float to, float d, std::function<void(float)> set) {
  Tween t = Create(Prop::Value, owner, owner != nullptr, d);
  Record* r = Lookup(t.index(), t.generation());
  r->from[0] = from;
  r->to[0] = to;
  // There is no property to read a start value from, so it has to count as given.
  r->hasFrom = true;
  r->setter = std::move(set);
  return t;
}

int Kill(const Object& target, bool complete) {
  int killed = 0;
  Store& s = S();
  // The size is read again on each turn because a completion callback can add records; one added
  // on the same target can be killed and counted by this call too.
  for (uint32_t i = 0; i < s.records.size(); ++i) {
    Record& r = s.records[i];
    if (!r.alive || r.target.Get() != &target) continue;
    Tween(i, r.generation).Kill(complete);
    ++killed;
  }
  return killed;
}

// Runs no completion callbacks and writes no end values.
void KillAll() {
  Store& s = S();
  for (uint32_t i = 0; i < s.records.size(); ++i)
    if (s.records[i].alive) Release(i);
}

// Includes tweens still waiting out their delay.
size_t ActiveCount() { return S().alive; }

}  // namespace Tweens

// Covers only the two lists of free slots; the records themselves are still allocated as the deque
// grows.
void TweenSystem::Reserve(size_t count) {
  Store& s = S();
  s.free.reserve(count);
  s.freeAfterPass.reserve(count);
}

void TweenSystem::Advance(float deltaTime, float unscaledDeltaTime) {
  Store& s = S();
  s.advancing = true;
  const uint64_t pass = ++s.pass;
  // Records appended during the pass lie beyond this count and are not visited. The reference
  // below stays valid meanwhile, as growing a deque at its end moves no elements.
  const uint32_t n = static_cast<uint32_t>(s.records.size());
  for (uint32_t i = 0; i < n; ++i) {
    Record& r = s.records[i];
    if (!r.alive || r.createdIn == pass) continue;
    Object* o = r.target.Get();
    if (r.bound && !o) {
      Release(i);  // the target died
      continue;
    }
    if (Step(r, o, r.realtime ? unscaledDeltaTime : deltaTime) && r.alive) Finish(i);
  }
  s.advancing = false;
  // No setter or callback of the pass is running any more, so the records can be emptied and their
  // slots offered again.
  for (uint32_t i : s.freeAfterPass) {
    Clear(s.records[i]);
    s.free.push_back(i);
  }
  s.freeAfterPass.clear();
}

}  // namespace engine
