#pragma once
// Base of stage transitions. A level is a row of stages along x, one
// interval apart; the transition holds the current stage (1-based), places
// the main camera before it, mirrors the stage into the global machine
// variable "LWGlobalCurStage" and tells the HUD which stage buttons to show.
//
// Subclasses give init() (preparation at the end of Init) and
// transformLogic() (what a stage change does; true: update the stage
// buttons at once).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class FsmVariable;
}  // namespace engine

namespace lockwise {

class LWStageTransitionBase : public engine::Component {
 public:
  static constexpr const char* kCurStageVariable = "LWGlobalCurStage";

  // Once, when the level scene starts: stage counts, the director's main
  // camera, the configured interval, the global variable; then the stage
  // (clamped), init(), the camera and the stage buttons.
  void Init(int stage, int totalStage);
  // Moves to `stage` (clamped to 1..total) when it differs from the
  // current one; returns the current stage afterwards.
  int Transform(int stage);

  int CurStage() const { return m_CurStage; }
  int TotalStage() const { return m_TotalStage; }
  float Interval() const { return m_Interval; }
  engine::Camera* camera() const;

  int m_CurStage = 0;
  int m_TotalStage = 0;

 protected:
  virtual void init() {}
  virtual bool transformLogic() = 0;

  // Camera x = interval * (stage - 1), y and z kept; then the switch reason
  // for hiding the stage buttons is withdrawn.
  void updateCamera();
  // "LWUI_GameUI_UpdateStageBtn": -1 one stage, 0 first, 1 middle, 2 last.
  void updateGUIStageBtn();

  engine::Ref<engine::Camera> m_Camera;
  float m_Interval = 0;
  engine::FsmVariable* m_CurStageVariable = nullptr;  // globals live for the whole run

 private:
  void setCurStage(int stage);
  void assignCurStage(int stage);
};

}  // namespace lockwise
