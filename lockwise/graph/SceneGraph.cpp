/*
 * Turns a scene into Graphviz dot text. SceneDot loads the config tables, then the scene asset,
 * builds its objects and hands them to a DotWriter. The writer gathers the state machines once in
 * its constructor, and a machine's position in that list becomes part of its node ids. Write puts
 * out the machine boxes, then the edges that set states directly, then the items and recipes. The
 * stages append to one shared stream, so a writer serves a single Write call.
 */
#include "lockwise/graph/SceneGraph.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "engine/content/ObjectBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/Fsm.h"
#include "engine/log/LogCapture.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneAsset.h"
#include "engine/resources/TextAsset.h"
#include "lockwise/bag/LWPickUpItem.h"
#include "lockwise/drag/LWItemDrop.h"
#include "lockwise/fsm/LWAnimatorEventToState.h"
#include "lockwise/fsm/LWFsmChangeState.h"
#include "lockwise/records/AchievementVoCfgMgr.h"
#include "lockwise/records/AnswerVoCfgMgr.h"
#include "lockwise/records/BagItemCombineVoCfgMgr.h"
#include "lockwise/records/BagItemVoCfgMgr.h"
#include "lockwise/records/LevelVoCfgMgr.h"
#include "lockwise/records/TipVoCfgMgr.h"
#include "widgets/buttons/TBEventTriggerListener.h"  // LWPickUpItem's listener handle

namespace lockwise::graph {
namespace {

// Loads a table once per process; the first error the table logs refuses it.
template <class Table>
engine::Status LoadTable(const std::string& path) {
  // A non-empty table counts as loaded, so later calls skip the read; a table that stayed empty is
  // read again.
  if (!Table::SP()->ItemTable().empty()) return engine::Status::Ok();
  // Must exist before Load and Init run, because their errors reach the caller only through the
  // entries it collects.
  engine::log::Capture log;
  std::shared_ptr<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(path);
  Table::SP()->Init(text ? std::optional<std::string_view>(text->text()) : std::nullopt);
  for (const engine::log::Entry& e : log.entries())
    if (e.level >= engine::log::Level::Error) return engine::Status::Error(path + ".json: " + e.message);
  return engine::Status::Ok();
}

// `prefix` and `n`, appended: GCC 12 warns wrongly (-Wrestrict) on
// "x" + std::to_string(n) in optimised builds.
std::string Numbered(std::string_view prefix, long long n) {
  std::string text(prefix);
  text += std::to_string(n);
  return text;
}

// Borrowed pointers: the object tree given to DotWriter must outlive the writer.
struct Machine {
  const engine::GameObject* go;
  const engine::Fsm* fsm;
};

class DotWriter {
 public:
  explicit DotWriter(const std::vector<std::unique_ptr<engine::GameObject>>& roots) {
    for (const auto& root : roots) Collect(*root);
  }

  std::string Write(const std::string& sceneName) {
    m_out << "digraph " << DotQuoted(sceneName) << " {\n"
          << "  rankdir=LR;\n  fontname=\"Helvetica\";\n"
          << "  node [fontname=\"Helvetica\", fontsize=11];\n  edge [fontname=\"Helvetica\", fontsize=10];\n";
    // The cross-machine edges wait until the clusters are closed. Naming another machine's node
    // inside a cluster would make dot count it as a member of that cluster too.
    for (size_t m = 0; m < m_machines.size(); ++m) WriteMachine(m);
    for (size_t m = 0; m < m_machines.size(); ++m) WriteChangeStates(m);
    WriteItems();
    m_out << "}\n";
    return m_out.str();
  }

 private:
  // Walks depth first, an object's own machines before those of its children, so the same tree
  // gives the same numbering each time.
  void Collect(const engine::GameObject& go) {
    for (const auto& c : go.components())
      if (const auto* fsm = dynamic_cast<const engine::Fsm*>(c.get())) m_machines.push_back({&go, fsm});
    for (size_t i = 0; i < go.childCount(); ++i) Collect(*go.GetChild(i));
  }

