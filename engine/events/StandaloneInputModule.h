#pragma once
// The standard touch-and-mouse input module: touches when any are present,
// else the mouse (left, right, middle buttons, hover, wheel) unless the
// mouse is presented as finger 0 (Input::mouseAsTouch); navigation
// moves, submit and cancel for the selected object. Add it (with an
// EventSystem, added automatically) to one object of a scene.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/events/PointerInputModule.h"

namespace engine {

class StandaloneInputModule : public PointerInputModule {
 public:
  std::string m_HorizontalAxis = "Horizontal";
  std::string m_VerticalAxis = "Vertical";
  std::string m_SubmitButton = "Submit";
  std::string m_CancelButton = "Cancel";
  float m_InputActionsPerSecond = 10;
  float m_RepeatDelay = 0.5f;
  bool m_ForceModuleActive = false;

  void UpdateModule() override;
  bool IsModuleSupported() const override;
  bool ShouldActivateModule() const override;
  void ActivateModule() override;
  void DeactivateModule() override;
  void Process() override;

  GameObject* GetCurrentFocusedGameObject() const { return m_CurrentFocusedGameObject.Get(); }

 protected:
  // Processes every touch; true when any touch was present.
  virtual bool ProcessTouchEvents();
  virtual void ProcessTouchPress(PointerEventData& data, bool pressed, bool released);
  virtual void ProcessMouseEvent(int id = 0);
  virtual void ProcessMousePress(MouseButtonEventData& data);

  bool SendUpdateEventToSelectedObject();
  bool SendMoveEventToSelectedObject();
  bool SendSubmitEventToSelectedObject();

  // The press half and release half of the press/release step, shared by
  // touches and mouse buttons.
  void PressStep(PointerEventData& data, GameObject* currentOverGo, bool isTouch);
  void ReleaseStep(PointerEventData& data, GameObject* currentOverGo, bool isTouch);

  float m_PrevActionTime = 0;
  Vec2 m_LastMoveVector;
  int m_ConsecutiveMoveCount = 0;
  Vec2 m_LastMousePosition;
  Vec2 m_MousePosition;
  Ref<GameObject> m_CurrentFocusedGameObject;

 private:
  Vec2 GetRawMoveVector() const;
};

}  // namespace engine
