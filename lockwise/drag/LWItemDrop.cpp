/*
 * Turns an accepted item drop into changes on state machines. Listen hooks onPointerClick to the
 * target's drop component; a drop then writes the item's id to a variable if a machine is named,
 * records whether the item is used up and sends Event. The verdict travels back in the shared
 * LWItemDragDataObject, where LWItemDragEntry reads it to tell the bag.
 */
#include "lockwise/drag/LWItemDrop.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/fsm/Fsm.h"
#include "engine/log/Log.h"
#include "lockwise/drag/DragDataInfo.h"
#include "lockwise/drag/LWItemDragDataObject.h"
#include "lockwise/drag/LWItemDropComponent.h"

namespace lockwise {

namespace {
LWItemDropComponent::VoidDelegate::Handler handlerOf(LWItemDrop* action) {
  return LWItemDropComponent::VoidDelegate::Handler::Bind<&LWItemDrop::onPointerClick>(action);
}
}  // namespace

// The drop component outlives a machine destroyed on its own; it must not
// keep calling a dead action.
LWItemDrop::~LWItemDrop() { Unsubscribe(); }

void LWItemDrop::Reset() {
  targetObject = engine::FsmOwnerDefault::Owner();
  fsmName = engine::FsmString::None();
  variableName = engine::FsmString();
  isDeleteItem = true;
  Event = engine::FsmEvent();
}

void LWItemDrop::OnEnter() {
  Listen();
  Finish();
}

void LWItemDrop::Listen() {
  go = Resolve(targetObject);
  if (engine::GameObject* target = go.Get()) {
    LWItemDropComponent* drop = target->GetComponent<LWItemDropComponent>();
    if (!drop) drop = target->AddComponent<LWItemDropComponent>();
    Unsubscribe();  // never twice, whatever the order of hooks was
    m_ItemDropComponent = drop;
    drop->RaycasetValid = true;
    drop->OnDropHandle.Add(handlerOf(this));
  }
}

void LWItemDrop::OnExit() {
  // Must come before Unsubscribe, which clears m_ItemDropComponent; the other way round the object
  // would go on taking hits.
  if (LWItemDropComponent* drop = m_ItemDropComponent.Get()) drop->RaycasetValid = false;
  Unsubscribe();
}

void LWItemDrop::Unsubscribe() {
  if (LWItemDropComponent* drop = m_ItemDropComponent.Get()) drop->OnDropHandle.Remove(handlerOf(this));
  m_ItemDropComponent = nullptr;
}

engine::Fsm* LWItemDrop::findFsm(engine::GameObject* target, const std::string& name) {
  // A destroyed or never found machine leaves fsm null, so the search runs again on the next drop
  // even for the same target and name.
  if (goLastFrame != target || fsmNameLastFrame != name || !fsm) {
    fsm = target ? engine::Fsm::FindOn(*target, name) : nullptr;
    goLastFrame = target;
    fsmNameLastFrame = name;
  }
  return fsm.Get();
}

void LWItemDrop::onPointerClick(DragDataInfo& drag) {
  auto* item = std::any_cast<std::shared_ptr<LWItemDragDataObject>>(&drag.Data);
  if (!item || !*item) return;
  if (!fsmName.IsNone() && !fsmName.Value().empty()) {
    const std::string& name = fsmName.Value();
    engine::Fsm* machine = findFsm(go.Get(), name);
    if (!machine) {
      engine::log::Warn("Could not find FSM: " + name);
      // Leaves IsDelete as it was and sends no Event, so this action does not use the item up; a
      // missing variable only logs and carries on.
      return;
    }
    const std::string& variable = variableName.Value();
    if (engine::FsmVariable* v = machine->FindVariable(variable, engine::FsmVarType::Int))
      v->SetInt((*item)->Vo.ID);
    else
      engine::log::Warn("Could not find variable: " + variable);
  }
  (*item)->IsDelete = isDeleteItem.Value();
  SendEvent(Event);
}

}  // namespace lockwise
