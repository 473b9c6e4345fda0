// One frame of the demo room while an item is dragged across it, as the game
// runs it headless: the game's start-up, FsmRoom loaded, the "DragItem"
// prefab following finger 0 back and forth over the room's wheels and switch
// (trigger areas of the item), so each frame has the input module's raycast,
// the drag manager's step, the item's move and the trigger step. Reports ms
// and heap allocations per frame, logic only and drawn; a run in which the
// drag ends or the item never meets an area is an error, not a result.

#include <benchmark/benchmark.h>

#include <any>
#include <cmath>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "GameBoot.h"
#include "engine/content/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "framework/director/TBDirector.h"
#include "lockwise/drag/DragDataInfo.h"
#include "lockwise/drag/DragManager.h"
#include "lockwise/drag/LWItemDragDataObject.h"
#include "lockwise/drag/LWItemDragEntry.h"
#include "lockwise/drag/LWItemDragTriggerAnimate.h"

namespace {

constexpr int kWarmUpFrames = 240;  // two sweeps: every area entered and left
constexpr int kMeasuredFrames = 600;
constexpr int kSweepFrames = 120;  // one way across the room

// The finger on frame `i`: across the middle of the screen and back.
engine::Vec2 FingerAt(int i) {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  const int k = i % (2 * kSweepFrames);
  const float t = static_cast<float>(k < kSweepFrames ? k : 2 * kSweepFrames - k) / kSweepFrames;
  return {w * (0.1f + 0.8f * t), h * 0.5f};
}

void DragFrame(benchmark::State& state) {
  const bool drawn = state.range(0) != 0;
  engine::Engine* eng = benchsupport::LoadScene(state, "FsmRoom", 60);
  if (!eng) return;
  eng->SetHeadlessDrawing(drawn);

  lockwise::BagItemVo vo;
  vo.ID = 1;
  vo.IconUrl = "item_key_brass";
  vo.Triggers = {"Wheel1", "Wheel2", "Wheel3", "Switch"};
  engine::GameObject* go =
      engine::Instantiate("DragItem", Tamber::TBDirector::SP()->TBUICanvas()->transform());
  auto* entry = go ? go->GetComponent<lockwise::LWItemDragEntry>() : nullptr;
  auto* trigger = go ? go->GetComponent<lockwise::LWItemDragTriggerAnimate>() : nullptr;
  if (!entry || !trigger) {
    state.SkipWithError("the DragItem prefab has no LWItemDragEntry or no LWItemDragTriggerAnimate");
    return;
  }
  entry->BeginDrag(std::any(vo));
  trigger->SetBagItemVo(vo);
  auto drag = std::make_shared<lockwise::DragDataInfo>();
  drag->DragEntry = entry;
  drag->Data = std::make_shared<lockwise::LWItemDragDataObject>(lockwise::LWItemDragDataObject{vo, false});
  lockwise::DragManager* manager = lockwise::DragManager::SP();
  manager->StartDrag(drag);

  int frame = 0;
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, FingerAt(frame));
  int inArea = 0;
  for (; frame < kWarmUpFrames; ++frame) {
    engine::Input::InjectTouch(0, engine::TouchPhase::Moved, FingerAt(frame));
    if (!eng->Frame().ok()) break;
    inArea += trigger->count() > 0;
  }

  const long long before = benchsupport::g_allocations.load();
  long long frames = 0;
  for (auto _ : state) {
    engine::Input::InjectTouch(0, engine::TouchPhase::Moved, FingerAt(frame++));
    benchmark::DoNotOptimize(eng->Frame().ok());
    ++frames;
  }
  state.counters["allocs/frame"] = static_cast<double>(benchsupport::g_allocations.load() - before) /
                                   static_cast<double>(frames ? frames : 1);

  const bool stillDragging = manager->current() == drag.get();
  manager->ForceDestroy();
  engine::Input::InjectTouch(0, engine::TouchPhase::Ended, FingerAt(frame));
  for (int i = 0; i < 3; ++i) (void)eng->Frame();
  eng->SetHeadlessDrawing(false);
  if (!stillDragging) state.SkipWithError("the drag ended during the measured frames");
  if (inArea == 0) state.SkipWithError("the item never entered a trigger area");
}

BENCHMARK(DragFrame)
    ->Name("BM_DragFrame")
    ->ArgName("drawn")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
