/*
 * Registers the two input components and fills in two director hooks. Nothing is added to an
 * object here: the module and the raycaster are created when the hooks are called with their
 * target objects.
 */
#include "widgets/input/InputTypes.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/director/TBDirectorHooks.h"
#include "framework/utils/TBUtility.h"
#include "widgets/input/TB2DRaycaster.h"
#include "widgets/input/TBInputModule.h"

namespace Tamber {

void RegisterInputTypes() {
  engine::RegisterComponent<TBInputModule, engine::StandaloneInputModule>("TBInputModule")
      .Field("m_Ban", &TBInputModule::m_Ban)
      .Field("m_HorizontalAxis", &TBInputModule::m_HorizontalAxis)
      .Field("m_VerticalAxis", &TBInputModule::m_VerticalAxis)
      .Field("m_SubmitButton", &TBInputModule::m_SubmitButton)
      .Field("m_CancelButton", &TBInputModule::m_CancelButton)
      .Field("m_InputActionsPerSecond", &TBInputModule::m_InputActionsPerSecond)
      .Field("m_RepeatDelay", &TBInputModule::m_RepeatDelay)
      .Field("m_ForceModuleActive", &TBInputModule::m_ForceModuleActive)
      .Method("SetBan", &TBInputModule::SetBan);
  engine::RegisterComponent<TB2DRaycaster, engine::Physics2DRaycaster>("TB2DRaycaster");

  TBDirectorHooks& hooks = TBDirectorHooks::Get();
  hooks.addInputModule = [](engine::GameObject& driver) -> engine::Component* {
    auto* module = driver.AddComponent<TBInputModule>();
    // The query outlives this call, so it captures a Ref and looks the module up each time; once
    // the module is gone, it answers false instead of using a stale pointer.
    TBUtility::SetPointerOverUIQuery([ref = engine::Ref<TBInputModule>(module)](int fingerId) {
      const TBInputModule* m = ref.Get();
      return m && m->IsPointerOverUI(fingerId);
    });
    return module;
  };
  hooks.addRaycaster = [](engine::GameObject& cameraObject) {
    // Makes the hook repeatable for the same camera: a second raycaster would report the same
    // objects again. One already present keeps its own intersection limit.
    if (cameraObject.GetComponent<TB2DRaycaster>()) return;
    cameraObject.AddComponent<TB2DRaycaster>()->SetMaxRayIntersections(TB2DRaycaster::kMaxRayIntersections);
  };
}

}  // namespace Tamber
