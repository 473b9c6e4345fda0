/*
 * Checks a fixed item id against the item table, so that a wrong id is reported when a scene
 * loads. CheckItemId gets the table through ItemTable, which fills the shared BagItemVoCfgMgr on
 * first need.
 */
#include "lockwise/bag/BagItemIds.h"

#include <optional>
#include <string>

#include "engine/fsm/FsmParams.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "lockwise/records/BagItemVoCfgMgr.h"

namespace lockwise {
namespace {

constexpr std::string_view kItemTable = "Configs/BagItemCfg";

const BagItemVoCfgMgr& ItemTable() {
  BagItemVoCfgMgr* table = BagItemVoCfgMgr::SP();
  // An empty table counts as not loaded. If the asset is missing, the next check tries again, and
  // until then each fixed id is reported as unknown.
  if (table->ItemTable().empty())
    if (std::shared_ptr<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(kItemTable))
      table->Init(std::optional<std::string_view>(text->text()));
  return *table;
}

}  // namespace

engine::Status CheckItemId(std::string_view param, const engine::FsmInt& id) {
  if (id.UsesVariable() || ItemTable().Has(id.Value())) return engine::Status::Ok();
  return engine::Status::Error(std::string(param) + ": no item " + std::to_string(id.Value()) + " in " +
                               std::string(kItemTable));
}

}  // namespace lockwise
