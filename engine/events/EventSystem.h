#pragma once
// The event system: one per running game (the first enabled one is
// current). Each frame, first in the Update phase, it ticks its input
// modules, activates the first supported one and lets it process input.
// It also holds the selected object and the drag threshold, and sorts the
// hits of all raycasters for the modules.

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/RaycastResult.h"

namespace engine {

class BaseEventData;
class BaseInputModule;
class GameObject;
class PointerEventData;

class EventSystem : public Component {
 public:
  // Updates before every other component.
  static constexpr int kExecutionOrder = -32000;

  Ref<GameObject> m_firstSelected;
  bool m_sendNavigationEvents = true;
  int m_dragThreshold = 10;  // pixels a pointer moves before a drag begins

  EventSystem();
  ~EventSystem() override;

  static EventSystem* current();

  GameObject* currentSelectedGameObject() const { return m_currentSelected.Get(); }
  GameObject* firstSelectedGameObject() const { return m_firstSelected.Get(); }
  void SetFirstSelectedGameObject(GameObject* go) { m_firstSelected = go; }
  // Sends deselect to the old selection and select to the new one; ignored
  // while a selection change is already being sent.
  void SetSelectedGameObject(GameObject* go, BaseEventData* data = nullptr);
  bool alreadySelecting() const { return m_selecting; }

  int pixelDragThreshold() const { return m_dragThreshold; }
  void SetPixelDragThreshold(int pixels) { m_dragThreshold = pixels; }
  bool sendNavigationEvents() const { return m_sendNavigationEvents; }
  void SetSendNavigationEvents(bool send) { m_sendNavigationEvents = send; }
  // Whether the application has focus.
  bool isFocused() const;

  BaseInputModule* currentInputModule() const;
  // Modules on this object, refreshed when one is enabled or disabled.
  void UpdateModules();

  // All hits under data.position from every enabled raycaster, best first:
  // camera depth (higher first), module priorities, sorting layer and order
  // (higher first), depth inside a canvas (higher first), distance (nearer
  // first), then each module's own order. Stable and allocation-free once
  // `out` and the internal buffer have grown.
  void RaycastAll(PointerEventData& data, std::vector<RaycastResult>& out);
  // Whether `a` sorts before `b` by the rules above (ties: false).
  static bool RaycastBefore(const RaycastResult& a, const RaycastResult& b);

  // True when the pointer (or, with -1, any mouse pointer) is over an object.
  bool IsPointerOverGameObject(int pointerId = -1) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void TickModules();
  void ChangeEventModule(BaseInputModule* module);

  // Sorting state, reused: each module's sort keys are read once per call.
  struct ModuleKey {
    const BaseRaycaster* module;
    const BaseRaycaster* root;
    float cameraDepth;
    bool hasCamera;
    int sortOrderPriority;
    int renderOrderPriority;
  };
  bool Before(size_t a, size_t b, const std::vector<RaycastResult>& results) const;
  void SortResults(std::vector<RaycastResult>& results);

  std::vector<BaseInputModule*> m_modules;
  Ref<BaseInputModule> m_currentModule;
  Ref<GameObject> m_currentSelected;
  bool m_selecting = false;
  std::vector<RaycastResult> m_sortBuffer;
  std::vector<ModuleKey> m_moduleKeys;
  std::vector<uint16_t> m_keyOf;  // result index -> module key
  std::vector<uint32_t> m_order, m_orderBuffer;
};

}  // namespace engine
