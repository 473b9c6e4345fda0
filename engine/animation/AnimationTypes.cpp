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

namespace engine {

void RegisterAnimationTypes() {
  static bool done = false;
  if (done) return;
  done = true;

  Resources::RegisterLoader<AnimationClip>(&AnimationClip::ReadResource);
  Resources::RegisterLoader<AnimatorController>(&AnimatorController::ReadResource);
  GraphicTargets::Register<SpriteRenderer>();

  RegisterComponent<Animator>("Animator")
      .Field("controller", &Animator::m_controller)
      .Field("speed", &Animator::m_speed)
      .Field("unscaledTime", &Animator::m_unscaledTime);

  Engine::AddPhaseHook(Engine::Phase::Animation,
                       [] { Animator::AdvanceAll(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

}  // namespace engine
