#pragma once
// What every level scene component does: it shows the HUD when it wakes,
// sets up the stages when it starts (LWStageRoom) and shows the banner; on
// "GameOver" it waits one frame and destroys every root object of the active
// scene except those tagged "MainCamera" (itself among them); when it goes,
// it destroys the HUD and drops its subscriptions.
//
// Subclasses add their steps around the stage set-up and after the clearing.

#include <string>

#include "engine/routine/Routine.h"
#include "framework/events/TBEventEntry.h"
#include "lockwise/stage/LWStageRoom.h"

namespace lockwise {

class LevelSceneBase : public LWStageRoom {
 public:
  static constexpr const char* kKeptTag = "MainCamera";

  // Handler of "GameOver"; the scene is cleared once, however often it comes.
  void onGameOver(const std::string& tag, const Tamber::TBEventArgs& args);
  // Calls off a clearing that "GameOver" started and has not yet run, so
  // that the level can go on (tools that put a level back to an earlier
  // state, the solver).
  void CancelClearing();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Raises "TBUIShow" for the HUD and listens to "GameOver".
  void showGameUI();
  // Steps before and after the stage set-up, and after the clearing.
  virtual void beforeStages() {}
  virtual void afterStages() {}
  virtual void afterClear() {}

 private:
  engine::Routine delay();

  bool m_clearing = false;
};

}  // namespace lockwise
