#pragma once
// Input module base for pointers: one record per pointer id (fingers by
// their id, mouse buttons by kMouseLeftId and friends), raycasting of
// pointer positions, enter/exit, drag start with the event system's
// threshold, and selection clearing. Records are reused from a free list,
// so steady-state processing does not allocate.

#include <memory>
#include <utility>
#include <vector>

#include "engine/events/BaseInputModule.h"
#include "engine/events/EventData.h"

namespace engine {

struct Touch;

class PointerInputModule : public BaseInputModule {
 public:
  PointerInputModule();
  ~PointerInputModule() override;

  static constexpr int kMouseLeftId = -1;
  static constexpr int kMouseRightId = -2;
  static constexpr int kMouseMiddleId = -3;

  enum class FramePressState { Pressed, Released, PressedAndReleased, NotChanged };

  struct MouseButtonEventData {
    FramePressState buttonState = FramePressState::NotChanged;
    PointerEventData* buttonData = nullptr;
    bool PressedThisFrame() const {
      return buttonState == FramePressState::Pressed || buttonState == FramePressState::PressedAndReleased;
    }
    bool ReleasedThisFrame() const {
      return buttonState == FramePressState::Released || buttonState == FramePressState::PressedAndReleased;
    }
  };

  // Left, right and middle button records of the mouse for one frame.
  struct MouseState {
    MouseButtonEventData buttons[3];
    MouseButtonEventData& GetButtonState(InputButton b) { return buttons[static_cast<int>(b)]; }
    bool AnyPressesThisFrame() const;
    bool AnyReleasesThisFrame() const;
  };

  bool IsPointerOverGameObject(int pointerId) const override;

  // The record held for `pointerId`, or null (never creates one).
  PointerEventData* GetLastPointerEventData(int pointerId) const;
  size_t pointerDataCount() const { return m_pointerData.size(); }

 protected:
  // The record of `id`; creates one when `create`. Returns true if created.
  bool GetPointerData(int id, PointerEventData*& data, bool create);
  void RemovePointerData(PointerEventData* data);
  // Removes the record of every pointer id for which `drop(id)` is true.
  template <class Pred>
  void RemovePointerDataIf(Pred drop) {
    for (size_t i = m_pointerData.size(); i-- > 0;)
      if (drop(m_pointerData[i].first)) RemovePointerData(m_pointerData[i].second.get());
  }
  // Discards every record (the next press of any pointer starts afresh).
  void ClearPointerData();

  // Updates (or creates) the record of a touch and raycasts it.
  PointerEventData* GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released);
  // Updates the three mouse button records and raycasts the left one.
  virtual MouseState& GetMousePointerEventData(int id = 0);
  FramePressState StateForMouseButton(int buttonId) const;
  static void CopyFromTo(const PointerEventData& from, PointerEventData& to);

  static bool ShouldStartDrag(Vec2 pressPos, Vec2 currentPos, float threshold, bool useDragThreshold);
  // Enter/exit for the object now under the pointer.
  virtual void ProcessMove(PointerEventData& data);
  // Begin drag once past the threshold, then drag.
  virtual void ProcessDrag(PointerEventData& data);

  // Clears the selection (and every hover) of all records.
  void ClearSelection();
  // Deselects when the press lands outside the selected object.
  void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data);

 private:
  std::vector<std::pair<int, std::unique_ptr<PointerEventData>>> m_pointerData;
  std::vector<std::unique_ptr<PointerEventData>> m_freeRecords;
  MouseState m_mouseState;
};

}  // namespace engine
