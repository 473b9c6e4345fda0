#pragma once
// What input modules read, as an overridable interface over engine::Input:
// tests and special devices replace it on a module (SetInputOverride).
// Named axes and buttons map to keys: "Horizontal" (arrows, A/D),
// "Vertical" (arrows, W/S), "Submit" (Return, Space), "Cancel" (Escape).

#include <optional>
#include <string_view>

#include "engine/math/Vec.h"
#include "engine/platform/Input.h"

namespace engine {

class BaseInput {
 public:
  virtual ~BaseInput() = default;

  virtual Vec2 mousePosition() const { return Input::mousePosition(); }
  virtual Vec2 mouseScrollDelta() const { return Input::mouseScrollDelta(); }
  virtual bool GetMouseButton(int button) const { return Input::GetMouseButton(button); }
  virtual bool GetMouseButtonDown(int button) const { return Input::GetMouseButtonDown(button); }
  virtual bool GetMouseButtonUp(int button) const { return Input::GetMouseButtonUp(button); }
  virtual bool mousePresent() const { return Input::mousePresent(); }

  // A touch device: Android, and the desktop while the mouse is presented
  // as finger 0. SetTouchSupported overrides the answer.
  virtual bool touchSupported() const;
  void SetTouchSupported(std::optional<bool> supported) { m_touchSupported = supported; }
  virtual int touchCount() const { return Input::touchCount(); }
  virtual const Touch& GetTouch(int index) const { return Input::GetTouch(index); }

  virtual float GetAxisRaw(std::string_view axis) const;
  virtual bool GetButtonDown(std::string_view button) const;

 private:
  std::optional<bool> m_touchSupported;
};

}  // namespace engine
