// Drawing a whole 640 x 1136 frame of a shipped room headless.
//
//   BM_DrawnFrame     engine frames with drawing switched on: frame_ms
//   BM_SoftVsSdl      the triangles of one recorded frame replayed on the
//                     headless rasteriser and on SDL's software renderer
//                     (SDL_CreateSoftwareRenderer + SDL_RenderGeometry) in
//                     the same run: soft_ms, sdl_ms, ratio = soft / sdl

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "GameBoot.h"
#include "engine/render/backend/RenderDevice.h"

namespace {

using Command = engine::RenderDevice::DrawCommand;

const char* SceneOf(const benchmark::State& state) { return state.range(0) == 0 ? "FsmRoom" : "AnimDemo"; }

void BM_DrawnFrame(benchmark::State& state) {
  engine::Engine* e = benchsupport::LoadScene(state, SceneOf(state));
  if (!e) return;
  e->SetHeadlessDrawing(true);
  long long frames = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    benchmark::DoNotOptimize(e->Frame().ok());
    ++frames;
  }
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  e->SetHeadlessDrawing(false);
  state.SetLabel(SceneOf(state));
  state.counters["frame_ms"] = spent.count() / double(frames ? frames : 1);
}
BENCHMARK(BM_DrawnFrame)->Arg(0)->Arg(1)->ArgName("scene")->Unit(benchmark::kMillisecond);

// Replays `commands` on `device`; false if one of them failed.
bool Replay(engine::RenderDevice& device, const std::vector<Command>& commands) {
  bool ok = true;
  for (const Command& c : commands) {
    switch (c.kind) {
      case Command::Kind::Clear:
        device.Clear(c.color);
        break;
      case Command::Kind::Clip:
        device.SetClip(c.clip);
        break;
      case Command::Kind::Triangles:
        ok = device.DrawTriangles(c.texture, c.vertices, c.indices, c.blend) && ok;
        break;
      case Command::Kind::Falloff:
        ok = device.DrawFalloff(c.centre, c.radius, c.smoothness, c.color) && ok;
        break;
      case Command::Kind::Target:
        return false;  // render targets are not replayed
    }
  }
  return ok;
}

double Milliseconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

void BM_SoftVsSdl(benchmark::State& state) {
  engine::Engine* e = benchsupport::LoadScene(state, SceneOf(state));
  if (!e) return;
  std::vector<Command> commands;
  e->SetHeadlessDrawing(true);
  e->device().Record(&commands);
  const bool framed = e->Frame().ok();
  e->device().Record(nullptr);
  e->SetHeadlessDrawing(false);
  const int w = e->device().width(), h = e->device().height();
  auto soft = engine::RenderDevice::CreateHeadless(w, h);
  auto sdl = engine::RenderDevice::CreateSdlSoftware(w, h);
  // The first replay uploads SDL's textures.
  if (!framed || !soft || !sdl || !Replay(*soft, commands) || !Replay(*sdl, commands)) {
    state.SkipWithError("cannot record or replay the frame");
    return;
  }
  SDL_RenderFlush(sdl->native());

  double softMs = 0, sdlMs = 0;
  long long triangles = 0;
  for (const Command& c : commands)
    triangles += (c.indices.empty() ? c.vertices.size() : c.indices.size()) / 3;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    Replay(*soft, commands);
    softMs += Milliseconds(t0);
    t0 = std::chrono::steady_clock::now();
    Replay(*sdl, commands);
    SDL_RenderFlush(sdl->native());  // SDL draws its queued commands here
    sdlMs += Milliseconds(t0);
  }
  const double n = double(state.iterations());
  state.SetLabel(SceneOf(state));
  state.counters["soft_ms"] = softMs / n;
  state.counters["sdl_ms"] = sdlMs / n;
  state.counters["ratio"] = sdlMs > 0 ? softMs / sdlMs : 0;
  state.counters["triangles"] = double(triangles);
}
BENCHMARK(BM_SoftVsSdl)->Arg(0)->Arg(1)->ArgName("scene")->Unit(benchmark::kMillisecond);

}  // namespace
