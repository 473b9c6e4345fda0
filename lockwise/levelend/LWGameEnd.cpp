/*
 * Runs the fixed sequence that ends a level, with the panel id and the recording step supplied by
 * subclasses. Input is stopped first, the result is recorded before the panel appears, and
 * "GameOver" comes last because it starts the clearing of the scene.
 */
#include "lockwise/levelend/LWGameEnd.h"

#include <any>
#include <memory>

#include "engine/render/Sprite.h"
#include "framework/events/TBEventManager.h"
#include "framework/ui/TBUIEvent.h"
#include "lockwise/drag/DragManager.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/fsm/LWHelpUtils.h"

namespace lockwise {

LWGameEnd::LWGameEnd() : sprite(engine::FsmObject::OfAsset<engine::Sprite>()) {}

void LWGameEnd::OnEnter() {
  DragManager::SP()->ForceDestroy();
  LWHelpUtils::SetSceneTapsEnabled(false);
  Tamber::TBEventManager* events = Tamber::TBEventManager::SP();
  if (events) events->ExecuteEvent(LWEvent::GameTouchBan, {std::any(false)});
  recordResult();
  if (events) {
    // The cast gives null for no asset or one that is not a sprite, and the picture is then
    // skipped. It is sent before UIShow so that the panel has it when shown.
    if (auto picture = std::dynamic_pointer_cast<engine::Sprite>(sprite.asset()))
      events->ExecuteEvent(Tamber::TBUIEvent::UIUserData, {std::any(panel()), std::any(picture)});
    events->ExecuteEvent(Tamber::TBUIEvent::UIShow, {std::any(panel())});
    events->ExecuteEvent(LWEvent::GameOver);
  }
  Finish();
}

}  // namespace lockwise
