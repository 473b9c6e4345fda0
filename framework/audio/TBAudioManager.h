#pragma once
// Plays one music track and any number of sound effects, each through its
// own audio source on one persistent host object (the director's driver
// object), so that audio survives scene loads. Volumes are whole percent.
//
// Looping sounds are registered by name (the last part of their path, or the
// clip's name) and start at most once; one-shots are fire-and-forget. Every
// sound started by PlaySound sits in an intrusive list, newest first, that
// the director's tick walks (Update) to release finished sounds.
//
// Sounds are resource paths; a bare name ("bgm1") is looked up in "Audio/"
// (TBBaseAudio::ResourcePathOf).

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

namespace Tamber {

class TBBaseAudio;

class TBAudioManager {
 public:
  explicit TBAudioManager(engine::GameObject* audioRoot);
  ~TBAudioManager();
  TBAudioManager(const TBAudioManager&) = delete;
  TBAudioManager& operator=(const TBAudioManager&) = delete;

  // The instance, set by the director's start-up (CreateSP); null before.
  static TBAudioManager* SP();
  // Creates the process's manager on `audioRoot` (replacing any earlier one).
  static TBAudioManager* CreateSP(engine::GameObject* audioRoot);
  static void DestroySP();

  void PlayMusic(const std::string& file);
  void PlaySound(const std::string& file, bool loop);
  void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, bool loop);
  void StopSound(const std::string& file);
  void StopSound(const std::shared_ptr<engine::AudioClip>& clip);
  void StopAllSound();

  int MusicVolume() const { return m_musicVolume; }
  void SetMusicVolume(int volume);
  int SoundVolume() const { return m_soundVolume; }
  void SetSoundVolume(int volume);
  engine::GameObject* AudioRoot() const;

  // The director's tick: releases finished sounds in one pass over the list.
  void Update();

  // "Audio/UI/click" -> "click".
  static std::string_view SoundName(std::string_view file);

  // Inspection (tests, tools).
  const TBBaseAudio* music() const { return m_music.get(); }
  const TBBaseAudio* FindLooping(std::string_view name) const;
  const TBBaseAudio* head() const { return m_lists; }
  size_t loopingCount() const { return m_soundDic.size(); }

 private:
  void Start(std::unique_ptr<TBBaseAudio> sound, const std::string& name, bool loop);
  void StopByName(const std::string& name);
  void Unlink(TBBaseAudio* sound);

  // Never destroyed at exit, when its sources may already be gone.
  static inline TBAudioManager* s_instance = nullptr;

  std::unique_ptr<TBBaseAudio> m_music;
  std::unordered_map<std::string, TBBaseAudio*> m_soundDic;  // looping sounds; the list owns them
  engine::Ref<engine::GameObject> m_audioRoot;
  int m_musicVolume = 100;
  int m_soundVolume = 100;
  TBBaseAudio* m_lists = nullptr;  // owns every sound in the list
};

}  // namespace Tamber
