/*
 * Steps the current state of each controller layer through time, poses the objects that its clip's
 * curves name, then calls the events the step passed over. Entering a state resolves its curves to
 * target handles once, so later frames only sample and write. Update keeps a fixed order: the
 * layers advance and queue events, then they write their poses, then the queue fires, so handlers
 * see the finished pose. State indices and curve pointers in the layers hold only for the
 * controller in m_bound, which is why EnsureLayers runs first.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {
namespace {

// Never destroyed: animators still in the world at exit unregister late.
std::vector<Animator*>& List() {
  static auto* const list = new std::vector<Animator*>();
  return *list;
}

float ClipTime(const AnimationClip& clip, float time) {
  const float len = clip.length();
  if (len <= 0) return 0;
  if (!clip.loop()) return std::clamp(time, 0.0f, len);
  const float t = std::fmod(time, len);
  return t < 0 ? t + len : t;
}

}  // namespace

const std::vector<Animator*>& Animator::All() { return List(); }

void Animator::Awake() { EnsureLayers(); }
void Animator::OnEnable() { List().push_back(this); }
void Animator::OnDisable() { std::erase(List(), this); }

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  m_controller = std::move(controller);
  // Clearing m_bound forces a rebuild even when the same controller is set again, so its layers
  // restart.
  m_bound = nullptr;
  EnsureLayers();
}

void Animator::EnsureLayers() {
  // Nothing to do when the layers match the controller, or when there is neither a controller nor
  // a layer. Once the controller is removed, leftover layers fall through and are cleared.
  if (m_bound == m_controller.get() && (m_bound || m_layers.empty())) return;
  m_bound = m_controller.get();
  m_layers.clear();
  if (!m_bound) return;
  const auto& defs = m_bound->layers();
  m_layers.resize(defs.size());
  // IndexOf gives -1 for an unknown default, possible in a controller built in code; that layer
  // then stays idle until Play picks a state.
  for (size_t i = 0; i < defs.size(); ++i) Enter(i, defs[i].IndexOf(defs[i].defaultState), 0);
}

int Animator::layerCount() const {
  return m_controller ? static_cast<int>(m_controller->layers().size()) : 0;
}

bool Animator::HasState(int layer, std::string_view state) const {
  if (!m_controller || layer < 0 || layer >= layerCount()) return false;
  return m_controller->layers()[static_cast<size_t>(layer)].Find(state) != nullptr;
}

void Animator::Enter(size_t layerIndex, int state, float time) {
  Layer& layer = m_layers[layerIndex];
  layer.state = state;
  layer.time = time;
  layer.fresh = true;
  // The old bindings point into the previous clip's curves, so they go before the early returns
  // for no state or no clip.
  layer.bindings.clear();
  if (state < 0) return;
  const AnimatorState& def = m_bound->layers()[layerIndex].states[static_cast<size_t>(state)];
  if (!def.clip) return;
  for (const AnimCurve& curve : def.clip->curves()) {
    Binding b;
    b.curve = &curve;
    GameObject* go = gameObject();
    if (!curve.path.empty()) {
      Transform* child = transform()->Find(curve.path);
      go = child ? child->gameObject() : nullptr;
    }
    if (go) {
      // The property decides the type behind the handle. ApplyPose casts back by the same
      // grouping, so a new property needs matching cases in both switches.
      switch (curve.property) {
        case AnimProperty::Active:
          b.target = Ref<Object>(go);
          break;
        case AnimProperty::Color:
        case AnimProperty::Alpha:
        case AnimProperty::Sprite:
          b.graphic = GraphicTargets::Find(*go);
          b.target = Ref<Object>(b.graphic.component);
          break;
        default:
          b.target = Ref<Object>(go->transform());
          break;
      }
    }
    layer.bindings.push_back(b);  // unbound curves stay, with a null target
  }
}

bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
  EnsureLayers();
  if (!m_bound) return false;
  const auto& defs = m_bound->layers();
  if (layer < 0) {
    for (size_t i = 0; i < defs.size() && layer < 0; ++i)
      if (defs[i].Find(state)) layer = static_cast<int>(i);
  }
  if (layer < 0 || static_cast<size_t>(layer) >= defs.size()) {
    log::Error("Animator on '" + gameObject()->name() + "': no state \"" + std::string(state) + "\"");
    return false;
  }
  const size_t li = static_cast<size_t>(layer);
  const int index = defs[li].IndexOf(state);
  if (index < 0) {
    log::Error("Animator on '" + gameObject()->name() + "': layer " + std::to_string(layer) +
               " has no state \"" + std::string(state) + "\"");
    return false;
  }
  if (normalizedTime == kDefaultTime) {
    if (m_layers[li].state == index) return true;  // already playing: it goes on
    normalizedTime = 0;
  }
  const auto& clip = defs[li].states[static_cast<size_t>(index)].clip;
  // A normalized 0.5 in a 2 second clip starts at 1 second. Only the layer changes here; the pose
  // follows on the next Update.
  Enter(li, index, clip ? normalizedTime * clip->length() : 0);
  return true;
}

// Queues the events in (from, to], or in [from, to] when fromIncluded is set, without calling
// them. The early break relies on events being sorted by time.
void Animator::CollectEvents(const AnimationClip& clip, float from, float to, bool fromIncluded) {
  const auto& events = clip.events();
  if (events.empty()) return;
  auto collect = [&](float lo, bool loIncluded, float hi) {
    for (const AnimEvent& e : events) {
      if (e.time > hi) break;
      if (e.time > lo || (loIncluded && e.time == lo)) m_pending.push_back(&e);
    }
  };
  const float len = clip.length();
  if (!clip.loop() || len <= 0) {
    collect(from, fromIncluded, to);
    return;
  }
  // A looping clip: every cycle the step crossed, each from its start.
  const double first = std::floor(from / len), last = std::floor(to / len);
  const double start = std::max(first, last - 64);  // a huge step replays a bounded number of cycles
  // With length 1, a step from 0.75 to 2.25 scans (0.75, 1], [0, 1] and [0, 0.25]. A step ending
  // exactly on 1 also scans [0, 0] of the next cycle; the following step then excludes 0, so an
  // event there fires once.
  for (double k = start; k <= last; ++k) {
    const bool isFirst = k == first;
    const float lo = isFirst ? static_cast<float>(from - first * len) : 0;
    const float hi = k == last ? static_cast<float>(to - last * len) : len;
    collect(lo, isFirst ? fromIncluded : true, hi);
  }
}

void Animator::Advance(size_t li, float deltaTime) {
  Layer& layer = m_layers[li];
  if (layer.state < 0) return;
  const AnimatorLayer& def = m_bound->layers()[li];
  const AnimatorState& state = def.states[static_cast<size_t>(layer.state)];
  if (!state.clip) return;
  const AnimationClip& clip = *state.clip;
  const float step = deltaTime * m_speed * state.speed;
  // A zero step must leave fresh set, so that Update(0) can show the first pose without using up
  // the events at the start time.
  if (step == 0) return;
  const float from = layer.time;
  const bool fresh = layer.fresh;
  layer.fresh = false;
  if (clip.loop()) {
    // Loop time keeps growing instead of wrapping: CollectEvents works out the crossed cycles from
    // it, and normalizedTime can pass 1.
    layer.time = from + step;
    if (step > 0) CollectEvents(clip, from, layer.time, fresh);
    return;
  }
  const float len = clip.length();
  layer.time = std::clamp(from + step, 0.0f, len);
  if (step > 0) CollectEvents(clip, from, layer.time, fresh);
  // Comes after the events are queued, because Enter resets layer.time. Time left over is dropped:
  // a 0.3 step from 0.9 in a 1 second clip starts the next state at 0, not at 0.2.
  if (step > 0 && layer.time >= len && !state.next.empty()) Enter(li, def.IndexOf(state.next), 0);
}

void Animator::ApplyPose(size_t li) {
  Layer& layer = m_layers[li];
  if (layer.state < 0) return;
  const AnimatorState& state = m_bound->layers()[li].states[static_cast<size_t>(layer.state)];
  if (!state.clip) return;
  const float t = ClipTime(*state.clip, layer.time);
  for (Binding& b : layer.bindings) {
    Object* o = b.target.Get();
    if (!o) continue;
    const AnimCurve& c = *b.curve;
    float v[4] = {};
    switch (c.property) {
      case AnimProperty::Position:
      case AnimProperty::Scale: {
        // Two-value keys leave z as it is.
        auto* tr = static_cast<Transform*>(o);
        const bool pos = c.property == AnimProperty::Position;
        const Vec3 cur = pos ? tr->localPosition() : tr->localScale();
        v[0] = cur.x, v[1] = cur.y, v[2] = cur.z;
        c.Sample(t, v);
        if (pos)
          tr->SetLocalPosition({v[0], v[1], v[2]});
        else
          tr->SetLocalScale({v[0], v[1], v[2]});
        break;
      }
      case AnimProperty::PositionX:
      case AnimProperty::PositionY:
      case AnimProperty::ScaleX:
      case AnimProperty::ScaleY: {
        auto* tr = static_cast<Transform*>(o);
        const bool pos = c.property == AnimProperty::PositionX || c.property == AnimProperty::PositionY;
        const bool x = c.property == AnimProperty::PositionX || c.property == AnimProperty::ScaleX;
        Vec3 cur = pos ? tr->localPosition() : tr->localScale();
        c.Sample(t, v);
        (x ? cur.x : cur.y) = v[0];
        if (pos)
          tr->SetLocalPosition(cur);
        else
          tr->SetLocalScale(cur);
        break;
      }
      case AnimProperty::Rotation: {
        auto* tr = static_cast<Transform*>(o);
        Vec3 e = tr->localEulerAngles();
        c.Sample(t, v);
        e.z = v[0];
        tr->SetLocalEulerAngles(e);
        break;
      }
      case AnimProperty::Color:
        c.Sample(t, v);
        b.graphic.SetColor({v[0], v[1], v[2], v[3]});
        break;
      case AnimProperty::Alpha: {
        // Read first so that an alpha curve keeps the red, green and blue that an earlier curve or
        // a script has set.
        Color col = b.graphic.color();
        c.Sample(t, v);
        col.a = v[0];
        b.graphic.SetColor(col);
        break;
      }
      case AnimProperty::Active: {
        c.Sample(t, v);
        auto* go = static_cast<GameObject*>(o);
        if (go->activeSelf() != (v[0] != 0)) go->SetActive(v[0] != 0);
        break;
      }
      case AnimProperty::Sprite: {
        const size_t k = c.KeyAt(t);
        // lastKey starts at the largest size_t, which differs from any real key, so the first pose
        // assigns a sprite. After that only a key change does, and a sprite set by a script stays
        // until then.
        if (k != b.lastKey && k < c.sprites.size() && b.graphic.SetSprite(c.sprites[k])) b.lastKey = k;
        break;
      }
    }
  }
}

void Animator::Update(float deltaTime) {
  EnsureLayers();
  if (!m_bound) return;
  // The queue may already hold entries when an event handler calls Update by hand; this index
  // marks where the events of this call begin.
  const size_t firstEvent = m_pending.size();
  for (size_t i = 0; i < m_layers.size(); ++i) Advance(i, deltaTime);
  // A pose change (an "active" key) may run hooks; the layers stay put meanwhile.
  for (size_t i = 0; i < m_layers.size(); ++i) ApplyPose(i);
  FireEvents(firstEvent);
}

void Animator::FireEvents(size_t from) {
  if (m_pending.size() <= from) return;
  // Handlers may replace the controller or destroy this animator: hold the
  // clips alive and stop at once when this object is gone.
  std::shared_ptr<AnimatorController> keep = m_controller;
  // After a handler returns, self tells whether this animator still exists before m_pending is
  // touched again.
  Ref<Animator> self(this);
  Ref<GameObject> go(gameObject());
  for (size_t i = from; i < m_pending.size(); ++i) {
    const AnimEvent* e = m_pending[i];
    if (GameObject* target = go.Get()) InvokeOnComponents(*target, *e);
    if (!self) return;
  }
  // Cuts back to where this call began, leaving the entries of an outer call in place.
  m_pending.resize(from);
}

// As TypeRegistry::Invoke on the object ("Type.Method": the first component
// of that type; "Method": every component that has it), over handles kept in
// reused lists (one per nesting level of handlers) so that events allocate
// nothing once warmed up.
void Animator::InvokeOnComponents(GameObject& target, const AnimEvent& e) {
  static auto* const scratch = new std::deque<std::vector<Ref<Component>>>();  // stays put as it grows
  static size_t depth = 0;
  struct Nest {
    Nest() { ++depth; }
    ~Nest() { --depth; }
  } nest;
  if (depth > scratch->size()) scratch->resize(depth);
  std::vector<Ref<Component>>& comps = (*scratch)[depth - 1];
  comps.clear();
  // A snapshot of handles: a handler may add or remove components, and one destroyed meanwhile
  // reads as null and is skipped.
  for (const auto& c : target.components()) comps.emplace_back(c.get());
  const bool typed = e.function.find('.') != std::string::npos;
  for (size_t i = 0; i < comps.size(); ++i) {
    Component* c = comps[i].Get();
    if (!c) continue;
    bool handled = true;  // one that threw had the method
    GuardHook({c, e.function}, [&] { handled = TypeRegistry::Get().Invoke(*c, e.function, e.arg); });
    if (handled && typed) break;
  }
}

AnimatorStateInfo Animator::GetCurrentState(int layer) const {
  AnimatorStateInfo info;
  if (!m_controller || layer < 0 || layer >= layerCount()) return info;
  const AnimatorLayer& def = m_controller->layers()[static_cast<size_t>(layer)];
  // Until the layers are built for this controller, the answer is the state they will start in, at
  // time 0, so this const method need not build them.
  int state = def.IndexOf(def.defaultState);
  float time = 0;
  if (m_bound == m_controller.get() && static_cast<size_t>(layer) < m_layers.size()) {
    state = m_layers[static_cast<size_t>(layer)].state;
    time = m_layers[static_cast<size_t>(layer)].time;
  }
  if (state < 0) return info;
  const AnimatorState& s = def.states[static_cast<size_t>(state)];
  info.valid = true;
  info.name = s.name;
  info.clip = s.clip.get();
  info.time = time;
  if (s.clip) {
    info.loop = s.clip->loop();
    info.length = s.clip->length();
    // A clip of no length counts as finished, which also avoids dividing by zero. A time of 2.5
    // seconds in a 1 second loop gives 2.5.
    info.normalizedTime = info.length > 0 ? time / info.length : 1;
  }
  return info;
}

const AnimationClip* Animator::GetCurrentClip(int layer) const { return GetCurrentState(layer).clip; }

void Animator::AdvanceAll(float deltaTime, float unscaledDeltaTime) {
  // Handlers of events may enable, disable or destroy animators: walk a copy
  // of handles (kept between frames, so no allocation once it has grown).
  static auto* const walk = new std::vector<Ref<Animator>>();
  walk->assign(List().begin(), List().end());
  for (const Ref<Animator>& ref : *walk) {
    Animator* a = ref.Get();
    // Checked at each step because an earlier handler may have disabled or destroyed this
    // animator. One enabled during the walk waits for the next frame's copy.
    if (a && a->isActiveAndEnabled()) a->Update(a->m_unscaledTime ? unscaledDeltaTime : deltaTime);
  }
}

}  // namespace engine
