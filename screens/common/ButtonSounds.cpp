/*
 * Hangs a listener on each button or toggle under a root that carries a clip; a later click hands
 * that clip to the audio manager. The listener holds the clip found at that moment, so a BtnAudio
 * assigned afterwards is not the one played.
 */
#include "screens/common/ButtonSounds.h"

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "framework/audio/TBAudioManager.h"
#include "widgets/buttons/TBButtonScale.h"
#include "widgets/buttons/TBButtonToggle.h"

namespace lockwise {

namespace {

void Play(const std::shared_ptr<engine::AudioClip>& clip) {
  // Looked up at click time, so buttons can be wired before the manager exists.
  if (Tamber::TBAudioManager* audio = Tamber::TBAudioManager::SP(); audio && clip)
    audio->PlaySound(clip, false);
}

}  // namespace

void PlayButtonSounds(engine::GameObject& root, bool includeInactive) {
  for (Tamber::TBButtonScale* button : root.GetComponentsInChildren<Tamber::TBButtonScale>(includeInactive))
    if (button->BtnAudio) button->onClick.AddListener([clip = button->BtnAudio] { Play(clip); });
  for (Tamber::TBButtonToggle* toggle : root.GetComponentsInChildren<Tamber::TBButtonToggle>(includeInactive))
    if (toggle->BtnAudio) toggle->onClick.AddListener([clip = toggle->BtnAudio](bool) { Play(clip); });
}

}  // namespace lockwise
