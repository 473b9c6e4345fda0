/*
 * Checks the animation content in two steps: it loads the clip and controller files one by one,
 * then walks the loaded objects and FSM actions and compares the names they use with the children,
 * methods and states that exist. CheckAnimations drives this and collects the findings in one
 * report. HasMethod and TypeHasMethod resolve method names here and also serve the binding checks.
 */
#include "lockwise/lint/AnimationLint.h"

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/fsm/Fsm.h"
#include "engine/log/LogCapture.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/resources/Resources.h"
#include "lockwise/fsm/LWAnimatorPlay.h"
#include "lockwise/fsm/LWAnimatorStop.h"
#include "lockwise/fsm/LWAnimatorStopStart.h"

namespace lockwise::lint {
namespace {

// Every file of this kind loads; the message is the loader's own.
template <class Asset>
void LoadEvery(const LintContent& content, LintReport& report) {
  for (const std::string& path : content.PathsEndingIn(Asset::kExtension)) {
    engine::log::Capture quiet;  // the loader also logs what it returns
    auto loaded = engine::Resources::TryLoad<Asset>(path);
    // No place is passed, so the loader's message has to name the file by itself.
    if (!loaded.ok()) report.Error("", loaded.message());
  }
}

void CheckAnimator(const LoadedFile& file, const engine::GameObject& go, LintReport& report) {
  ForEachClipState(go, [&](const engine::AnimatorState& state) {
    const std::string where = LintContent::Where(file, go, "Animator.controller");
    const std::string clip = "clip \"" + state.clip->path() + "\" (state \"" + state.name + "\")";
    // A curve with an empty path names no child, so there is nothing to look up.
    for (const engine::AnimCurve& curve : state.clip->curves())
      if (!curve.path.empty() && !go.FindChild(curve.path))
        report.Error(where, clip + " animates \"" + curve.path + "\", which is no child of this object");
    for (const engine::AnimEvent& event : state.clip->events())
      if (!HasMethod(go, event.function))
        report.Error(where,
                     clip + " calls \"" + event.function + "\", which no component of this object has");
  });
}

// The object and state of LWAnimatorPlay, LWAnimatorStop, LWAnimatorStopStart.
struct AnimatorTarget {
  // Both pointers lead into the action, so this must not outlive it; a null state marks an action
  // of another kind.
  const engine::FsmOwnerDefault* object = nullptr;
  const engine::FsmString* state = nullptr;
};

AnimatorTarget AnimatorTargetOf(const engine::FsmStateAction& action) {
  if (const auto* a = dynamic_cast<const LWAnimatorPlay*>(&action)) return {&a->targetObject, &a->stateName};
  if (const auto* a = dynamic_cast<const LWAnimatorStop*>(&action)) return {&a->targetObject, &a->stateName};
  if (const auto* a = dynamic_cast<const LWAnimatorStopStart*>(&action))
    return {&a->targetObject, &a->stateName};
  return {};
}

void CheckAnimatorAction(const std::string& where, const engine::FsmStateAction& action,
                         const AnimatorTarget& named, LintReport& report) {
  const engine::FsmString& state = *named.state;
  // Without a fixed name there is nothing to compare: a variable's text is known at run time.
  if (state.IsNone() || state.UsesVariable()) return;
  const engine::GameObject* target = action.Resolve(*named.object);
  if (!target) return;  // the loader reports a bad reference; an action without an object does nothing
  const auto* animator = target->GetComponent<engine::Animator>();
  if (!animator || !animator->controller()) {
    report.Error(where, "'" + target->name() + "' has no Animator with a controller to play \"" +
                            state.constant() + "\"");
    return;
  }
  // One layer with the state is enough; the error below is reached only when none has it.
  for (const engine::AnimatorLayer& layer : animator->controller()->layers())
    if (layer.Find(state.constant())) return;
  report.Error(where, "no state \"" + state.constant() + "\" in the controller \"" +
                          animator->controller()->path() + "\" of '" + target->name() + "'");
}

}  // namespace

// Splits at the last dot, so "Fader.Play" gives type "Fader" and method "Play", while plain "Play"
// leaves the type name empty and matches on the method alone. With a type name, the method must
// exist and the name must be that of the type or of one of its bases.
bool TypeHasMethod(const engine::TypeInfo& type, std::string_view function) {
  std::string_view typeName, method = function;
  if (const size_t dot = function.rfind('.'); dot != std::string_view::npos) {
    typeName = function.substr(0, dot);
    method = function.substr(dot + 1);
  }
  if (!type.FindMethod(method)) return false;
  if (typeName.empty()) return true;
  for (const engine::TypeInfo* t = &type; t; t = t->base)
    if (t->name == typeName) return true;
  return false;
}

// Components whose type is not registered are passed over, so their methods cannot count; the
// first match ends the search.
bool HasMethod(const engine::GameObject& go, std::string_view function) {
  const engine::TypeRegistry& types = engine::TypeRegistry::Get();
  for (const auto& c : go.components())
    if (const engine::TypeInfo* type = types.TypeOf(*c); type && TypeHasMethod(*type, function)) return true;
  return false;
}

void CheckAnimations(const LintContent& content, LintReport& report) {
  LoadEvery<engine::AnimationClip>(content, report);
  LoadEvery<engine::AnimatorController>(content, report);
  content.ForEachObject(
      [&report](const LoadedFile& file, const engine::GameObject& go) { CheckAnimator(file, go, report); });
  content.ForEachAction([&report](const LoadedFile& file, const engine::GameObject& go, const engine::Fsm&,
                                  const engine::FsmState& state, size_t index,
                                  const engine::FsmStateAction& action) {
    // The null state pointer is what skips actions that name no animator state.
    if (const AnimatorTarget named = AnimatorTargetOf(action); named.state)
      CheckAnimatorAction(LintContent::ActionWhere(file, go, state, index, action), action, named, report);
  });
}

}  // namespace lockwise::lint
