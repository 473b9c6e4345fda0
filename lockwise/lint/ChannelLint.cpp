/*
 * Loads each channel table file into the game's shared table and reports the errors logged while
 * filling it, then the records whose Info is empty or leads nowhere. Since the table is a
 * singleton, it is cleared before each file and again at the end, so that no records carry over.
 */
#include "lockwise/lint/ChannelLint.h"

#include <optional>
#include <string>

#include "engine/content/Prefabs.h"
#include "engine/log/LogCapture.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "services/channel/ChannelInfoVoCfgMgr.h"

namespace lockwise::lint {
namespace {

using TBChannel::ChannelInfoVo;

void CheckRecord(const std::string& file, const ChannelInfoVo& record, LintReport& report) {
  // Info is checked for these two types alone; other records pass unexamined.
  if (record.Type != ChannelInfoVo::TypeAddComponent && record.Type != ChannelInfoVo::TypeReplace) return;
  const std::string where = file + ": object '" + std::to_string(record.ID) + "': field 'Info'";
  if (record.Info.empty()) {
    report.Warning(where, "empty: the placeholder stays as it is");
    return;
  }
  if (record.Type == ChannelInfoVo::TypeAddComponent) {
    const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(record.Info);
    // A warning, as a scene not authored yet: the class may still be coming,
    // and the game leaves the placeholder as it is meanwhile.
    if (!type || type->kind != engine::TypeKind::Component || !type->createObject)
      report.Warning(where,
                     "no component class \"" + record.Info + "\" to add (the placeholder stays as it is)");
    return;
  }
  // Holds back what is logged during the load; the failure is reported from the returned result
  // instead.
  engine::log::Capture quiet;
  if (auto piece = engine::Prefabs::Template(record.Info); !piece.ok())
    report.Error(where, "the replacing piece does not load: " + piece.message());
}

}  // namespace

void CheckChannelTables(LintReport& report) {
  TBChannel::ChannelInfoVoCfgMgr& table = *TBChannel::ChannelInfoVoCfgMgr::SP();
  for (const std::string& path : LintContent::PathsEndingIn(".json")) {
    // The listed paths come without ".json", so "Configs/ChannelACfg" passes both tests and is
    // reported as "Configs/ChannelACfg.json".
    if (!path.starts_with("Configs/Channel") || !path.ends_with("Cfg")) continue;
    const std::string file = path + ".json";
    std::shared_ptr<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(path);
    // Starts after the text is loaded, so the entries read below come from clearing and filling
    // the table.
    engine::log::Capture log;
    table.Clear();
    table.Init(text ? std::optional<std::string_view>(text->text()) : std::nullopt);
    for (const engine::log::Entry& e : log.entries())
      if (e.level >= engine::log::Level::Error) report.Error(file, e.message);
    for (const auto& [id, record] : table.ItemTable()) CheckRecord(file, record, report);
  }
  table.Clear();  // the game loads its own at launch
}

}  // namespace lockwise::lint
