/*
 * Compares the config table singletons with the objects LintContent built, so LintContent::Load
 * must have run first. Actions in the state machines show what the content gives, takes and
 * awards; the tables show what it should. CheckItems does the most: it works out which items a
 * player can obtain, then uses that set both to judge the drop targets and to choose between error
 * and warning for an item's UseTarget.
 */
#include "lockwise/lint/RecordLint.h"

#include <algorithm>
#include <set>
#include <string>
#include <type_traits>

#include "engine/content/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/Fsm.h"
#include "engine/reflect/LoadContext.h"
#include "lockwise/bag/LWPickUpItem.h"
#include "lockwise/drag/DragEntryComponent.h"
#include "lockwise/drag/LWItemDrop.h"
#include "lockwise/launch/LaunchScene.h"
#include "lockwise/level/LevelManager.h"
#include "lockwise/levelend/LWAchievement.h"
#include "lockwise/records/AchievementVoCfgMgr.h"
#include "lockwise/records/BagItemCombineVoCfgMgr.h"
#include "lockwise/records/BagItemVoCfgMgr.h"
#include "lockwise/records/LevelVoCfgMgr.h"
#include "widgets/buttons/TBEventTriggerListener.h"  // LWPickUpItem's listener handle

namespace lockwise::lint {
namespace {

// Record("LevelCfg", 3, "Path") gives "Configs/LevelCfg.json: object '3': field 'Path'", the form
// of the loaders' locations. The branch is constexpr because std::to_string does not compile for a
// string key.
template <class Key>
std::string Record(const char* table, const Key& key, const char* field) {
  std::string id;
  if constexpr (std::is_same_v<Key, std::string>)
    id = key;
  else
    id = std::to_string(key);
  return std::string("Configs/") + table + ".json: object '" + id + "': field '" + field + "'";
}

// Calls fn(action) for every action of type A of every machine.
template <class A, class Fn>
void ForEachActionOf(const LintContent& content, Fn&& fn) {
  // The cast also accepts types derived from A.
  content.ForEachFsm([&fn](const LoadedFile&, const engine::GameObject&, const engine::Fsm& fsm) {
    for (size_t s = 0; s < fsm.stateCount(); ++s)
      for (const auto& action : fsm.state(s).actions())
        if (const auto* a = dynamic_cast<const A*>(action.get())) fn(*a);
  });
}

// Items picked up somewhere, and the products of recipes whose every
// ingredient can be obtained, until nothing more is added.
std::set<int> ObtainableItems(const LintContent& content) {
  std::set<int> items;
  ForEachActionOf<LWPickUpItem>(content, [&items](const LWPickUpItem& a) {
    // An ID taken from a variable is known only at run time, so such a pick-up adds nothing to the
    // set.
    if (!a.ItemID.UsesVariable()) items.insert(a.ItemID.constant());
  });
  const auto& recipes = BagItemCombineVoCfgMgr::SP()->ItemTable();
  // Repeats because one product may be an ingredient of another recipe. With 1 and 2 picked up, 4
  // made from 3, and 3 made from 1 and 2, a pass that meets recipe 4 first adds only 3; the next
  // adds 4 and the third adds nothing and ends. Each repeat needs a new item, so recipe cycles end
  // too. The insert stands left of ||, so it runs even when `grew` is already true.
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [id, recipe] : recipes)
      if (std::all_of(recipe.Items.begin(), recipe.Items.end(),
                      [&items](int i) { return items.contains(i); }))
        grew = items.insert(recipe.ItemID).second || grew;
  }
  return items;
}

// Collects names rather than pointers, because UseTarget lists objects by name. A target that does
// not resolve is passed over.
std::set<std::string, std::less<>> DropTargets(const LintContent& content) {
  std::set<std::string, std::less<>> names;
  ForEachActionOf<LWItemDrop>(content, [&names](const LWItemDrop& a) {
    if (const engine::GameObject* target = a.Resolve(a.targetObject)) names.insert(target->name());
  });
  return names;
}

// The object an item's drag shows: a prefab that loads and can be dragged.
void CheckDragPrefab(int id, const BagItemVo& item, LintReport& report) {
  // A custom prefab is optional; an item without one gets no finding.
  if (item.CustomPrefab.empty()) return;
  engine::Result<const engine::GameObject*> prefab = engine::Prefabs::Template(item.CustomPrefab);
  if (!prefab.ok())
    report.Error(Record("BagItemCfg", id, "CustomPrefab"), prefab.message());
  else if (!(*prefab)->GetComponent<DragEntryComponent>())
    report.Error(
        Record("BagItemCfg", id, "CustomPrefab"),
        "prefab \"" + item.CustomPrefab + "\" has no DragEntryComponent: the item cannot be dragged");
}

}  // namespace

