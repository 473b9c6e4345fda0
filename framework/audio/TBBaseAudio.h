#pragma once
// One sound of the audio manager: an audio source component on the
// manager's audio root, the clip it plays and the links of the manager's
// list of started sounds.

#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Tamber {

class TBBaseAudio {
 public:
  TBBaseAudio() = default;
  ~TBBaseAudio();
  TBBaseAudio(const TBBaseAudio&) = delete;
  TBBaseAudio& operator=(const TBBaseAudio&) = delete;

  // Links of the manager's list; owned and walked by TBAudioManager.
  TBBaseAudio* Next = nullptr;
  TBBaseAudio* Prev = nullptr;

  // Null when `file` names no audio clip (the failure is logged).
  static std::unique_ptr<TBBaseAudio> CreateBGMusic(const std::string& file);
  // Re-initialises `sound` with another file, looping; false (sound
  // unchanged) when the file names no clip.
  static bool ChangeBGMusic(TBBaseAudio& sound, const std::string& file);
  static std::unique_ptr<TBBaseAudio> CreateBGSound(const std::string& file, bool loop, bool playOnAwake);
  static std::unique_ptr<TBBaseAudio> CreateBGSound(std::shared_ptr<engine::AudioClip> clip,
                                                    const std::string& file, bool loop, bool playOnAwake);

  // Adds the source to the manager's audio root on first use and gives it
  // the clip and flags. False when the clip is missing or there is no root.
  bool Init(const std::string& file, bool loop, bool playOnAwake);
  bool Init(std::shared_ptr<engine::AudioClip> clip, const std::string& file, bool loop, bool playOnAwake);

  // The clip's resource path: a bare name ("bgm1") lives in "Audio/", a
  // path with a folder ("Audio/Doors/creak") is used as it is.
  static std::string ResourcePathOf(const std::string& file);

  void Play();
  void Stop();
  float Volume() const;  // 0 once the source is gone
  void SetVolume(float volume);
  bool IsDelete() const { return m_isDelete; }
  void SetIsDelete(bool mark) { m_isDelete = mark; }
  const std::string& File() const { return m_file; }
  const std::string& Name() const { return m_name; }

  engine::AudioSource* source() const;
  bool IsPlaying() const;
  // Released by the tick: a looping source marked for release, or a source
  // that no longer plays.
  bool IsFinished() const;
  // Stops the source, removes it from the audio root, clears links and references.
  void Destroy();

 private:
  engine::Ref<engine::AudioSource> m_AudioSource;
  std::shared_ptr<engine::AudioClip> m_asset;  // loaded from m_file; null when the clip was given
  std::string m_file;
  std::string m_name;
  bool m_isDelete = false;
};

}  // namespace Tamber
