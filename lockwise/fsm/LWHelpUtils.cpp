/*
 * Provides static helpers that find their targets at call time, so callers need no references of
 * their own. The one piece of state kept here is the drag layer, held as a Ref.
 */
#include "lockwise/fsm/LWHelpUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/events/Physics2DRaycaster.h"
#include "engine/fsm/Fsm.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "framework/director/TBDirector.h"
#include "framework/utils/LanguageCode.h"

namespace lockwise {

namespace {
// The static is created on first use, and both accessors below go through this function to reach
// the same Ref.
engine::Ref<engine::RectTransform>& dragLayer() {
  static engine::Ref<engine::RectTransform> layer;
  return layer;
}
// Prefers the director's camera and falls back to the engine's main camera when there is no
// director or it has none.
engine::Camera* mainCamera() {
  if (Tamber::TBDirector* d = Tamber::TBDirector::SP())
    if (engine::Camera* c = d->MainCamera()) return c;
  return engine::Camera::main();
}
}  // namespace

engine::RectTransform* LWHelpUtils::ItemDragLayer() { return dragLayer().Get(); }

void LWHelpUtils::SetItemDragLayer(engine::RectTransform* layer) { dragLayer() = layer; }

std::string LWHelpUtils::SystemLanguage() { return Tamber::SystemLanguageCode(); }

void LWHelpUtils::ChangeFSMState(engine::Fsm* fsm, std::string_view stateName) {
  if (!fsm) return;
  // A running machine can switch now; one that has not started gets a new start state instead, and
  // an unknown name is logged there.
  if (fsm->started()) {
    fsm->SwitchState(stateName);
    return;
  }
  if (!fsm->SetStartState(stateName))
    engine::log::Warn(fsm->Describe() + ": no state '" + std::string(stateName) + "' to start in");
}

void LWHelpUtils::SetSceneTapsEnabled(bool enabled) {
  if (engine::Camera* camera = mainCamera())
    if (auto* raycaster = camera->gameObject()->GetComponent<engine::Physics2DRaycaster>())
      raycaster->SetEnabled(enabled);
}

}  // namespace lockwise
