// Starting and releasing one-shot sounds through the audio manager.

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchSupport.h"
#include "engine/EngineTypes.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "framework/audio/TBAudioManager.h"

namespace {

double g_now = 0;

void Setup() { benchsupport::SetUpEngine(); }

// One iteration: 100 one-shots of a 0.08 s click are started, the clock
// passes their end, and one tick releases all of them (and the frame's
// destroy pass removes their sources). allocs/tick counts the heap
// allocations of the release pass alone.
void RunOneShots(benchmark::State& state) {
  engine::World::Get().Reset();
  engine::GameObject* root = engine::GameObject::Create("TBDirectorGo");
  engine::World::Get().DontDestroyOnLoad(root);
  Tamber::TBAudioManager* audio = Tamber::TBAudioManager::CreateSP(root);
  audio->PlaySound("Audio/click", false);  // loads and caches the clip
  g_now += 1;
  audio->Update();
  engine::World::Get().FlushDestroyed();
  long long released = 0, releaseAllocs = 0;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) audio->PlaySound("Audio/click", false);
    g_now += 1;
    const long long before = benchsupport::g_allocations.load();
    audio->Update();
    releaseAllocs += benchsupport::g_allocations.load() - before;
    engine::World::Get().FlushDestroyed();
    released += 100;
  }
  state.counters["sounds/s"] = benchmark::Counter(static_cast<double>(released), benchmark::Counter::kIsRate);
  state.counters["allocs/tick"] =
      benchmark::Counter(static_cast<double>(releaseAllocs) / static_cast<double>(state.iterations()));
  if (audio->head()) state.SkipWithError("sounds were left in the list");
  Tamber::TBAudioManager::DestroySP();
  engine::World::Get().Reset();
}

void BM_OneShotsSilent(benchmark::State& state) {
  Setup();
  engine::AudioEngine::SetBackend(std::make_unique<engine::SilentAudioBackend>([] { return g_now; }));
  RunOneShots(state);
  engine::AudioEngine::Shutdown();
}
BENCHMARK(BM_OneShotsSilent)->Unit(benchmark::kMicrosecond);

}  // namespace
