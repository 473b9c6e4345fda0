/*
 * Owns the record of the current drag and drives it from a scheduler callback each loop: the entry
 * is moved while the finger is down, and a lifted finger leads to a verdict from the DropComponent
 * under it. Every ending that reports to the entry first detaches the record through Take, so a
 * callback sees no drag in progress and cannot end the same one twice. Init must run before a drag
 * can be followed.
 */
#include "lockwise/drag/DragManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/events/EventData.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "framework/director/TBDirector.h"
#include "framework/schedule/TBSchedule.h"
#include "lockwise/drag/DragDataInfo.h"
#include "lockwise/drag/DragEntryComponent.h"
#include "lockwise/drag/DropComponent.h"
#include "widgets/input/TBInputModule.h"

namespace lockwise {
namespace {

// The director's camera wins; the engine's main camera serves when there is no director or it has
// none.
engine::Camera* mainCamera() {
  if (Tamber::TBDirector* d = Tamber::TBDirector::SP())
    if (engine::Camera* c = d->MainCamera()) return c;
  return engine::Camera::main();
}

Tamber::TBInputModule* inputModule() {
  Tamber::TBDirector* d = Tamber::TBDirector::SP();
  return d ? dynamic_cast<Tamber::TBInputModule*>(d->TBInputModule()) : nullptr;
}

}  // namespace

DragManager::~DragManager() {
  // The scheduled handler is bound to this object, so it must not stay registered after the object
  // is gone.
  if (Tamber::TBSchedule* schedule = Tamber::TBSchedule::SP()) schedule->RemoveAllSchedule(this);
}

void DragManager::Init() {
  if (Tamber::TBSchedule* schedule = Tamber::TBSchedule::SP())
    schedule->AddScheduleEntry(Tamber::TBLoopHandler::Bind<&DragManager::_onLoop>(this), this);
}

void DragManager::StartDrag(std::shared_ptr<DragDataInfo> dragDataInfo) {
  // The drag it replaces goes back where it came from rather than being lost.
  if (std::shared_ptr<DragDataInfo> previous = Take())
    if (DragEntryComponent* entry = previous->DragEntry.Get()) entry->OnDrop(false, *previous);
  // A null record therefore still ends the previous drag, as a return, and starts nothing.
  if (!dragDataInfo) return;
  DragEntryComponent* entry = dragDataInfo->DragEntry.Get();
  if (!entry) return;  // nothing follows the finger: there is no drag
  // From here on the entry's own destroy and focus hooks may call CancelDrag.
  entry->m_inDrag = true;
  m_DragDataInfo = std::move(dragDataInfo);
}

void DragManager::ForceDestroy() {
  if (std::shared_ptr<DragDataInfo> drag = Take())
    if (DragEntryComponent* entry = drag->DragEntry.Get()) entry->ForceDestroy();
}

void DragManager::CancelDrag(DragEntryComponent* entry) {
  if (!m_DragDataInfo || m_DragDataInfo->DragEntry.Get() != entry) return;
  // OnDrop may destroy the entry, whose OnDestroy would cancel again; Take has cleared m_inDrag by
  // then. The local pointer keeps the record alive through the call.
  std::shared_ptr<DragDataInfo> drag = Take();
  entry->OnDrop(false, *drag);
}

std::shared_ptr<DragDataInfo> DragManager::Take() {
  if (m_DragDataInfo)
    if (DragEntryComponent* entry = m_DragDataInfo->DragEntry.Get()) entry->m_inDrag = false;
  return std::exchange(m_DragDataInfo, nullptr);
}

void DragManager::_onLoop(float /*dlt*/) {
  if (!m_DragDataInfo) return;
  DragEntryComponent* entry = m_DragDataInfo->DragEntry.Get();
  if (!entry) {
    // Destroyed without its destroy hook (never woken): nothing to tell.
    m_DragDataInfo = nullptr;
    return;
  }
  if (engine::Input::touchCount() > 0) {
    const engine::Touch& touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Ended) {
      // Detached before judging, so a target or entry may start a new drag from its OnDrop without
      // this one being returned as replaced.
      std::shared_ptr<DragDataInfo> drag = Take();
      FindDropGo(touch.fingerId, *drag);
      return;
    }
    if (touch.phase == engine::TouchPhase::Canceled) {
      CancelDrag(entry);
      return;
    }
    entry->MovePosition(mainCamera(), touch.position);
  } else if (engine::Input::GetMouseButton(0)) {
    entry->MovePosition(mainCamera(), engine::Input::mousePosition());
  }
}

void DragManager::FindDropGo(int fingerId, DragDataInfo& drag) {
  bool accepted = false;
  Tamber::TBInputModule* module = inputModule();
  // No module, no pointer data, an invalid raycast or a refusing target all leave accepted false.
  if (engine::PointerEventData* pointer = module ? module->GetCurPointerData(fingerId) : nullptr)
    if (pointer->pointerCurrentRaycast.isValid())
      if (engine::GameObject* hit = pointer->pointerCurrentRaycast.gameObject.Get())
        if (DropComponent* target = hit->GetComponent<DropComponent>(); target && target->DropJudge(drag)) {
          target->OnDrop(drag);
          accepted = true;
        }
  // The entry hears last, so it can read what the target wrote into the shared data, such as
  // IsDelete. It is fetched again through the Ref because the target's OnDrop may have destroyed
  // it.
  if (DragEntryComponent* entry = drag.DragEntry.Get()) entry->OnDrop(accepted, drag);
}

}  // namespace lockwise
