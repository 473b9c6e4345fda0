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

  // Calls fn(file, object) for every object of every loaded file.
  template <class Fn>
  void ForEachObject(Fn&& fn) const {
    for (const LoadedFile& f : m_files)
      for (const engine::GameObject* root : f.roots) Walk(f, *root, fn);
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
