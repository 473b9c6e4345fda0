#pragma once
// Scene sound of one object: plays clips or sound ids (resource paths below
// LWConfig's AudioRootPath) through the audio manager, at once or after a
// delay in game seconds, and keeps the looping sounds it started so that it
// never starts the same loop twice and stops them all when it is disabled
// (also when its object is deactivated or destroyed). One-shots are left to
// the audio manager.
//
// Loops are kept by clip name, so StopLoopSFX finds a loop by id only when
// the id is the clip's name (an id without a folder part).

#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioClip;
}

namespace lockwise {

class LWAudioCtrl : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  // delayTime <= 0.00001 plays at once; a missing sound plays nothing.
  void PlaySFXFSMAction(const std::string& audioID, float delayTime, bool loop);
  void PlaySoundFSMAction(const Clip& audioClip, float delayTime, bool loop);
  void PlaySFX(const std::string& audioID);
  void PlayLoopSFX(const std::string& audioID);
  void PlaySound(const Clip& audioClip);
  void PlayLoopSound(const Clip& audioClip);
  void StopLoopSFX(const std::string& audioID);
  void StopLoopSound(const Clip& audioClip);

  // The clip of a sound id, or null when there is none.
  static Clip LoadSFX(const std::string& audioID);

  const std::map<std::string, Clip>& sounds() const { return m_sounds; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  static constexpr float kImmediate = 0.00001f;

  void playSound(const Clip& clip, bool loop);
  engine::Routine delayPlaySound(Clip clip, bool loop, float time);

  std::map<std::string, Clip> m_sounds;  // loops started here and not stopped here
};

}  // namespace lockwise