  // Builds ids from positions, so machine 2 with state 0 gives "m2s0". State names may repeat
  // across machines or hold characters that a bare dot id cannot.
  static std::string StateId(size_t machine, size_t state) {
    return Numbered("m", static_cast<long long>(machine)) + Numbered("s", static_cast<long long>(state));
  }
  // Looks a state up by name; the first match wins. An empty result means the machine has no such
  // state, and callers then leave the edge out.
  static std::string StateId(size_t machine, const engine::Fsm& fsm, const std::string& name) {
    for (size_t s = 0; s < fsm.stateCount(); ++s)
      if (fsm.state(s).name() == name) return StateId(machine, s);
    return "";
  }
  // Returns the list's size when the machine is not in this scene, which also covers null.
  size_t MachineIndex(const engine::Fsm* fsm) const {
    for (size_t m = 0; m < m_machines.size(); ++m)
      if (m_machines[m].fsm == fsm) return m;
    return m_machines.size();
  }

  void WriteMachine(size_t m) {
    const auto& [go, fsm] = m_machines[m];
    std::string title = go->name();
    if (!fsm->fsmName().empty() && fsm->fsmName() != go->name()) title += " (" + fsm->fsmName() + ")";
    m_out << "  subgraph cluster_m" << m << " {\n    label=" << DotQuoted(title)
          << ";\n    style=rounded;\n    color=\"#5b6b8c\";\n";
    // A machine with no start state named is drawn as starting in its first state; one without
    // states leaves this empty.
    const std::string start =
        fsm->startState().empty() && fsm->stateCount() > 0 ? fsm->state(0).name() : fsm->startState();
    for (size_t s = 0; s < fsm->stateCount(); ++s) {
      const engine::FsmState& state = fsm->state(s);
      std::string label = state.name();
      for (const auto& action : state.actions()) {
        // An action whose type is not in the registry still gets its line, shown as "?".
        const engine::TypeInfo* type = engine::TypeRegistry::Get().TypeOf(*action);
        label += "\n" + (type ? type->name : std::string("?"));
      }
      m_out << "    " << StateId(m, s) << " [shape=box, style=\"rounded"
            << (state.name() == start ? ",bold" : "") << "\", label=" << DotQuoted(label) << "];\n";
    }
    for (size_t s = 0; s < fsm->stateCount(); ++s)
      for (const auto& [event, target] : fsm->state(s).transitions())
        if (std::string to = StateId(m, *fsm, target); !to.empty())
          m_out << "    " << StateId(m, s) << " -> " << to << " [label=" << DotQuoted(event) << "];\n";
    // Global transitions leave from one extra node per machine, such as "m0any", drawn only when
    // there are some. The suffix keeps it apart from state ids such as "m0s1".
    if (!fsm->m_globalTransitions.empty()) {
      m_out << "    m" << m << "any [shape=plaintext, label=\"any state\"];\n";
      for (const auto& [event, target] : fsm->m_globalTransitions)
        if (std::string to = StateId(m, *fsm, target); !to.empty())
          m_out << "    m" << m << "any -> " << to << " [label=" << DotQuoted(event) << "];\n";
    }
    m_out << "  }\n";
  }

