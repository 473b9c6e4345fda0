// The vignette pass over a full 640 x 1136 headless screen (a mask quad and
// the bands around it through the software renderer).

#include <benchmark/benchmark.h>

#include "engine/render/Material.h"
#include "engine/render/backend/RenderDevice.h"
#include "widgets/effects/TBVignetteComponent.h"
#include "widgets/effects/TBVignetteShader.h"

namespace {

void BM_VignettePass(benchmark::State& state) {
  auto device = engine::RenderDevice::CreateHeadless(640, 1136);
  if (!device) {
    state.SkipWithError("no headless device");
    return;
  }
  using U = Tamber::TBVignetteComponent::Uniforms;
  engine::Material material(Tamber::TBVignetteComponent::kShader);
  material.SetColor(U::_Vignette_Color, {0, 0, 0, 1});
  material.SetColor(U::_Vignette_Center, {0.5f, 0.55f, 0, 0});
  material.SetColor(U::_Vignette_Settings, {static_cast<float>(state.range(0)) / 100, 0.5f, 0, 0});
  Tamber::TBVignetteShader::Draw(*device, material);  // builds the mask once
  for (auto _ : state) {
    device->Clear({1, 1, 1, 1});
    Tamber::TBVignetteShader::Draw(*device, material);
  }
}
// Intensity in percent: 55 leaves a disc wider than the screen, 150 a small one.
BENCHMARK(BM_VignettePass)->Arg(55)->Arg(100)->Arg(150)->ArgName("intensity%")->Unit(benchmark::kMillisecond);

void BM_ClearOnly(benchmark::State& state) {
  auto device = engine::RenderDevice::CreateHeadless(640, 1136);
  for (auto _ : state) device->Clear({1, 1, 1, 1});
}
BENCHMARK(BM_ClearOnly)->Unit(benchmark::kMillisecond);

}  // namespace
