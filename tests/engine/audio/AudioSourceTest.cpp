/*
 * Checks how long sounds count as playing and that an old voice handle can't touch a newer sound.
 * The first tests call SilentAudioBackend directly with a clock they set by hand. The AudioSource
 * tests go through the shared AudioEngine backend and let headless frames move time, so that
 * backend is replaced in SetUp and shut down afterwards. The last ones cover the choice of backend
 * and the SDL_mixer backend, and skip themselves where the audio driver doesn't suit.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"
#include "support/HeadlessEngine.h"

namespace {

using engine::AudioClip;
using engine::AudioEngine;
using engine::AudioSource;
using engine::GameObject;
using engine::SilentAudioBackend;

class SilentBackendTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    click = engine::Resources::Load<AudioClip>("Audio/click");
    hum = engine::Resources::Load<AudioClip>("Audio/AnimDemo/hum");
    // A fatal failure in SetUp keeps the test body from running, so the tests can use both clips
    // without checking.
    ASSERT_TRUE(click && hum);
  }
  double now = 0;
  // The clock reads now at each call, so a test moves time just by assigning to it.
  SilentAudioBackend backend{[this] { return now; }};
  std::shared_ptr<AudioClip> click, hum;
};

TEST_F(SilentBackendTest, OneShotPlaysForTheClipLengthAndLoopsUntilStopped) {
  engine::Voice shot = backend.Play(*click, false, 1);
  engine::Voice loop = backend.Play(*hum, true, 0.5f);
  now = click->length() - 0.001;
  EXPECT_TRUE(backend.IsPlaying(shot));
  now = click->length() + 0.001;
  EXPECT_FALSE(backend.IsPlaying(shot));
  // Far past the two seconds of hum: a looping voice has no end time and goes on until Stop.
  now = 100;
  EXPECT_TRUE(backend.IsPlaying(loop));
  EXPECT_EQ(backend.playingCount(), 1);
  backend.Stop(loop);
  EXPECT_FALSE(backend.IsPlaying(loop));
  EXPECT_EQ(backend.playingCount(), 0);
}

TEST_F(SilentBackendTest, AFinishedVoiceStaysStaleWhenItsSlotIsReused) {
  engine::Voice first = backend.Play(*click, false, 1);
  // Well past the click's 0.08 s, so its slot is free again. The new voice gets the same index,
  // and only the rest of the handle tells the two apart.
  now = 1;
  engine::Voice second = backend.Play(*click, false, 0.3f);
  EXPECT_EQ(first.index, second.index) << "the ended slot is reused";
  EXPECT_FALSE(backend.IsPlaying(first));
  EXPECT_TRUE(backend.IsPlaying(second));
  backend.Stop(first);  // stale: must not stop the new sound
  backend.SetVolume(first, 0.9f);
  EXPECT_TRUE(backend.IsPlaying(second));
  EXPECT_FLOAT_EQ(backend.VolumeOf(second), 0.3f);
}

class AudioSourceTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Installed before the engine and the speaker exist, so that no sound can reach another
    // backend.
    AudioEngine::SetBackend(std::make_unique<SilentAudioBackend>());  // the engine's real-time clock
    engine_ = testsupport::MakeHeadlessEngine();
    go = GameObject::Create("Speaker");
    click = engine::Resources::Load<AudioClip>("Audio/AnimDemo/chime");
    ASSERT_TRUE(click);
  }
  void TearDown() override {
    EngineTest::TearDown();
    // Comes last, so the backend is still there while the base fixture tears down.
    AudioEngine::Shutdown();
  }
  std::unique_ptr<engine::Engine> engine_;
  GameObject* go = nullptr;
  std::shared_ptr<AudioClip> click;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOfFramesEvenAtTimeScaleZero) {
  auto* src = go->AddComponent<AudioSource>();
  src->SetPlayOnAwake(false);
  src->SetClip(click);
  src->Play();
  EXPECT_TRUE(src->isPlaying());
  engine::Time::SetTimeScale(0);
  // Two frames short of the end the sound must still play; three more make one frame past it. The
  // margin absorbs rounding in the length and in the frame times.
  const int frames = static_cast<int>(click->length() * 60);  // 0.9 s = 54 frames
  testsupport::RunFrames(*engine_, frames - 2);
  EXPECT_TRUE(src->isPlaying()) << "sound runs on the real clock";
  testsupport::RunFrames(*engine_, 3);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabledAndDisablingOrDestroyingStops) {
  GameObject* holder = GameObject::Create("Holder");
  // Inactive before the source is added, so nothing can start until the holder is switched on. The
  // loop set below means that only disabling or destroying can end the sound.
  holder->SetActive(false);
  auto* src = holder->AddComponent<AudioSource>();
  src->SetClip(click);
  src->SetLoop(true);
  EXPECT_FALSE(src->isPlaying()) << "an inactive source does not play";
  src->Play();
  EXPECT_FALSE(src->isPlaying());
  holder->SetActive(true);
  EXPECT_TRUE(src->isPlaying());
  holder->SetActive(false);
  EXPECT_FALSE(src->isPlaying());
  holder->SetActive(true);
  EXPECT_EQ(AudioEngine::backend().playingCount(), 1);
  engine::World::Get().DestroyImmediate(holder);
  EXPECT_EQ(AudioEngine::backend().playingCount(), 0);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndReachesThePlayingVoice) {
  auto* src = go->AddComponent<AudioSource>();
  src->SetPlayOnAwake(false);
  src->SetClip(click);
  src->SetVolume(3);
  EXPECT_FLOAT_EQ(src->volume(), 1);
  src->Play();
  src->SetVolume(0.25f);
  // The cast holds because SetUp installed a SilentAudioBackend; VolumeOf is called on that type.
  auto& silent = static_cast<SilentAudioBackend&>(AudioEngine::backend());
  EXPECT_FLOAT_EQ(silent.VolumeOf(src->voice()), 0.25f);
  src->SetVolume(-1);
  EXPECT_FLOAT_EQ(src->volume(), 0);
}

TEST_F(AudioSourceTest, ReplacingTheBackendLeavesNoStaleVoice) {
  auto* src = go->AddComponent<AudioSource>();
  src->SetClip(click);
  src->SetLoop(true);
  src->Play();
  ASSERT_TRUE(src->isPlaying());
  // The source still holds a voice from the old backend, and the first voice of the new one has
  // the same numbers. Comparing index and serial is therefore not enough to tell that the old
  // handle is dead.
  AudioEngine::SetBackend(std::make_unique<SilentAudioBackend>());
  EXPECT_FALSE(src->isPlaying());
  auto& fresh = AudioEngine::backend();
  fresh.Play(*click, true, 1);  // takes slot 0, serial 1, as the old voice had
  src->Stop();
  EXPECT_EQ(fresh.playingCount(), 1) << "the old voice's handle must not stop the new sound";
}

TEST(AudioEngineChoice, DummyDriverGivesTheSilentBackend) {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  if (!driver || std::strcmp(driver, "dummy") != 0)
    GTEST_SKIP() << "run with SDL_AUDIODRIVER=dummy (ctest sets it)";
  // Drops any backend left by an earlier test, so that the next call to backend() has to choose
  // one afresh.
  AudioEngine::Shutdown();
  EXPECT_STREQ(AudioEngine::backend().name(), "silent");
  AudioEngine::Shutdown();
}

class MixerBackendTest : public testsupport::EngineTest {};

// SDL_mixer itself, on SDL's dummy driver (no sound card needed).
TEST_F(MixerBackendTest, ChannelsGrowAndVoicesTrackTheirChannel) {
  std::string error;
  auto mixer = engine::MixerAudioBackend::Open(&error);
  if (!mixer) GTEST_SKIP() << "no SDL audio driver here: " << error;
  auto hum = engine::Resources::Load<AudioClip>("Audio/AnimDemo/hum");
  ASSERT_TRUE(hum);
  std::vector<engine::Voice> voices;
  // They loop, so none can end by itself before the count is checked.
  for (int i = 0; i < 20; ++i) voices.push_back(mixer->Play(*hum, true, 0.5f));  // past the first 16 channels
  for (const auto& v : voices) EXPECT_TRUE(mixer->IsPlaying(v));
  EXPECT_EQ(mixer->playingCount(), 20);
  EXPECT_EQ(mixer->cachedChunks(), 1u) << "one decoded chunk per clip";
  mixer->Stop(voices[3]);
  EXPECT_FALSE(mixer->IsPlaying(voices[3]));
  // Takes the channel freed by the Stop above, so the old and new handles share an index and only
  // the new one may control the sound.
  engine::Voice again = mixer->Play(*hum, false, 1);
  EXPECT_EQ(again.index, voices[3].index) << "the stopped channel is reused";
  EXPECT_FALSE(mixer->IsPlaying(voices[3])) << "the old handle is stale";
  mixer->Stop(voices[3]);
  EXPECT_TRUE(mixer->IsPlaying(again));
}

}  // namespace
