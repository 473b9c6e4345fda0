/*
 * Registers the dragged objects, trigger reactions, drop targets and drag sources as components,
 * and LWItemDrop as a state machine action, each under a string name and some with named fields. A
 * static flag lets the work happen once, however often the function is called.
 */
#include "lockwise/drag/LWDragTypes.h"

#include "engine/fsm/Fsm.h"
#include "engine/fsm/FsmTypeBuilder.h"
#include "engine/reflect/TypeBuilder.h"
#include "lockwise/drag/DragComponent.h"
#include "lockwise/drag/DragEntryComponent.h"
#include "lockwise/drag/DropComponent.h"
#include "lockwise/drag/LWItemDragEntry.h"
#include "lockwise/drag/LWItemDragTriggerAnimate.h"
#include "lockwise/drag/LWItemDrop.h"
#include "lockwise/drag/LWItemDropComponent.h"
#include "lockwise/drag/ScrollRectDragComponent.h"
#include "lockwise/drag/UIDragEntry.h"

namespace lockwise {

void RegisterDragTypes() {
  static bool done = false;
  if (done) return;
  // Raised before the first registration, so even a call made during one returns at once.
  done = true;
  using engine::RegisterComponent;

  // Each chain below goes from base to derived: DragEntryComponent, then UIDragEntry, then
  // LWItemDragEntry.
  RegisterComponent<DragEntryComponent>("DragEntryComponent");
  RegisterComponent<UIDragEntry, DragEntryComponent>("UIDragEntry");
  RegisterComponent<LWItemDragEntry, UIDragEntry>("LWItemDragEntry");
  // Has no fields to register: its item arrives at run time through SetBagItemVo.
  RegisterComponent<LWItemDragTriggerBase>("LWItemDragTriggerBase");
  RegisterComponent<LWItemDragTriggerAnimate, LWItemDragTriggerBase>("LWItemDragTriggerAnimate")
      .Field("EnterAnimateName", &LWItemDragTriggerAnimate::EnterAnimateName)
      .Field("ExitAnimateName", &LWItemDragTriggerAnimate::ExitAnimateName);
  RegisterComponent<DropComponent>("DropComponent");
  RegisterComponent<LWItemDropComponent, DropComponent>("LWItemDropComponent")
      .Field("RaycasetValid", &LWItemDropComponent::RaycasetValid);
  RegisterComponent<DragComponent>("DragComponent");
  RegisterComponent<ScrollRectDragComponent, DragComponent>("ScrollRectDragComponent")
      .Field("m_Threshold", &ScrollRectDragComponent::m_Threshold);

  // FsmStateAction is named as the base, since this type is run by a state and is not a component.
  engine::RegisterAction<LWItemDrop, engine::FsmStateAction>("LWItemDrop")
      .Field("targetObject", &LWItemDrop::targetObject)
      .Field("fsmName", &LWItemDrop::fsmName)
      .Field("variableName", &LWItemDrop::variableName)
      .Field("isDeleteItem", &LWItemDrop::isDeleteItem)
      .Field("Event", &LWItemDrop::Event);
}

}  // namespace lockwise
