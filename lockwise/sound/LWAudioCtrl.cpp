/*
 * Plays sounds for one object and tracks the loops among them. Ids become clips through LoadSFX, a
 * null clip ends the call, and each play path, immediate or delayed, ends in playSound, the only
 * place that adds to m_sounds. The stop methods and OnDisable take loops out again, and they
 * forget a loop even when the audio manager is gone.
 */
#include "lockwise/sound/LWAudioCtrl.h"

#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"
#include "engine/routine/RoutineSet.h"
#include "framework/audio/TBAudioManager.h"
#include "lockwise/records/LWConfig.h"

namespace lockwise {

LWAudioCtrl::Clip LWAudioCtrl::LoadSFX(const std::string& audioID) {
  if (audioID.empty()) return nullptr;
  // Missing sounds are a content choice here, not an error worth a log line.
  auto clip = engine::Resources::TryLoad<engine::AudioClip>(LWConfig::AudioRootPath() + audioID);
  return clip.ok() ? *clip : nullptr;
}

void LWAudioCtrl::Awake() { m_sounds.clear(); }

void LWAudioCtrl::OnDisable() {
  Tamber::TBAudioManager* audio = Tamber::TBAudioManager::SP();
  if (audio)
    for (const auto& [name, clip] : m_sounds) audio->StopSound(clip);
  m_sounds.clear();
}

void LWAudioCtrl::PlaySFXFSMAction(const std::string& audioID, float delayTime, bool loop) {
  PlaySoundFSMAction(LoadSFX(audioID), delayTime, loop);
}

void LWAudioCtrl::PlaySoundFSMAction(const Clip& audioClip, float delayTime, bool loop) {
  if (!audioClip) return;
  if (delayTime <= kImmediate) {
    playSound(audioClip, loop);
    return;
  }
  // The wait runs as a routine started for this component, so the call returns before anything is
  // heard.
  engine::RoutineSet::Of(*this).Start(delayPlaySound(audioClip, loop, delayTime), "delayPlaySound");
}

void LWAudioCtrl::PlaySFX(const std::string& audioID) {
  if (Clip clip = LoadSFX(audioID)) playSound(clip, false);
}

void LWAudioCtrl::PlayLoopSFX(const std::string& audioID) {
  if (Clip clip = LoadSFX(audioID)) playSound(clip, true);
}

void LWAudioCtrl::PlaySound(const Clip& audioClip) {
  if (audioClip) playSound(audioClip, false);
}

void LWAudioCtrl::PlayLoopSound(const Clip& audioClip) {
  if (audioClip) playSound(audioClip, true);
}

void LWAudioCtrl::StopLoopSFX(const std::string& audioID) {
  auto it = m_sounds.find(audioID);
  if (it == m_sounds.end()) return;
  if (Tamber::TBAudioManager* audio = Tamber::TBAudioManager::SP()) audio->StopSound(it->second);
  m_sounds.erase(it);
}

void LWAudioCtrl::StopLoopSound(const Clip& audioClip) {
  if (!audioClip) return;
  auto it = m_sounds.find(audioClip->name());
  // Two clips can share a name; the loop is stopped only if it is this very clip, not a namesake.
  if (it == m_sounds.end() || it->second != audioClip) return;
  if (Tamber::TBAudioManager* audio = Tamber::TBAudioManager::SP()) audio->StopSound(audioClip);
  m_sounds.erase(it);
}

void LWAudioCtrl::playSound(const Clip& clip, bool loop) {
  // Only loops are held back: a one-shot still plays while a loop of the same name is running.
  if (loop && m_sounds.contains(clip->name())) return;
  Tamber::TBAudioManager* audio = Tamber::TBAudioManager::SP();
  // Returning before the entry is made leaves the loop unrecorded, so a later call can still start
  // it.
  if (!audio) return;
  audio->PlaySound(clip, loop);
  if (loop) m_sounds.emplace(clip->name(), clip);
}

// The clip is taken by value because the coroutine outlives the caller's reference; its own copy
// keeps the clip alive through the wait.
engine::Routine LWAudioCtrl::delayPlaySound(Clip clip, bool loop, float time) {
  co_await engine::WaitForSeconds{time};
  // The duplicate check runs after the wait, so two delayed requests for one loop start it once.
  playSound(clip, loop);
}

}  // namespace lockwise