  // LWFsmChangeState moves another machine (or this one) to a state at once;
  // LWAnimatorEventToState does when its event comes.
  void WriteChangeStates(size_t m) {
    const engine::Fsm& fsm = *m_machines[m].fsm;
    for (size_t s = 0; s < fsm.stateCount(); ++s)
      for (const auto& action : fsm.state(s).actions()) {
        const engine::Fsm* machine = nullptr;
        // Stays null for other kinds of action, which the check below uses to skip them.
        const engine::FsmString* state = nullptr;
        std::string label = "change state";
        if (const auto* a = dynamic_cast<const LWFsmChangeState*>(action.get())) {
          machine = a->FsmComponent.Get();
          state = &a->StateName;
        } else if (const auto* l = dynamic_cast<const LWAnimatorEventToState*>(action.get())) {
          machine = l->FsmComponent.Get();
          state = &l->StateName;
          if (!l->listenerEvent.IsNone() && !l->listenerEvent.UsesVariable())
            label = "on " + l->listenerEvent.constant();
        }
        // A state name held in a variable is known only at run time, so no edge can be drawn for
        // it.
        if (!state || state->UsesVariable()) continue;
        const size_t target = MachineIndex(machine);
        if (target == m_machines.size()) continue;
        if (std::string to = StateId(target, *m_machines[target].fsm, state->constant()); !to.empty())
          m_out << "  " << StateId(m, s) << " -> " << to << " [style=dashed, label=" << DotQuoted(label)
                << "];\n";
      }
  }

  // Calls fn with the node id of the state and the action, for each action of type A or derived
  // from it, in machine and state order.
  template <class A, class Fn>
  void ForEachActionOf(Fn&& fn) const {
    for (size_t m = 0; m < m_machines.size(); ++m)
      for (size_t s = 0; s < m_machines[m].fsm->stateCount(); ++s)
        for (const auto& action : m_machines[m].fsm->state(s).actions())
          if (const auto* a = dynamic_cast<const A*>(action.get())) fn(StateId(m, s), *a);
  }

  // First works out which items matter to this scene, then draws them. Items count when a state
  // picks them up, when a drop target here accepts them, or when a recipe links them to one that
  // already counts.
  void WriteItems() {
    const auto& items = BagItemVoCfgMgr::SP()->ItemTable();
    const auto& recipes = BagItemCombineVoCfgMgr::SP()->ItemTable();
    // Ordered sets keep the output stable from run to run.
    std::set<int> shown;
    std::vector<std::pair<std::string, int>> pickUps;  // state -> item
    ForEachActionOf<LWPickUpItem>([&](const std::string& state, const LWPickUpItem& a) {
      if (a.ItemID.UsesVariable()) return;
      pickUps.emplace_back(state, a.ItemID.constant());
      shown.insert(a.ItemID.constant());
    });
    std::vector<std::tuple<std::string, std::string, bool>> drops;  // target name, state, used up
    ForEachActionOf<LWItemDrop>([&](const std::string& state, const LWItemDrop& a) {
      // Whether the item is used up can depend on a variable; that case is labelled as used up.
      // Drops whose target does not resolve are left out.
      if (const engine::GameObject* target = a.Resolve(a.targetObject))
        drops.emplace_back(target->name(), state, a.isDeleteItem.UsesVariable() || a.isDeleteItem.constant());
    });
    // Items and targets are matched by object name, so objects that share a name accept the same
    // items.
    for (const auto& [id, item] : items)
      for (const auto& [target, state, usedUp] : drops)
        for (const std::string& use : item.UseTarget)
          if (use == target) shown.insert(id);
    // Recipes that touch a shown item, and what they make from what.
    std::set<int> shownRecipes;
    // Repeats until a pass adds no recipe, since a recipe can bring in items that an earlier one
    // needs. Say recipe 1 makes item 9 from 5, recipe 2 makes 5 from 3, and only 3 is shown: the
    // first pass takes recipe 2 and shows 5, the second takes recipe 1, the third adds nothing and
    // ends the loop.
    for (bool grew = true; grew;) {
      grew = false;
      for (const auto& [id, recipe] : recipes) {
        bool touches = shown.contains(recipe.ItemID);
        for (int ingredient : recipe.Items) touches = touches || shown.contains(ingredient);
        // The insert runs only for a recipe that touches a shown item, and fails for one already
        // taken; without that, grew would be set forever.
        if (!touches || !shownRecipes.insert(id).second) continue;
        grew = true;
        shown.insert(recipe.ItemID);
        shown.insert(recipe.Items.begin(), recipe.Items.end());
      }
    }
    if (shown.empty()) return;

    m_out << "  subgraph cluster_items {\n    label=\"Items\";\n    style=dashed;\n    color=\"#8c6b3b\";\n";
    for (int id : shown) {
      const BagItemVo* item = BagItemVoCfgMgr::SP()->GetConfig(id);
      const std::string label = "item " + std::to_string(id) +
                                (item ? "\n" + item->IconUrl : std::string("\n(not in the item table)"));
      m_out << "    item" << id
            << " [shape=ellipse, style=filled, fillcolor=\"#f6e7c8\", label=" << DotQuoted(label) << "];\n";
    }
    for (int id : shownRecipes) {
      const BagItemCombineVo& recipe = recipes.at(id);
      m_out << "    recipe" << id << " [shape=diamond, label=" << DotQuoted(Numbered("recipe ", id))
            << "];\n";
      for (size_t i = 0; i < recipe.Items.size(); ++i) {
        // An ingredient without a matching count needs one. Items 4 and 6 with the single count 2
        // give an edge labelled "x2" for item 4 and a plain edge for item 6.
        const int need = i < recipe.ItemNums.size() ? recipe.ItemNums[i] : 1;
        m_out << "    item" << recipe.Items[i] << " -> recipe" << id;
        if (need > 1) m_out << " [label=" << DotQuoted(Numbered("x", need)) << "]";
        m_out << ";\n";
      }
      m_out << "    recipe" << id << " -> item" << recipe.ItemID << ";\n";
    }
    m_out << "  }\n";
    // These edges come after the items cluster is closed, so the state nodes they name are not
    // drawn into it.
    for (const auto& [state, id] : pickUps)
      m_out << "  " << state << " -> item" << id << " [label=\"pick up\"];\n";
    for (const auto& [id, item] : items) {
      if (!shown.contains(id)) continue;
      for (const auto& [target, state, usedUp] : drops)
        for (const std::string& use : item.UseTarget)
          if (use == target)
            m_out << "  item" << id << " -> " << state
                  << " [label=" << DotQuoted("drop on " + target + (usedUp ? " (used up)" : "")) << "];\n";
    }
  }

