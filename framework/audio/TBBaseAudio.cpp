/*
 * Wraps one engine audio source together with the clip it plays. The factory functions build an
 * object and run Init, which adds the source component to the manager's audio root on first use
 * and then hands it the clip and flags. TBAudioManager::SP() and its audio root must therefore
 * exist before the first Init. Playback calls go through source() and do nothing once the
 * component is gone. Destroy is the step that stops and removes the component.
 */
#include "framework/audio/TBBaseAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "framework/audio/TBAudioManager.h"

namespace Tamber {

TBBaseAudio::~TBBaseAudio() = default;

std::unique_ptr<TBBaseAudio> TBBaseAudio::CreateBGMusic(const std::string& file) {
  return CreateBGSound(file, true, false);
}

// The sound keeps its source component, since Init adds one only while m_AudioSource is empty;
// just the clip, names and flags are replaced.
bool TBBaseAudio::ChangeBGMusic(TBBaseAudio& sound, const std::string& file) {
  return sound.Init(file, true, false);
}

std::unique_ptr<TBBaseAudio> TBBaseAudio::CreateBGSound(const std::string& file, bool loop,
                                                        bool playOnAwake) {
  auto sound = std::make_unique<TBBaseAudio>();
  if (!sound->Init(file, loop, playOnAwake)) return nullptr;
  return sound;
}

std::unique_ptr<TBBaseAudio> TBBaseAudio::CreateBGSound(std::shared_ptr<engine::AudioClip> clip,
                                                        const std::string& file, bool loop,
                                                        bool playOnAwake) {
  auto sound = std::make_unique<TBBaseAudio>();
  if (!sound->Init(std::move(clip), file, loop, playOnAwake)) return nullptr;
  return sound;
}

std::string TBBaseAudio::ResourcePathOf(const std::string& file) {
  return file.find('/') == std::string::npos ? "Audio/" + file : file;
}

bool TBBaseAudio::Init(const std::string& file, bool loop, bool playOnAwake) {
  // The clip is loaded first so that a bad file leaves no source behind.
  engine::Result<std::shared_ptr<engine::AudioClip>> clip =
      engine::Resources::TryLoad<engine::AudioClip>(ResourcePathOf(file));
  if (!clip) {
    engine::log::Error("TBAudioManager: no sound \"" + file + "\": " + clip.message());
    return false;
  }
  if (!Init(*clip, file, loop, playOnAwake)) return false;
  // Stored after the overload has run, because that overload clears m_asset.
  m_asset = *clip;
  return true;
}

bool TBBaseAudio::Init(std::shared_ptr<engine::AudioClip> clip, const std::string& file, bool loop,
                       bool playOnAwake) {
  if (!clip) return false;
  // Only the first Init needs the manager; a later one reuses the component already held.
  if (!m_AudioSource) {
    TBAudioManager* manager = TBAudioManager::SP();
    engine::GameObject* root = manager ? manager->AudioRoot() : nullptr;
    if (!root) {
      engine::log::Error("TBAudioManager: no audio root for \"" + clip->name() + "\"");
      return false;
    }
    m_AudioSource = root->AddComponent<engine::AudioSource>();
  }
  engine::AudioSource* src = m_AudioSource.Get();
  m_file = file;
  src->SetLoop(loop);
  src->SetPlayOnAwake(playOnAwake);
  m_asset.reset();
  // The name has to be read before the clip is moved into the source below.
  m_name = clip->name();
  src->SetClip(std::move(clip));
  return true;
}

engine::AudioSource* TBBaseAudio::source() const { return m_AudioSource.Get(); }

void TBBaseAudio::Play() {
  if (engine::AudioSource* s = source()) s->Play();
}

void TBBaseAudio::Stop() {
  if (engine::AudioSource* s = source()) s->Stop();
}

float TBBaseAudio::Volume() const {
  engine::AudioSource* s = source();
  return s ? s->volume() : 0;
}

void TBBaseAudio::SetVolume(float volume) {
  if (engine::AudioSource* s = source()) s->SetVolume(volume);
}

bool TBBaseAudio::IsPlaying() const {
  engine::AudioSource* s = source();
  return s && s->isPlaying();
}

bool TBBaseAudio::IsFinished() const {
  engine::AudioSource* s = source();
  if (!s) return true;
  // A looping source never ends by itself, so the release mark counts as its end even while it
  // plays. A marked sound that does not loop still plays out first. A sound that was never started
  // also counts as finished.
  return (s->loop() && m_isDelete) || !s->isPlaying();
}

// The links are cleared without touching the neighbours, so a list walk must read Next and join
// the neighbours before this call. A second call finds no source and changes nothing.
void TBBaseAudio::Destroy() {
  if (engine::AudioSource* s = source()) {
    s->Stop();
    engine::World::Get().Destroy(s);
  }
  m_AudioSource.Reset();
  m_asset.reset();
  Next = nullptr;
  Prev = nullptr;
}

}  // namespace Tamber
