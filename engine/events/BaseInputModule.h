#pragma once
// Base of input modules: the component that turns input into events for the
// event system on the same object (added if missing). The event system
// calls the hooks below each frame; every step is virtual so that a game's
// own module can change how input is processed.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/events/EventData.h"
#include "engine/events/RaycastResult.h"

namespace engine {

class BaseInput;
class EventSystem;
class GameObject;

class BaseInputModule : public Component {
 public:
  BaseInputModule();
  ~BaseInputModule() override;

  // Processing of one frame, called on the active module only.
  virtual void Process() = 0;
  // Called every frame on every module before the active one is chosen.
  virtual void UpdateModule() {}
  virtual bool IsModuleSupported() const { return true; }
  virtual bool ShouldActivateModule() const;
  virtual void ActivateModule() {}
  virtual void DeactivateModule() {}
  virtual bool IsPointerOverGameObject(int /*pointerId*/) const { return false; }
  // Desktop systems ignore input while the window has no focus.
  virtual bool ShouldIgnoreEventsOnNoFocus() const;

  BaseInput& input() const;
  // Reads from `input` instead of engine::Input (not owned; null restores).
  void SetInputOverride(BaseInput* input) { m_inputOverride = input; }
  EventSystem* eventSystem() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
  static MoveDirection DetermineMoveDirection(float x, float y, float deadZone = 0.6f);
  static GameObject* FindCommonRoot(GameObject* a, GameObject* b);

  // Sends exit to the objects the pointer left and enter to those it entered
  // (up to their common parent), updating pointerEnter and hovered.
  void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget);

  // Reused records (reset on each call).
  AxisEventData& GetAxisEventData(float x, float y, float deadZone);
  BaseEventData& GetBaseEventData();

  std::vector<RaycastResult> m_RaycastResultCache;

 private:
  std::unique_ptr<BaseInput> m_defaultInput;
  BaseInput* m_inputOverride = nullptr;
  std::unique_ptr<AxisEventData> m_axisEventData;
  std::unique_ptr<BaseEventData> m_baseEventData;
};

}  // namespace engine