  std::vector<Machine> m_machines;
  std::ostringstream m_out;
};

}  // namespace

// Puts a backslash before quotes and backslashes, and writes a line break as backslash and n,
// which dot shows as a new line in a label.
std::string DotQuoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

engine::Result<std::string> SceneDot(const std::string& sceneName) {
  // The scene loader checks the ids it reads against these.
  ENGINE_TRY(LoadTable<AchievementVoCfgMgr>("Configs/AchievementCfg"));
  ENGINE_TRY(LoadTable<BagItemCombineVoCfgMgr>("Configs/BagItemCombineCfg"));
  ENGINE_TRY(LoadTable<BagItemVoCfgMgr>("Configs/BagItemCfg"));
  ENGINE_TRY(LoadTable<LevelVoCfgMgr>("Configs/LevelCfg"));
  ENGINE_TRY(LoadTable<TipVoCfgMgr>("Configs/TipCfg"));
  ENGINE_TRY(LoadTable<AnswerVoCfgMgr>("Configs/AnswerCfg"));
  engine::log::Capture quiet;  // the loaders also log what they return
  auto asset = engine::Resources::TryLoad<engine::SceneAsset>("Scenes/" + sceneName);
  if (!asset.ok()) return asset.status();
  auto roots = engine::ObjectBuilder::BuildAll((*asset)->document(), (*asset)->fileName());
  if (!roots.ok()) return roots.status();
  // The objects in roots stay alive until the text has been copied out of the writer's stream.
  return DotWriter(*roots).Write(sceneName);
}

}  // namespace lockwise::graph
