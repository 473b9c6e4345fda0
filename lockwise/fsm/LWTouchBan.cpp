#include "lockwise/fsm/LWTouchBan.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/events/Physics2DRaycaster.h"
#include "engine/render/Camera.h"
#include "framework/director/TBDirector.h"
#include "framework/events/TBEventManager.h"
#include "lockwise/fsm/LWEvent.h"
#include "widgets/input/TBInputModule.h"

namespace lockwise {

namespace {
engine::Camera* mainCamera() {
  if (Tamber::TBDirector* d = Tamber::TBDirector::SP())
    if (engine::Camera* c = d->MainCamera()) return c;
  return engine::Camera::main();
}
}  // namespace

void LWTouchBan::OnEnter() {
  const bool ban = Ban.Value();
  if (IsGlobal.Value()) {
    if (Tamber::TBDirector* d = Tamber::TBDirector::SP())
      if (auto* module = dynamic_cast<Tamber::TBInputModule*>(d->TBInputModule())) module->SetBan(ban);
  } else {
    if (engine::Camera* camera = mainCamera())
      if (auto* raycaster = camera->gameObject()->GetComponent<engine::Physics2DRaycaster>())
        raycaster->SetEnabled(!ban);
    if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP())
      events->ExecuteEvent(LWEvent::GameTouchBan, {std::any(!ban)});
  }
  Finish();
}

}  // namespace lockwise
