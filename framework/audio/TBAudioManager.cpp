/*
 * Starts, tracks and frees the game's music and sounds. Both PlaySound overloads hand a new sound
 * to Start, which puts it at the head of the owning list and, if it loops, also into the name
 * registry. Stopping only takes a sound out of the registry and marks it; Update is what later
 * unlinks and deletes it, so it has to be called regularly. Music stays outside both structures
 * and is replaced in place.
 */
#include "framework/audio/TBAudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "framework/audio/TBBaseAudio.h"

namespace Tamber {

TBAudioManager::TBAudioManager(engine::GameObject* audioRoot) : m_audioRoot(audioRoot) {
  m_soundDic.reserve(16);
}

TBAudioManager::~TBAudioManager() {
  // The list owns the sounds, so freeing it is enough; the registry holds plain pointers to the
  // same objects.
  while (m_lists) {
    TBBaseAudio* s = m_lists;
    m_lists = s->Next;
    s->Destroy();
    delete s;
  }
  if (m_music) m_music->Destroy();
}

engine::GameObject* TBAudioManager::AudioRoot() const { return m_audioRoot.Get(); }

TBAudioManager* TBAudioManager::SP() { return s_instance; }

TBAudioManager* TBAudioManager::CreateSP(engine::GameObject* audioRoot) {
  DestroySP();  // the old one releases its sources first
  s_instance = new TBAudioManager(audioRoot);
  return s_instance;
}

void TBAudioManager::DestroySP() {
  delete s_instance;
  s_instance = nullptr;
}

// A name without a slash is returned whole, and "Audio/" gives an empty name. The view points into
// `file`, so callers copy it before keeping it.
std::string_view TBAudioManager::SoundName(std::string_view file) {
  const size_t slash = file.rfind('/');
  return slash == std::string_view::npos ? file : file.substr(slash + 1);
}

void TBAudioManager::SetMusicVolume(int volume) {
  if (volume == m_musicVolume) return;
  m_musicVolume = volume;
  // Whole percent becomes a factor: 50 gives 0.5.
  if (m_music) m_music->SetVolume(static_cast<float>(volume) * 0.01f);
}

void TBAudioManager::SetSoundVolume(int volume) {
  if (volume == m_soundVolume) return;
  m_soundVolume = volume;
  // Only looping sounds follow; one-shots already playing keep their volume.
  for (auto& [name, sound] : m_soundDic) sound->SetVolume(static_cast<float>(volume) * 0.01f);
}

void TBAudioManager::PlayMusic(const std::string& file) {
  if (file.empty()) return;
  // Asking for the current track again does not restart it.
  if (m_music && m_music->File() == file) return;
  if (m_music) {
    if (!TBBaseAudio::ChangeBGMusic(*m_music, file)) return;
  } else {
    m_music = TBBaseAudio::CreateBGMusic(file);
    if (!m_music) return;
  }
  m_music->SetVolume(static_cast<float>(m_musicVolume) * 0.01f);
  m_music->Play();
}

void TBAudioManager::Start(std::unique_ptr<TBBaseAudio> sound, const std::string& name, bool loop) {
  if (!sound) return;
  TBBaseAudio* s = sound.release();
  // emplace keeps an existing entry, so callers check first that the name is free; otherwise the
  // new sound would play unregistered and could not be stopped by name.
  if (loop) m_soundDic.emplace(name, s);
  s->Play();
  s->SetVolume(static_cast<float>(m_soundVolume) * 0.01f);
  s->Next = m_lists;
  s->Prev = nullptr;
  if (m_lists) m_lists->Prev = s;
  m_lists = s;
}

void TBAudioManager::PlaySound(const std::string& file, bool loop) {
  if (file.empty()) return;
  const std::string name(SoundName(file));
  if (loop) {
    // The key is only the last path part: while "Audio/UI/click" loops, a request to loop
    // "Audio/Menu/click" is ignored. Loops do start while muted, so that they are heard once the
    // volume is raised.
    if (m_soundDic.count(name)) return;  // a looping sound plays at most once
    Start(TBBaseAudio::CreateBGSound(file, true, false), name, true);
    return;
  }
  if (m_soundVolume == 0) return;  // no one-shots while sound is muted
  Start(TBBaseAudio::CreateBGSound(file, false, false), name, false);
}

void TBAudioManager::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, bool loop) {
  if (!clip) return;
  const std::string& name = clip->name();
  if (loop) {
    if (m_soundDic.count(name)) return;
    Start(TBBaseAudio::CreateBGSound(clip, std::string(), true, false), name, true);
    return;
  }
  if (m_soundVolume == 0) return;
  Start(TBBaseAudio::CreateBGSound(clip, std::string(), false, false), name, false);
}

void TBAudioManager::StopByName(const std::string& name) {
  auto it = m_soundDic.find(name);
  if (it == m_soundDic.end()) return;
  it->second->Stop();
  // The sound must not be deleted here, as the list still links to it. The mark tells Update that
  // the registry entry is already gone.
  it->second->SetIsDelete(true);
  m_soundDic.erase(it);
}

void TBAudioManager::StopSound(const std::string& file) {
  if (file.empty()) return;
  StopByName(std::string(SoundName(file)));
}

void TBAudioManager::StopSound(const std::shared_ptr<engine::AudioClip>& clip) {
  if (clip) StopByName(clip->name());
}

void TBAudioManager::StopAllSound() {
  for (auto& [name, sound] : m_soundDic) {
    sound->Stop();
    sound->SetIsDelete(true);
  }
  m_soundDic.clear();
}

void TBAudioManager::Unlink(TBBaseAudio* s) {
  if (s->Prev)
    s->Prev->Next = s->Next;
  else
    m_lists = s->Next;
  if (s->Next) s->Next->Prev = s->Prev;
}

void TBAudioManager::Update() {
  for (TBBaseAudio* s = m_lists; s;) {
    // Read before the sound may be deleted below.
    TBBaseAudio* next = s->Next;
    if (s->IsFinished()) {
      Unlink(s);
      // A looping sound whose source vanished is still registered: forget it
      // too, or the registry would point at freed memory.
      if (!s->IsDelete())
        for (auto it = m_soundDic.begin(); it != m_soundDic.end(); ++it)
          if (it->second == s) {
            // The search is by pointer and erasing invalidates the iterator, so the loop ends
            // here.
            m_soundDic.erase(it);
            break;
          }
      s->Destroy();
      delete s;
    }
    s = next;
  }
}

const TBBaseAudio* TBAudioManager::FindLooping(std::string_view name) const {
  auto it = m_soundDic.find(std::string(name));
  return it == m_soundDic.end() ? nullptr : it->second;
}

}  // namespace Tamber
