/*
 * Tries to load the sounds that the content names and reports those that fail. Names come from two
 * places: the audio actions of state machines, through SoundOf, and the string arguments of
 * animation events, through PlaysSound. Both end in MissingSound, whose non-empty result is the
 * text of the finding.
 */
#include "lockwise/lint/SoundLint.h"

#include <string>
#include <variant>

#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/fsm/Fsm.h"
#include "engine/log/LogCapture.h"
#include "engine/resources/Resources.h"
#include "lockwise/lint/AnimationLint.h"
#include "lockwise/records/LWConfig.h"
#include "lockwise/sound/LWAudioIDPlay.h"
#include "lockwise/sound/LWAudioIDStop.h"

namespace lockwise::lint {
namespace {

// "" when the sound with this id loads, else why not.
std::string MissingSound(const std::string& id) {
  // This capture is not read: the reason comes from clip.message(), and the load's log lines do
  // not become findings.
  engine::log::Capture quiet;
  auto clip = engine::Resources::TryLoad<engine::AudioClip>(LWConfig::AudioRootPath() + id);
  return clip.ok() ? "" : "no sound \"" + id + "\": " + clip.message();
}

const engine::FsmString* SoundOf(const engine::FsmStateAction& action) {
  if (const auto* a = dynamic_cast<const LWAudioIDPlay*>(&action)) return &a->audioID;
  if (const auto* a = dynamic_cast<const LWAudioIDStop*>(&action)) return &a->audioID;
  return nullptr;
}

// Accepts the name with or without its class, so "LWAudioCtrl.PlaySFX" and "PlaySFX" both match,
// while another prefix does not.
bool PlaysSound(std::string_view function) {
  if (function.starts_with("LWAudioCtrl.")) function.remove_prefix(std::string_view("LWAudioCtrl.").size());
  return function == "PlaySFX" || function == "PlayLoopSFX" || function == "StopLoopSFX";
}

}  // namespace

void CheckSounds(const LintContent& content, LintReport& report) {
  content.ForEachAction([&report](const LoadedFile& file, const engine::GameObject& go, const engine::Fsm&,
                                  const engine::FsmState& state, size_t index,
                                  const engine::FsmStateAction& action) {
    const engine::FsmString* id = SoundOf(action);
    // Unset and empty IDs name no sound, and a variable's value is known only at run time. The
    // constant is read last, after those cases are ruled out.
    if (!id || id->IsNone() || id->UsesVariable() || id->constant().empty()) return;
    if (std::string why = MissingSound(id->constant()); !why.empty())
      report.Error(LintContent::ActionWhere(file, go, state, index, action), why);
  });
  content.ForEachObject([&report](const LoadedFile& file, const engine::GameObject& go) {
    ForEachClipState(go, [&](const engine::AnimatorState& state) {
      for (const engine::AnimEvent& event : state.clip->events()) {
        // Null when the event's argument is not a string.
        const auto* id = std::get_if<std::string>(&event.arg);
        if (!id || !PlaysSound(event.function)) continue;
        // The location can only point to the object's controller, so the message names the clip,
        // state and function.
        if (std::string why = MissingSound(*id); !why.empty())
          report.Error(LintContent::Where(file, go, "Animator.controller"),
                       "clip \"" + state.clip->path() + "\" (state \"" + state.name + "\") calls \"" +
                           event.function + "\": " + why);
      }
    });
  });
}

}  // namespace lockwise::lint
