// Every table's Init on the same text (the shipped tables are the seeds):
// a table that takes the text must hold each record under its own key, and
// the sorted lists of the level and achievement tables must hold them all.

#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "lockwise/records/AchievementVoCfgMgr.h"
#include "lockwise/records/AnswerVoCfgMgr.h"
#include "lockwise/records/BagItemCombineVoCfgMgr.h"
#include "lockwise/records/BagItemVoCfgMgr.h"
#include "lockwise/records/LevelVoCfgMgr.h"
#include "lockwise/records/TipVoCfgMgr.h"
#include "services/channel/ChannelInfoVoCfgMgr.h"

namespace {

// Keyed tables: every record is found under its own key.
template <class Table>
bool InitKeyed(Table& table, std::string_view text) {
  if (!table.Init(text)) return false;
  for (const auto& [key, record] : table.ItemTable()) {
    FUZZ_CHECK(record.GetKey1() == key);
    FUZZ_CHECK(table.GetConfig(key) == &record);
  }
  FUZZ_CHECK(table.ItemTable().empty() || !table.Init(text));  // a second Init is refused
  return true;
}

void InitAnswers(std::string_view text) {
  lockwise::AnswerVoCfgMgr table;
  if (!table.Init(text)) return;
  for (const auto& [key, group] : table.ItemTable()) {
    FUZZ_CHECK(!group.empty());
    for (const auto& record : group) FUZZ_CHECK(record.GetKey1() == key);
  }
}

template <class Table>
void InitKeyed(std::string_view text) {
  Table table;
  InitKeyed(table, text);
}

void InitLevels(std::string_view text) {
  lockwise::LevelVoCfgMgr table;
  if (!InitKeyed(table, text)) return;
  FUZZ_CHECK(table.LevelVoLists.size() == table.ItemTable().size());
  for (size_t i = 1; i < table.LevelVoLists.size(); ++i)
    FUZZ_CHECK(table.LevelVoLists[i - 1]->Order <= table.LevelVoLists[i]->Order);
}

void InitAchievements(std::string_view text) {
  lockwise::AchievementVoCfgMgr table;
  if (!InitKeyed(table, text)) return;
  FUZZ_CHECK(table.AchievementVoLists.size() == table.ItemTable().size());
  for (size_t i = 1; i < table.AchievementVoLists.size(); ++i)
    FUZZ_CHECK(table.AchievementVoLists[i - 1]->ID < table.AchievementVoLists[i]->ID);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::Prepare();
  const std::string_view text = fuzzsupport::AsText(data, size);
  InitKeyed<lockwise::TipVoCfgMgr>(text);
  InitKeyed<lockwise::BagItemVoCfgMgr>(text);
  InitKeyed<lockwise::BagItemCombineVoCfgMgr>(text);
  InitKeyed<TBChannel::ChannelInfoVoCfgMgr>(text);
  InitAnswers(text);
  InitLevels(text);
  InitAchievements(text);
  return 0;
}
