/*
 * Connects animation to the rest of the engine in one call that takes effect once: resource
 * loaders, drawable targets, the component's reflected fields and a per-frame hook that steps the
 * animators.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/GraphicTargets.h"
#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

void RegisterAnimationTypes() {
  // A second pass would add another phase hook, and animators would then advance twice per frame.
  static bool done = false;
  if (done) return;
  done = true;

  Resources::RegisterLoader<AnimationClip>(&AnimationClip::ReadResource);
  Resources::RegisterLoader<AnimatorController>(&AnimatorController::ReadResource);
  // Image before Graphic: the first match wins, and only images swap sprites.
  GraphicTargets::Register<SpriteRenderer>();
  GraphicTargets::Register<Image>();
  GraphicTargets::Register<Graphic>();

  // Reflection can write these members directly, bypassing SetController, so the animator compares
  // m_bound with m_controller before it uses its layers.
  RegisterComponent<Animator>("Animator")
      .Field("controller", &Animator::m_controller)
      .Field("speed", &Animator::m_speed)
      .Field("unscaledTime", &Animator::m_unscaledTime);

  Engine::AddPhaseHook(Engine::Phase::Animation,
                       [] { Animator::AdvanceAll(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

}  // namespace engine
