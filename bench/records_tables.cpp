// Init of a 10,000-record table: the widest record (bag items) and the level
// table, which also builds its list by Order.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/log/GccWarnings.h"
#include "lockwise/records/BagItemVoCfgMgr.h"
#include "lockwise/records/LevelVoCfgMgr.h"
#include "lockwise/records/RecordTypes.h"

namespace {

constexpr int kRecords = 10000;

std::string BagItems() {
  std::string t = "[";
  for (int i = 0; i < kRecords; ++i) {
    if (i) t += ",\n";
    const std::string id = std::to_string(i + 1);
    t += R"({"ID": )" + id + R"(, "IconUrl": "item_)" + id +
         R"(", "IsUse": true, "UseTarget": ["Door", "Box)" + id +
         R"("], "IsShow": false, "ShowUrl": "", "IsCanCombine": true, "CombineItemID": )" + id +
         R"(, "IsCanDecompose": false, "DecomposeItemID": 0, "IsPile": true, "NumPile": 3,)"
         R"( "Sound": "pickup", "CustomPrefab": "", "Triggers": ["Zone"]})";
  }
  return t + "]";
}

// GCC 12 false positive on inlined "..." + std::string, PR 105329.
ENGINE_GCC_IGNORE_BEGIN("-Wrestrict")
std::string Levels() {
  std::string t = "[";
  for (int i = 0; i < kRecords; ++i) {
    if (i) t += ",\n";
    const std::string id = "s" + std::to_string(i + 1);
    // Order runs against the key order so the sort has work to do.
    t += R"({"ID": ")" + id + R"(", "Path": "Level)" + std::to_string(i + 1) + R"(", "Order": )" +
         std::to_string(kRecords - i) + R"(, "AnswerID": )" + std::to_string(i + 1) + R"(, "NextID": "s)" +
         std::to_string(i + 2) + R"(", "LockType": 0, "Img": "LevelImg/)" + id + "\"}";
  }
  return t + "]";
}
ENGINE_GCC_IGNORE_END

template <class Table>
void InitTable(benchmark::State& state, const std::string& text) {
  lockwise::RegisterRecordTypes();
  for (auto _ : state) {
    Table table;
    if (!table.Init(text)) state.SkipWithError("Init failed");
    benchmark::DoNotOptimize(table.ItemTable().size());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kRecords);
  state.counters["text_MB"] = double(text.size()) / (1 << 20);
}

void BM_InitBagItemTable10k(benchmark::State& state) {
  InitTable<lockwise::BagItemVoCfgMgr>(state, BagItems());
}
BENCHMARK(BM_InitBagItemTable10k)->Unit(benchmark::kMillisecond);

void BM_InitLevelTable10k(benchmark::State& state) { InitTable<lockwise::LevelVoCfgMgr>(state, Levels()); }
BENCHMARK(BM_InitLevelTable10k)->Unit(benchmark::kMillisecond);

// The JSON parse alone, to show what the mapping into records adds.
void BM_ParseBagItemText10k(benchmark::State& state) {
  const std::string text = BagItems();
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text).size());
}
BENCHMARK(BM_ParseBagItemText10k)->Unit(benchmark::kMillisecond);

}  // namespace
