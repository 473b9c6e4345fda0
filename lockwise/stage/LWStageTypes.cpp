/*
 * Registers the stage components and actions by name, with LWStageTransitionBase as the parent of
 * the three concrete transitions. LWStageRoom also exposes its two stage numbers as fields and
 * gets a check that runs after loading.
 */
#include "lockwise/stage/LWStageTypes.h"

#include "engine/fsm/Fsm.h"
#include "engine/fsm/FsmTypeBuilder.h"
#include "engine/render/Camera.h"
#include "lockwise/stage/LWCameraVisbleStageBox.h"
#include "lockwise/stage/LWSetStage.h"
#include "lockwise/stage/LWStageRoom.h"
#include "lockwise/stage/LWStageTransitionDefault.h"
#include "lockwise/stage/LWStageTransitionFsm.h"
#include "lockwise/stage/LWStageTransitionOld.h"

namespace lockwise {
void RegisterStageTypes() {
  static bool done = false;
  if (done) return;
  // Set before the registrations, so a repeated call adds nothing.
  done = true;
  using engine::RegisterComponent;

  // Stage and count come from Init, not from content.
  RegisterComponent<LWStageTransitionBase>("LWStageTransitionBase");
  RegisterComponent<LWStageTransitionDefault, LWStageTransitionBase>("LWStageTransitionDefault");
  RegisterComponent<LWStageTransitionOld, LWStageTransitionBase>("LWStageTransitionOld");
  // These two methods are registered so that the state machine's content can call them while it
  // animates the change.
  RegisterComponent<LWStageTransitionFsm, LWStageTransitionBase>("LWStageTransitionFsm")
      .Method("TransformMiddle", &LWStageTransitionFsm::TransformMiddle)
      .Method("TransformEnd", &LWStageTransitionFsm::TransformEnd);
  RegisterComponent<LWStageRoom>("LWStageRoom")
      .Field("m_TotalStage", &LWStageRoom::m_TotalStage)
      .Field("m_CurStage", &LWStageRoom::m_CurStage)
      .info()
      .afterLoad = [](void* room, engine::LoadContext& ctx) {
    // The hook receives an untyped pointer, so the cast has to name the type registered here. With
    // 3 stages in total, a start stage of 4 returns a failure.
    return static_cast<const LWStageRoom*>(room)->CheckStages("LWStageRoom", ctx);
  };

  using Base = engine::FsmStateAction;
  engine::RegisterAction<LWSetStage, Base>("LWSetStage").Field("Stage", &LWSetStage::Stage);
  engine::RegisterAction<LWCameraVisbleStageBox, Base>("LWCameraVisbleStageBox")
      .Field("Visble", &LWCameraVisbleStageBox::Visble);
}

}  // namespace lockwise
