/*
 * Registers the event components with the reflection layer, each under a string name, along with
 * pointers to the fields to expose. A type that names a base as its second template argument is
 * registered after that base, so the calls run from BaseInputModule down to StandaloneInputModule
 * and from BaseRaycaster to Physics2DRaycaster. Keep that order when adding a type.
 */
#include "engine/events/EventTypes.h"

#include "engine/events/EventSystem.h"
#include "engine/events/Physics2DRaycaster.h"
#include "engine/events/StandaloneInputModule.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void RegisterEventTypes() {
  RegisterComponent<EventSystem>("EventSystem")
      .Field("firstSelected", &EventSystem::m_firstSelected)
      .Field("sendNavigationEvents", &EventSystem::m_sendNavigationEvents)
      .Field("dragThreshold", &EventSystem::m_dragThreshold);
  RegisterComponent<BaseInputModule>("BaseInputModule");
  RegisterComponent<PointerInputModule, BaseInputModule>("PointerInputModule");
  // The field strings are independent of the member names: renaming a member here leaves its
  // registered name unchanged.
  RegisterComponent<StandaloneInputModule, PointerInputModule>("StandaloneInputModule")
      .Field("horizontalAxis", &StandaloneInputModule::m_HorizontalAxis)
      .Field("verticalAxis", &StandaloneInputModule::m_VerticalAxis)
      .Field("submitButton", &StandaloneInputModule::m_SubmitButton)
      .Field("cancelButton", &StandaloneInputModule::m_CancelButton)
      .Field("inputActionsPerSecond", &StandaloneInputModule::m_InputActionsPerSecond)
      .Field("repeatDelay", &StandaloneInputModule::m_RepeatDelay)
      .Field("forceModuleActive", &StandaloneInputModule::m_ForceModuleActive);
  RegisterComponent<BaseRaycaster>("BaseRaycaster");
  RegisterComponent<Physics2DRaycaster, BaseRaycaster>("Physics2DRaycaster")
      .Field("maxRayIntersections", &Physics2DRaycaster::m_maxRayIntersections)
      .Field("eventMask", &Physics2DRaycaster::m_eventMask);
}

}  // namespace engine
