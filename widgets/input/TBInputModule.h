#pragma once
// The game's only input module, on the director's persistent object. It
// follows the standard pointer rules and adds:
//  - Ban: while true nothing is processed (no selection, navigation or
//    pointer events; pointer records are left as they are);
//  - a strict choice of touch or mouse: a device that supports touch never
//    processes the mouse, and all pointer records are discarded in the first
//    frame without any finger down, so every tap starts from a fresh record
//    (click count 1, nothing of an earlier touch carried over);
//  - GetCurPointerData, the live record of a finger, for drag and drop.

#include "engine/core/GameObject.h"
#include "engine/events/StandaloneInputModule.h"

namespace Tamber {

class TBInputModule : public engine::StandaloneInputModule {
 public:
  enum class InputMode { Mouse = 0, Buttons = 1 };

  bool m_Ban = false;

  InputMode inputMode() const { return InputMode::Mouse; }
  bool Ban() const { return m_Ban; }
  void SetBan(bool ban) { m_Ban = ban; }

  bool forceModuleActive() const { return m_ForceModuleActive; }
  void SetForceModuleActive(bool v) { m_ForceModuleActive = v; }
  float inputActionsPerSecond() const { return m_InputActionsPerSecond; }
  void SetInputActionsPerSecond(float v) { m_InputActionsPerSecond = v; }
  float repeatDelay() const { return m_RepeatDelay; }
  void SetRepeatDelay(float v) { m_RepeatDelay = v; }
  const std::string& horizontalAxis() const { return m_HorizontalAxis; }
  void SetHorizontalAxis(std::string v) { m_HorizontalAxis = std::move(v); }
  const std::string& verticalAxis() const { return m_VerticalAxis; }
  void SetVerticalAxis(std::string v) { m_VerticalAxis = std::move(v); }
  const std::string& submitButton() const { return m_SubmitButton; }
  void SetSubmitButton(std::string v) { m_SubmitButton = std::move(v); }
  const std::string& cancelButton() const { return m_CancelButton; }
  void SetCancelButton(std::string v) { m_CancelButton = std::move(v); }

  // The record held for that finger, never creating one; null when the
  // finger has no record (not down, released in an earlier frame).
  engine::PointerEventData* GetCurPointerData(int fingerId) const {
    return GetLastPointerEventData(fingerId);
  }
  // Whether the finger's current raycast hit is a UI graphic (a hit of a
  // graphic raycaster, not a 2D scene object); false when it has no record.
  bool IsPointerOverUI(int fingerId) const;
  // The object under the left mouse pointer (mouse processing only).
  engine::GameObject* GetCurrentFocusedObject() const { return GetCurrentFocusedGameObject(); }

  void Process() override;

 protected:
  // Keeps the record of a finger released this frame until the next frame
  // (while other fingers stay down) or the first frame without any finger down.
  bool ProcessTouchEvents() override;
};

}  // namespace Tamber
