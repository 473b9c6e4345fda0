#pragma once
// A sound placed by authors: Play and Stop go through the audio manager, so
// the sound follows its volume settings and outlives the scene. Meant to be
// bound to buttons, animation events and state machines.

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
}

namespace Tamber {

class TBAudioSource : public engine::Component {
 public:
  std::shared_ptr<engine::AudioClip> m_AudioClip;
  bool m_Loop = false;

  void Play();
  // Stops a looping sound; a one-shot plays on.
  void Stop();
};

}  // namespace Tamber
