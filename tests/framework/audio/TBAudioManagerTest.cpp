/*
 * Checks the audio manager's rules for one-shots, named loops and the single music track, without
 * real sound or real time. The tests set a clock by hand, the silent backend reads it to decide
 * what is still playing, and Tick lets the manager release what has ended. Results are read in two
 * ways: by counting live sources on the audio root and by walking the manager's linked list of
 * sounds. Loops are also registered by name, while one-shots are in the list alone and music is in
 * neither. Moving the clock changes nothing in the list until the next Tick.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "framework/audio/TBAudioManager.h"
#include "framework/audio/TBAudioSource.h"
#include "framework/audio/TBAudioTypes.h"
#include "framework/audio/TBBaseAudio.h"
#include "framework/director/TBDirectorHooks.h"
#include "support/EngineTest.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;
using Tamber::TBAudioManager;
using Tamber::TBBaseAudio;

// Sound lengths as made by tools/make_sounds.sh: click 0.08 s, chime 0.9 s,
// hum 2 s, bgm2 3.2 s. The silent backend keeps time on `now`.
class TBAudioManagerTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The backend must be in place before the manager starts a sound. It reads the clock through
    // this fixture, so TearDown shuts it down while the fixture is still alive.
    engine::AudioEngine::SetBackend(std::make_unique<engine::SilentAudioBackend>([this] { return now; }));
    root = GameObject::Create("TBDirectorGo");
    engine::World::Get().DontDestroyOnLoad(root);
    audio = TBAudioManager::CreateSP(root);
  }
  void TearDown() override {
    // Also runs after a test that has already dropped the manager through the hooks, so it must
    // cope with there being none.
    TBAudioManager::DestroySP();
    EngineTest::TearDown();
    engine::AudioEngine::Shutdown();
  }
  // The director's tick, then the end-of-frame destroy pass.
  void Tick() {
    audio->Update();
    engine::World::Get().FlushDestroyed();
  }
  size_t Sources() const {
    size_t n = 0;
    // A source that has been asked to go can stay on the root until the destroy pass, so it is not
    // counted as live.
    for (AudioSource* s : root->GetComponents<AudioSource>()) n += s->IsDestroyRequested() ? 0 : 1;
    return n;
  }
  // Names from head to tail, which is newest first because new sounds are put in at the head.
  std::vector<std::string> List() const {
    std::vector<std::string> names;
    for (const TBBaseAudio* s = audio->head(); s; s = s->Next) names.push_back(s->Name());
    return names;
  }
  // Seconds on the backend's clock; it moves only when a test assigns it.
  double now = 0;
  GameObject* root = nullptr;
  TBAudioManager* audio = nullptr;
};

TEST_F(TBAudioManagerTest, StartsWithFullVolumesAndNoSounds) {
  EXPECT_EQ(TBAudioManager::SP(), audio);
  EXPECT_EQ(audio->AudioRoot(), root);
  EXPECT_EQ(audio->MusicVolume(), 100);
  EXPECT_EQ(audio->SoundVolume(), 100);
  EXPECT_EQ(audio->music(), nullptr);
  EXPECT_EQ(audio->head(), nullptr);
}

TEST_F(TBAudioManagerTest, OneShotIsSkippedAtVolumeZeroAndReleasedInTheFirstTickAfterItEnds) {
  // At volume 0 a one-shot is not started silently; no source or list entry is made at all.
  audio->SetSoundVolume(0);
  audio->PlaySound("Audio/AnimDemo/chime", false);
  EXPECT_EQ(Sources(), 0u);
  EXPECT_EQ(audio->head(), nullptr);

  audio->SetSoundVolume(60);
  audio->PlaySound("Audio/AnimDemo/chime", false);
  ASSERT_NE(audio->head(), nullptr);
  // Volumes are set from 0 to 100 and reach the source as a fraction: 60 becomes 0.6.
  EXPECT_FLOAT_EQ(audio->head()->Volume(), 0.6f);
  EXPECT_TRUE(audio->head()->IsPlaying());
  EXPECT_EQ(audio->loopingCount(), 0u) << "one-shots are not registered";
  // The chime lasts 0.9 s, so 0.85 falls just before its end and 0.95 just after.
  now = 0.85;
  Tick();
  EXPECT_EQ(Sources(), 1u) << "still playing";
  now = 0.95;
  Tick();
  EXPECT_EQ(Sources(), 0u);
  EXPECT_EQ(audio->head(), nullptr);
}

TEST_F(TBAudioManagerTest, LoopingSoundsStartOnceByNameAndStopByAnyPathWithThatName) {
  audio->PlaySound("Audio/AnimDemo/hum", true);
  audio->PlaySound("Audio/AnimDemo/hum", true);
  EXPECT_EQ(Sources(), 1u);
  // The key is the last part of the path, so hum is found whatever folder it was asked for with.
  ASSERT_NE(audio->FindLooping("hum"), nullptr);
  audio->PlaySound("Other/Folder/hum", true);  // same name: still the one loop
  EXPECT_EQ(Sources(), 1u);

  // 50 s is 25 times the length of the 2 s hum, so a one-shot would be long gone.
  now = 50;
  Tick();
  EXPECT_EQ(Sources(), 1u) << "a loop is never finished on its own";
  audio->StopSound("Somewhere/Else/hum");
  // The name is given up at once, but the sound stays in the list, silent and marked for deletion,
  // until the next Tick removes it and its source.
  EXPECT_EQ(audio->FindLooping("hum"), nullptr);
  EXPECT_FALSE(audio->head()->IsPlaying());
  EXPECT_TRUE(audio->head()->IsDelete());
  Tick();
  EXPECT_EQ(Sources(), 0u);
  audio->PlaySound("Audio/AnimDemo/hum", true);
  EXPECT_EQ(Sources(), 1u) << "after the stop the name is free again";
}

TEST_F(TBAudioManagerTest, OneShotsCannotBeStoppedByName) {
  audio->PlaySound("Audio/AnimDemo/chime", false);
  // Stopping looks among the registered loops, where a one-shot is not found, so this call changes
  // nothing.
  audio->StopSound("Audio/AnimDemo/chime");
  EXPECT_TRUE(audio->head()->IsPlaying());
}

TEST_F(TBAudioManagerTest, SoundVolumeChangesLoopsAtOnceButNotPlayingOneShots) {
  audio->PlaySound("Audio/AnimDemo/hum", true);
  audio->PlaySound("Audio/AnimDemo/chime", false);
  audio->SetSoundVolume(30);
  EXPECT_FLOAT_EQ(audio->FindLooping("hum")->Volume(), 0.3f);
  // The chime was started after the hum and is therefore the head; the click started below takes
  // its place.
  EXPECT_FLOAT_EQ(audio->head()->Volume(), 1.0f) << "the one-shot keeps its volume";
  audio->PlaySound("Audio/click", false);
  EXPECT_FLOAT_EQ(audio->head()->Volume(), 0.3f) << "new one-shots take the new volume";
}

TEST_F(TBAudioManagerTest, MusicIsReusedNotRestartedAndSwitchesOnTheSameSource) {
  audio->PlayMusic("bgm1");  // a bare name is a sound in Audio/
  const TBBaseAudio* music = audio->music();
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->File(), "bgm1");
  EXPECT_EQ(music->Name(), "bgm1");
  AudioSource* source = music->source();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->loop());
  EXPECT_TRUE(music->IsPlaying());
  // Playing again would give the source a different voice, so an unchanged voice shows that the
  // music simply went on.
  const engine::Voice voice = source->voice();

  // Sets a level the manager did not choose; if the repeated request applied the music volume
  // again, this would jump back to 1.
  source->SetVolume(0.2f);
  audio->PlayMusic("bgm1");
  EXPECT_EQ(source->voice(), voice) << "not restarted";
  EXPECT_FLOAT_EQ(source->volume(), 0.2f) << "not re-levelled";

  audio->SetMusicVolume(40);
  EXPECT_FLOAT_EQ(source->volume(), 0.4f);
  audio->PlayMusic("Audio/bgm2");
  EXPECT_EQ(audio->music(), music) << "the same music object";
  EXPECT_EQ(music->source(), source) << "on the same source";
  EXPECT_EQ(source->clip()->name(), "bgm2");
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_NE(source->voice(), voice);
  EXPECT_FLOAT_EQ(source->volume(), 0.4f);
  EXPECT_EQ(Sources(), 1u);
  EXPECT_EQ(audio->head(), nullptr) << "music is never in the list";
  // Far beyond the length of the track: music loops, and the tick must not release it.
  now = 1000;
  Tick();
  EXPECT_TRUE(music->IsPlaying());
}

TEST_F(TBAudioManagerTest, StopAllSoundStopsLoopsOnlyAndTheTickReleasesThem) {
  audio->PlayMusic("bgm1");
  audio->PlaySound("Audio/AnimDemo/hum", true);
  audio->PlaySound("Audio/bgm2", true);
  audio->PlaySound("Audio/AnimDemo/chime", false);
  // One source each for the music, the two loops and the one-shot.
  EXPECT_EQ(Sources(), 4u);
  audio->StopAllSound();
  EXPECT_EQ(audio->loopingCount(), 0u);
  EXPECT_TRUE(audio->music()->IsPlaying());
  // The registry empties at once, but the stopped loops keep their places in the list until the
  // tick, so the head is still the chime.
  EXPECT_TRUE(audio->head()->IsPlaying()) << "the one-shot (newest) plays on";
  Tick();
  EXPECT_EQ(Sources(), 2u) << "music and one-shot remain";
  EXPECT_EQ(List(), (std::vector<std::string>{"chime"}));
}

TEST_F(TBAudioManagerTest, TickReleasesFinishedSoundsAnywhereInTheList) {
  audio->PlaySound("Audio/AnimDemo/chime", false);  // 0.9 s, tail
  audio->PlaySound("Audio/click", false);           // 0.08 s, middle
  audio->PlaySound("Audio/bgm2", false);            // 3.2 s, head
  EXPECT_EQ(List(), (std::vector<std::string>{"bgm2", "click", "chime"}));
  // Only the 0.08 s click is over. It sits between two others, so both of its neighbours must be
  // linked to each other.
  now = 0.5;
  Tick();
  EXPECT_EQ(List(), (std::vector<std::string>{"bgm2", "chime"}));
  EXPECT_EQ(audio->head()->Next->Prev, audio->head()) << "links mended";
  // Now the 0.9 s chime at the tail is over, and the head must end up with no successor.
  now = 1;
  Tick();
  EXPECT_EQ(List(), (std::vector<std::string>{"bgm2"}));
  EXPECT_EQ(audio->head()->Next, nullptr);
  // Past 3.2 s the last sound goes too, which covers removing the head and emptying the list.
  now = 4;
  Tick();
  EXPECT_TRUE(List().empty());
  EXPECT_EQ(Sources(), 0u);
}

TEST_F(TBAudioManagerTest, EmptyAndMissingFilesStartNothing) {
  audio->PlaySound("", false);
  audio->PlaySound("", true);
  audio->PlayMusic("");
  // Tried as a loop as well, because a name registered without a sound would block later attempts
  // to start it.
  audio->PlaySound("Audio/NoSuchSound", true);
  audio->PlaySound("Audio/NoSuchSound", false);
  EXPECT_EQ(Sources(), 0u);
  EXPECT_EQ(audio->loopingCount(), 0u) << "a loop that could not start is not registered";
  audio->PlayMusic("Audio/NoSuchMusic");
  EXPECT_EQ(audio->music(), nullptr);
  audio->PlayMusic("bgm1");
  // A failed switch must leave the running track alone, so the new clip has to be found before the
  // old one is given up.
  audio->PlayMusic("Audio/NoSuchMusic");
  EXPECT_EQ(audio->music()->File(), "bgm1") << "the music plays on";
  EXPECT_TRUE(audio->music()->IsPlaying());
}

TEST_F(TBAudioManagerTest, ClipsAreNamedByTheClipAndANullClipDoesNothing) {
  auto hum = engine::Resources::Load<AudioClip>("Audio/AnimDemo/hum");
  ASSERT_TRUE(hum);
  audio->PlaySound(hum, true);
  audio->PlaySound("Audio/AnimDemo/hum", true);  // the same name
  EXPECT_EQ(Sources(), 1u);
  // A sound started from a clip has no path, yet it shares its name with the path version, so the
  // second request found it already looping.
  EXPECT_EQ(audio->FindLooping("hum")->File(), "");
  audio->PlaySound(std::shared_ptr<AudioClip>(), true);
  // A null clip must not stop anything; the hum is ended by the next call.
  audio->StopSound(std::shared_ptr<AudioClip>());
  audio->StopSound(hum);
  EXPECT_EQ(audio->loopingCount(), 0u);
}

TEST_F(TBAudioManagerTest, TBAudioSourceGoesThroughTheManager) {
  GameObject* button = GameObject::Create("Button");
  auto* loop = button->AddComponent<Tamber::TBAudioSource>();
  loop->m_AudioClip = engine::Resources::Load<AudioClip>("Audio/AnimDemo/hum");
  loop->m_Loop = true;
  auto* shot = button->AddComponent<Tamber::TBAudioSource>();
  shot->m_AudioClip = engine::Resources::Load<AudioClip>("Audio/AnimDemo/chime");
  loop->Play();
  shot->Play();
  EXPECT_EQ(Sources(), 2u) << "sources live on the audio root";
  EXPECT_TRUE(button->GetComponents<AudioSource>().empty());
  // Has no effect, since the chime is a one-shot. The clock is still at 0, so the tick below
  // releases the stopped loop alone.
  shot->Stop();
  loop->Stop();
  Tick();
  EXPECT_EQ(List(), (std::vector<std::string>{"chime"}));
}

TEST_F(TBAudioManagerTest, ALoopWhoseSourceVanishedIsForgottenByTheTick) {
  audio->PlaySound("Audio/AnimDemo/hum", true);
  // Takes the source away behind the manager's back. The tick has to drop both the list entry and
  // the registered name, or the hum could not be started again.
  engine::World::Get().DestroyImmediate(audio->FindLooping("hum")->source());
  Tick();
  EXPECT_EQ(audio->FindLooping("hum"), nullptr);
  EXPECT_EQ(audio->head(), nullptr);
  audio->PlaySound("Audio/AnimDemo/hum", true);
  EXPECT_EQ(Sources(), 1u);
  EXPECT_TRUE(audio->FindLooping("hum")->IsPlaying());
}

TEST_F(TBAudioManagerTest, DirectorHooksCreateTickAndDropTheManager) {
  Tamber::RegisterAudioTypes();
  auto& hooks = Tamber::TBDirectorHooks::Get();
  ASSERT_TRUE(hooks.createAudioManager && hooks.updateAudio && hooks.destroyAudioManager);
  GameObject* driver = GameObject::Create("Driver");
  // A manager from SetUp already exists; after this call SP() gives one whose root is the driver,
  // so the old pointer is not used again.
  hooks.createAudioManager(*driver);
  TBAudioManager* created = TBAudioManager::SP();
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->AudioRoot(), driver);
  created->PlaySound("Audio/click", false);
  // The 0.08 s click is over, so a working update hook must release it.
  now = 1;
  hooks.updateAudio();
  EXPECT_EQ(created->head(), nullptr);
  hooks.destroyAudioManager();
  EXPECT_EQ(TBAudioManager::SP(), nullptr);
  // The manager is gone, so the fixture's pointer is cleared.
  audio = nullptr;
}

}  // namespace
