#pragma once
// Checks of the animations: every clip (*.anim.json) and controller
// (*.controller.json) loads; the clips an Animator plays animate children the
// object has and call methods one of its components has; the states that
// LWAnimatorPlay, LWAnimatorStop and LWAnimatorStopStart name are states of
// their target's controller. All errors.

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/reflect/TypeInfo.h"
#include "lockwise/lint/LintContent.h"
#include "lockwise/lint/LintReport.h"

namespace lockwise::lint {

void CheckAnimations(const LintContent& content, LintReport& report);

// True when calling `function` ("Type.Method" or "Method") on `go` reaches a
// registered method of one of its components, as animation events do.
bool HasMethod(const engine::GameObject& go, std::string_view function);
// The same for one component of type `type`.
bool TypeHasMethod(const engine::TypeInfo& type, std::string_view function);

// Calls fn(state) for every state with a clip in the controller of the
// Animator of `go`.
template <class Fn>
void ForEachClipState(const engine::GameObject& go, Fn&& fn) {
  const auto* animator = go.GetComponent<engine::Animator>();
  if (!animator || !animator->controller()) return;
  for (const engine::AnimatorLayer& layer : animator->controller()->layers())
    for (const engine::AnimatorState& state : layer.states)
      if (state.clip) fn(state);
}

}  // namespace lockwise::lint
