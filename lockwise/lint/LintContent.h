#pragma once
// The content a check reads: the game's tables and every prefab and scene
// under the resource root, built as the game builds them. What does not
// load is reported with the loader's own message and left out.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/fsm/Fsm.h"
#include "lockwise/lint/LintReport.h"

namespace lockwise::lint {

struct LoadedFile {
  std::string file;   // "Scenes/Room.scene.json", "GameUI.prefab.json"
  std::string scene;  // the scene's name; empty for a prefab
  std::vector<const engine::GameObject*> roots;
};

class LintContent {
 public:
  // Reads the tables first: scene checks look items and achievements up.
  void Load(LintReport& report);

  const std::vector<LoadedFile>& files() const { return m_files; }
  bool HasScene(const std::string& name) const;

  // Resource paths (no extension) of the files under the root ending in `suffix`, sorted.
  static std::vector<std::string> PathsEndingIn(std::string_view suffix);

  // "file: object 'X': field 'F'", as the loader names a field of an object.
  static std::string Where(const LoadedFile& file, const engine::GameObject& go, const std::string& field);
  // "file: object 'X': field 'Fsm.states[S].actions[i:Type]'", as the loader names an action.
  static std::string ActionWhere(const LoadedFile& file, const engine::GameObject& go,
                                 const engine::FsmState& state, size_t index,
                                 const engine::FsmStateAction& action);

  // Calls fn(file, object) for every object of every loaded file.
  template <class Fn>
  void ForEachObject(Fn&& fn) const {
    for (const LoadedFile& f : m_files)
      for (const engine::GameObject* root : f.roots) Walk(f, *root, fn);
  }
  // Calls fn(file, object, machine, state, index, action) for every action.
  template <class Fn>
  void ForEachAction(Fn&& fn) const {
    ForEachFsm([&fn](const LoadedFile& f, const engine::GameObject& go, const engine::Fsm& fsm) {
      for (size_t s = 0; s < fsm.stateCount(); ++s) {
        const auto& actions = fsm.state(s).actions();
        for (size_t i = 0; i < actions.size(); ++i) fn(f, go, fsm, fsm.state(s), i, *actions[i]);
      }
    });
  }
  // Calls fn(file, object, machine) for every state machine.
  template <class Fn>
  void ForEachFsm(Fn&& fn) const {
    ForEachObject([&fn](const LoadedFile& f, const engine::GameObject& go) {
      for (const auto& c : go.components())
        if (const auto* fsm = dynamic_cast<const engine::Fsm*>(c.get())) fn(f, go, *fsm);
    });
  }

 private:
  template <class Fn>
  static void Walk(const LoadedFile& f, const engine::GameObject& go, Fn& fn) {
    fn(f, go);
    for (size_t i = 0; i < go.childCount(); ++i) Walk(f, *go.GetChild(i), fn);
  }
  void LoadTables(LintReport& report);
  void LoadPrefabs(LintReport& report);
  void LoadScenes(LintReport& report);

  std::vector<LoadedFile> m_files;
  std::vector<std::unique_ptr<engine::GameObject>> m_sceneRoots;
};

}  // namespace lockwise::lint
