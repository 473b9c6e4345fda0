#pragma once
// Plays the states of an animator controller on its object: each layer has a
// current state whose clip is sampled at the layer's time and applied to the
// object and its children. Enabled animators advance in the engine's
// animation phase; a disabled animator holds its pose. Update(dt) advances
// by hand (Update(0) applies the current pose), enabled or not.
//
// Events of a clip fire when the layer's time passes over them: in
// (previous, current], and the start time itself on the first advance of a
// state. A zero step fires nothing.

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/GraphicTargets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimationClip;
class AnimatorController;
struct AnimCurve;
struct AnimEvent;
struct AnimatorLayer;

struct AnimatorStateInfo {
  bool valid = false;     // false: no such layer or no state
  std::string_view name;  // the state's name (valid while the controller lives)
  const AnimationClip* clip = nullptr;
  bool loop = false;
  float length = 0;          // seconds
  float time = 0;            // seconds since the state started
  float normalizedTime = 0;  // time / length; past 1 for loops
};

class Animator : public Component {
 public:
  // Play's "default start time".
  static constexpr float kDefaultTime = -std::numeric_limits<float>::infinity();

  std::shared_ptr<AnimatorController> m_controller;
  float m_speed = 1;
  bool m_unscaledTime = false;  // advance on the unscaled clock

  const std::shared_ptr<AnimatorController>& controller() const { return m_controller; }
  // Replaces the controller; every layer enters its default state.
  void SetController(std::shared_ptr<AnimatorController> controller);
  float speed() const { return m_speed; }
  void SetSpeed(float speed) { m_speed = speed; }

  // Starts `state` on `layer` at `normalizedTime` (0 first frame, 1 last).
  // layer -1: the first layer that has the state. kDefaultTime: from the
  // start, unless the state is already current on that layer (it goes on).
  // Returns false (and changes nothing) when there is no such state.
  bool Play(std::string_view state, int layer = -1, float normalizedTime = kDefaultTime);
  // Advances every layer by deltaTime * speed and applies the pose.
  void Update(float deltaTime);

  int layerCount() const;
  AnimatorStateInfo GetCurrentState(int layer) const;
  // The clip of the layer's current state, or null.
  const AnimationClip* GetCurrentClip(int layer) const;
  bool HasState(int layer, std::string_view state) const;

  // Enabled animators of active objects.
  static const std::vector<Animator*>& All();
  // The animation phase: advances every enabled animator one frame.
  static void AdvanceAll(float deltaTime, float unscaledDeltaTime);

 protected:
  using Component::Update;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Binding {
    const AnimCurve* curve = nullptr;
    Ref<Object> target;  // Transform, GameObject or the drawable component
    GraphicTarget graphic;
    size_t lastKey = static_cast<size_t>(-1);
  };
  struct Layer {
    int state = -1;
    float time = 0;
    bool fresh = true;  // no positive step since the state was entered
    std::vector<Binding> bindings;
  };

  void EnsureLayers();
  void Enter(size_t layer, int state, float time);
  void Advance(size_t layer, float deltaTime);
  void ApplyPose(size_t layer);
  void CollectEvents(const AnimationClip& clip, float from, float to, bool fromIncluded);
  void FireEvents(size_t from);
  static void InvokeOnComponents(GameObject& target, const AnimEvent& event);

  std::vector<Layer> m_layers;
  const AnimatorController* m_bound = nullptr;  // controller the layers were built for
  std::vector<const AnimEvent*> m_pending;
};

}  // namespace engine
