#include "lockwise/stage/LWStageTransitionBase.h"

#include <algorithm>
#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fsm/FsmGlobals.h"
#include "engine/render/Camera.h"
#include "framework/director/TBDirector.h"
#include "framework/events/TBEventManager.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/fsm/LWHelpUtils.h"
#include "lockwise/records/LWConfig.h"

namespace lockwise {

namespace {
void raise(const char* tag, Tamber::TBEventArgs args) {
  if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP()) events->ExecuteEvent(tag, args);
}
}  // namespace

void LWStageTransitionBase::Init(int stage, int totalStage) {
  m_TotalStage = totalStage;
  Tamber::TBDirector* director = Tamber::TBDirector::SP();
  m_Camera = director ? director->MainCamera() : nullptr;
  if (!m_Camera) m_Camera = engine::Camera::main();  // a scene run without the director
  m_Interval = LWConfig::SP()->LWStageTransitionInterval();
  engine::FsmGlobals& globals = engine::FsmGlobals::Get();
  (void)globals.EnsureLoaded();  // a broken file leaves no globals: the mirror is skipped
  m_CurStageVariable = globals.Find(kCurStageVariable, engine::FsmVarType::Int);
  // Always assigned here: a start stage of 0 equals the unset value but still
  // becomes stage 1, and the global gets the level's stage at once.
  assignCurStage(stage);
  init();
  updateCamera();
  updateGUIStageBtn();
}

engine::Camera* LWStageTransitionBase::camera() const { return m_Camera.Get(); }

int LWStageTransitionBase::Transform(int stage) {
  if (stage == m_CurStage) return m_CurStage;
  setCurStage(stage);
  if (transformLogic()) updateGUIStageBtn();
  return m_CurStage;
}

void LWStageTransitionBase::setCurStage(int stage) {
  if (stage == m_CurStage) return;
  assignCurStage(stage);
}

void LWStageTransitionBase::assignCurStage(int stage) {
  // 1 also when the level claims no stages at all.
  m_CurStage = std::max(1, std::min(stage, m_TotalStage));
  if (m_CurStageVariable) m_CurStageVariable->SetInt(m_CurStage);
}

void LWStageTransitionBase::updateCamera() {
  if (engine::Camera* cam = m_Camera.Get()) {
    engine::Transform* t = cam->transform();
    const engine::Vec3 p = t->position();
    t->SetPosition({m_Interval * static_cast<float>(m_CurStage - 1), p.y, p.z});
  }
  raise(LWEvent::LWUI_GameUI_VisbleStageBtnBox,
        {std::any(true), std::any(LWHelpUtils::StageVisbleBox_Switch_Mask)});
}

void LWStageTransitionBase::updateGUIStageBtn() {
  int mode = -1;
  if (m_TotalStage > 1) mode = m_CurStage < 2 ? 0 : m_CurStage < m_TotalStage ? 1 : 2;
  raise(LWEvent::LWUI_GameUI_UpdateStageBtn, {std::any(mode)});
}

}  // namespace lockwise
