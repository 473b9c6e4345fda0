#pragma once
// Records handed to event handlers: the base record (used flag, event
// system, selection), axis records for navigation and pointer records for
// touches and mouse buttons.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/RaycastResult.h"
#include "engine/math/Vec.h"

namespace engine {

class BaseInputModule;
class Camera;
class EventSystem;
class GameObject;

class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* eventSystem = nullptr);
  virtual ~BaseEventData();

  // A handler that consumed the event marks it used.
  bool used() const { return m_used; }
  void Use() { m_used = true; }
  // Clears the used flag before the record is sent again.
  virtual void Reset() { m_used = false; }

  EventSystem* eventSystem() const;
  BaseInputModule* currentInputModule() const;
  GameObject* selectedObject() const;
  void SetSelectedObject(GameObject* go);

 protected:
  bool m_used = false;
  Ref<EventSystem> m_eventSystem;
};

enum class MoveDirection { Left, Up, Right, Down, None };

class AxisEventData : public BaseEventData {
 public:
  using BaseEventData::BaseEventData;
  Vec2 moveVector;
  MoveDirection moveDir = MoveDirection::None;
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

// One pointer (a finger, or a mouse button). Objects are weak handles: a
// record outlives the objects it names without dangling.
class PointerEventData : public BaseEventData {
 public:
  explicit PointerEventData(EventSystem* eventSystem = nullptr);

  int pointerId = -1;
  Vec2 position;       // screen pixels, origin bottom left
  Vec2 delta;          // movement since the last frame
  Vec2 pressPosition;  // where the current press began
  Vec2 scrollDelta;
  float clickTime = 0;  // unscaled time of the last press
  int clickCount = 0;
  InputButton button = InputButton::Left;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  bool dragging = false;

  Ref<GameObject> pointerEnter;     // object the pointer is over (hover)
  Ref<GameObject> rawPointerPress;  // object hit at press, handler or not
  Ref<GameObject> pointerDrag;      // drag handler of the current press
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // Objects entered, from pointerEnter up its parents.
  std::vector<Ref<GameObject>> hovered;

  // The object that received the press; setting a different one remembers
  // the old value as lastPress (for counting double clicks).
  GameObject* pointerPress() const;
  void SetPointerPress(GameObject* go);
  GameObject* lastPress() const;

  Camera* enterEventCamera() const;
  Camera* pressEventCamera() const;

  bool IsPointerMoving() const { return delta.x * delta.x + delta.y * delta.y > 0; }
  bool IsScrolling() const { return scrollDelta.x * scrollDelta.x + scrollDelta.y * scrollDelta.y > 0; }

  // Returns the record to the state of a freshly made one (keeping buffer
  // capacity), for pointer records that are reused.
  void ResetToFresh();

 private:
  Ref<GameObject> m_pointerPress;
  Ref<GameObject> m_lastPress;
};

}  // namespace engine