void CheckScenes(const LintContent& content, const std::string& firstScene, LintReport& report) {
  for (const auto& [id, level] : LevelVoCfgMgr::SP()->ItemTable())
    if (!content.HasScene(level.Path))
      report.Warning(Record("LevelCfg", id, "Path"),
                     "no scene \"" + level.Path + "\" (Scenes/" + level.Path + ".scene.json) yet");
  // These two names come from code rather than from a table, so the finding is placed at the scene
  // file that is expected.
  for (const std::string& name : {firstScene, std::string(LevelManager::kLevelSelectScene)})
    if (!content.HasScene(name))
      report.Warning("Scenes/" + name + ".scene.json",
                     "missing: the game loads scene \"" + name + "\" by name");
  content.ForEachObject([&](const LoadedFile& file, const engine::GameObject& go) {
    const auto* launch = go.GetComponent<LaunchScene>();
    if (!launch) return;
    engine::LoadContext ctx(file.file);
    ctx.objectName = go.name();
    // Pairs each field's name with its value, so that one loop can look up the scene and also name
    // the field, as in "LaunchScene.m_WelcomeScene".
    const std::pair<const char*, const std::string*> fields[] = {
        {"m_FirstRunScene", &launch->m_FirstRunScene},
        {"m_WelcomeScene", &launch->m_WelcomeScene},
        {"m_FallbackScene", &launch->m_FallbackScene}};
    for (const auto& [field, name] : fields) {
      if (content.HasScene(*name)) continue;
      ctx.fieldName = std::string("LaunchScene.") + field;
      report.Warning(ctx.Where(), "no scene \"" + *name + "\" (Scenes/" + *name + ".scene.json) yet");
    }
  });
}

void CheckItems(const LintContent& content, LintReport& report) {
  const BagItemVoCfgMgr& items = *BagItemVoCfgMgr::SP();
  for (const auto& [id, recipe] : BagItemCombineVoCfgMgr::SP()->ItemTable()) {
    if (!items.Has(recipe.ItemID))
      report.Error(
          Record("BagItemCombineCfg", id, "ItemID"),
          "item " + std::to_string(recipe.ItemID) + " is not in the item table (Configs/BagItemCfg)");
    // Each missing ingredient gets its own finding, so one recipe can be listed several times.
    for (int ingredient : recipe.Items)
      if (!items.Has(ingredient))
        report.Error(Record("BagItemCombineCfg", id, "Items"),
                     "item " + std::to_string(ingredient) + " is not in the item table (Configs/BagItemCfg)");
  }
  const std::set<int> obtainable = ObtainableItems(content);
  const auto targets = DropTargets(content);
  std::set<std::string, std::less<>> reachable;  // UseTargets of items that can be obtained
  // A pick-up or recipe may give an ID the item table lacks; GetConfig then returns null and the
  // item adds no targets.
  for (int id : obtainable)
    if (const BagItemVo* item = items.GetConfig(id))
      reachable.insert(item->UseTarget.begin(), item->UseTarget.end());
  // Uses ForEachAction rather than ForEachActionOf because the location needs the object, the
  // state and the action's index.
  content.ForEachAction([&](const LoadedFile& file, const engine::GameObject& go, const engine::Fsm&,
                            const engine::FsmState& state, size_t index,
                            const engine::FsmStateAction& action) {
    const auto* drop = dynamic_cast<const LWItemDrop*>(&action);
    const engine::GameObject* target = drop ? drop->Resolve(drop->targetObject) : nullptr;
    // The opposite direction of the UseTarget loop below: here a drop lacks an item, there an item
    // lacks a drop. An action whose target does not resolve is skipped.
    if (target && !reachable.contains(target->name()))
      report.Error(LintContent::ActionWhere(file, go, state, index, action),
                   "no item that can be obtained lists \"" + target->name() +
                       "\" in its UseTarget: nothing can be dropped here");
  });
  for (const auto& [id, item] : items.ItemTable()) {
    CheckDragPrefab(id, item, report);
    const bool canObtain = obtainable.contains(id);
    if (!canObtain)
      report.Warning(
          Record("BagItemCfg", id, "ID"),
          "no LWPickUpItem of any scene gives this item, nor a recipe of items that can be obtained");
    for (const std::string& target : item.UseTarget) {
      if (targets.contains(target)) continue;
      const std::string message = "no object named \"" + target + "\" takes drops (LWItemDrop) in any scene";
      // If item 5 lists "Door" and no drop action resolves to an object of that name, this is an
      // error when 5 can be obtained. Otherwise it is a warning that comes on top of the one
      // above.
      if (canObtain)
        report.Error(Record("BagItemCfg", id, "UseTarget"), message);
      else
        report.Warning(Record("BagItemCfg", id, "UseTarget"), message);
    }
  }
}

void CheckAchievements(const LintContent& content, LintReport& report) {
  std::set<int> awarded;
  ForEachActionOf<LWAchievement>(content, [&awarded](const LWAchievement& a) {
    // As with pick-ups, an ID held in a variable cannot be read here, so it does not count as
    // awarding anything.
    if (!a.AchievementID.UsesVariable()) awarded.insert(a.AchievementID.constant());
  });
  for (const auto& [id, achievement] : AchievementVoCfgMgr::SP()->ItemTable())
    if (!awarded.contains(id))
      report.Warning(Record("AchievementCfg", id, "ID"), "no LWAchievement of any scene awards it");
}

}  // namespace lockwise::lint
