#pragma once
// A level running headless for the solver: the actions a player can take in
// its current state, taking one (as touches, the way a finger would) and
// running the level on until it settles, the state's key, and snapshots that
// put the level back to an earlier state without replaying from the start.
//
// Settled means: no tween, routine, delayed state-machine event, pending
// wait action or drag, and no machine switched on that has yet to start. A
// level still busy after the frame cap never settles, an error of the level.

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Status.h"
#include "engine/fsm/SceneSnapshot.h"
#include "engine/math/Vec.h"
#include "engine/replay/ReplayFile.h"
#include "lockwise/bag/BagPanelCtrl.h"
#include "lockwise/solve/LevelAction.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace lockwise::solve {

enum class Outcome { Playing, Won, Lost };

// Whether any state of any machine of the active scene wins the level
// (LWGameWin); without one there is nothing to search for.
bool HasWinAction();

class LevelRun {
 public:
  static constexpr int kDefaultFrameCap = 600;

  struct Snapshot {
    engine::SceneSnapshot scene;
    BagPanelCtrl::Content bag;
    int stage = 1;
    bool touchAllowed = true;
    int stageBoxHidden = 0;  // the reasons the stage buttons are hidden for
    std::string key;
  };

  // `engine` has started the level's scene.
  explicit LevelRun(engine::Engine& engine, int frameCap = kDefaultFrameCap);
  ~LevelRun();
  LevelRun(const LevelRun&) = delete;
  LevelRun& operator=(const LevelRun&) = delete;

  // Runs frames until the level settles (or has ended).
  engine::Status Settle();
  // What can be done now, in a fixed order.
  std::vector<LevelAction> Actions() const;
  // Takes the action and settles. Achievements awarded meanwhile are added to
  // awarded(); the injected input to the recording when one is kept.
  engine::Status Perform(const LevelAction& action);

  Outcome outcome() const { return m_outcome; }
  const std::vector<int>& awarded() const { return m_awarded; }
  void ClearAwarded() { m_awarded.clear(); }

  // What tells two states apart: the scene's machines (states, variables),
  // its objects' active and enabled flags, the bag, the stage, the outcome.
  std::string Key() const;
  Snapshot Take() const;
  // False when the level cannot be put back (an object of the snapshot was
  // destroyed) or does not come back to the snapshot's key.
  bool Restore(const Snapshot& snapshot);
  // Loads the level's scene again and settles: the level at its start, for
  // when a snapshot cannot be restored.
  engine::Status Reload();

  // Keeps the injected input, with the frames that apply it.
  void Record(std::vector<engine::ReplayEvent>* into) { m_recording = into; }
  long long framesRun() const { return m_framesRun; }

 private:
  bool Idle() const;
  engine::Status Step();
  engine::Status Touch(engine::TouchPhase phase, engine::Vec2 at);
  std::optional<engine::Vec2> ScreenPointOf(const engine::GameObject& go) const;
  std::optional<engine::Vec2> UiPointOf(const engine::GameObject& go) const;
  engine::GameObject* HudButton(const char* name) const;
  int stage() const;
  void OnEvent(const std::string& tag, const std::vector<std::any>& args);

  engine::Engine& m_engine;
  int m_frameCap;
  std::string m_scene;
  Outcome m_outcome = Outcome::Playing;
  bool m_gameOver = false;
  bool m_touchAllowed = true;
  int m_stageBoxHidden = 0;
  std::vector<int> m_awarded;
  std::vector<engine::ReplayEvent>* m_recording = nullptr;
  long long m_framesRun = 0;
};

}  // namespace lockwise::solve
