#include "lockwise/stage/LWStageTypes.h"

#include "engine/fsm/Fsm.h"
#include "engine/fsm/FsmTypeBuilder.h"
#include "engine/reflect/LoadContext.h"
#include "engine/render/Camera.h"
#include "lockwise/stage/LWCameraVisbleStageBox.h"
#include "lockwise/stage/LWSetStage.h"
#include "lockwise/stage/LWStageRoom.h"
#include "lockwise/stage/LWStageTransitionDefault.h"
#include "lockwise/stage/LWStageTransitionFsm.h"
#include "lockwise/stage/LWStageTransitionOld.h"

namespace lockwise {
namespace {

engine::Status CheckStages(void* object, engine::LoadContext& ctx) {
  const auto& room = *static_cast<const LWStageRoom*>(object);
  if (room.m_TotalStage < 1) {
    ctx.fieldName = "LWStageRoom.m_TotalStage";
    return ctx.Fail("a level has at least 1 stage, got " + std::to_string(room.m_TotalStage));
  }
  if (room.m_CurStage < 1 || room.m_CurStage > room.m_TotalStage) {
    ctx.fieldName = "LWStageRoom.m_CurStage";
    return ctx.Fail("stage " + std::to_string(room.m_CurStage) + " is outside 1.." +
                    std::to_string(room.m_TotalStage));
  }
  return engine::Status::Ok();
}

}  // namespace

void RegisterStageTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  using engine::RegisterComponent;

  // Stage and count come from Init, not from content.
  RegisterComponent<LWStageTransitionBase>("LWStageTransitionBase");
  RegisterComponent<LWStageTransitionDefault, LWStageTransitionBase>("LWStageTransitionDefault");
  RegisterComponent<LWStageTransitionOld, LWStageTransitionBase>("LWStageTransitionOld");
  RegisterComponent<LWStageTransitionFsm, LWStageTransitionBase>("LWStageTransitionFsm")
      .Method("TransformMiddle", &LWStageTransitionFsm::TransformMiddle)
      .Method("TransformEnd", &LWStageTransitionFsm::TransformEnd);
  RegisterComponent<LWStageRoom>("LWStageRoom")
      .Field("m_TotalStage", &LWStageRoom::m_TotalStage)
      .Field("m_CurStage", &LWStageRoom::m_CurStage)
      .info()
      .afterLoad = CheckStages;

  using Base = engine::FsmStateAction;
  engine::RegisterAction<LWSetStage, Base>("LWSetStage").Field("Stage", &LWSetStage::Stage);
  engine::RegisterAction<LWCameraVisbleStageBox, Base>("LWCameraVisbleStageBox")
      .Field("Visble", &LWCameraVisbleStageBox::Visble);
}

}  // namespace lockwise
