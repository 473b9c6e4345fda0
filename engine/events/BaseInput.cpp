/*
 * Answers the named axis and button queries by polling fixed keys through Input at the time of the
 * call, and decides whether touch is reported. Key state is not kept between calls.
 */
#include "engine/events/BaseInput.h"

namespace engine {

bool BaseInput::touchSupported() const {
  // The test is for the presence of an override, not its value, so an override of false also ends
  // the search here.
  if (m_touchSupported) return *m_touchSupported;
#if defined(__ANDROID__)
  return true;
#else
  return Input::mouseAsTouch();
#endif
}

float BaseInput::GetAxisRaw(std::string_view axis) const {
  // Opposite keys cancel: LeftArrow with D gives -1 + 1 = 0, while LeftArrow with A still gives
  // -1. An unknown axis name yields 0.
  float v = 0;
  if (axis == "Horizontal") {
    if (Input::GetKey(KeyCode::LeftArrow) || Input::GetKey(KeyCode::A)) v -= 1;
    if (Input::GetKey(KeyCode::RightArrow) || Input::GetKey(KeyCode::D)) v += 1;
  } else if (axis == "Vertical") {
    if (Input::GetKey(KeyCode::DownArrow) || Input::GetKey(KeyCode::S)) v -= 1;
    if (Input::GetKey(KeyCode::UpArrow) || Input::GetKey(KeyCode::W)) v += 1;
  }
  return v;
}

bool BaseInput::GetButtonDown(std::string_view button) const {
  if (button == "Submit") return Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space);
  if (button == "Cancel") return Input::GetKeyDown(KeyCode::Escape);
  if (button == "Horizontal")
    return Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetKeyDown(KeyCode::RightArrow) ||
           Input::GetKeyDown(KeyCode::A) || Input::GetKeyDown(KeyCode::D);
  if (button == "Vertical")
    return Input::GetKeyDown(KeyCode::UpArrow) || Input::GetKeyDown(KeyCode::DownArrow) ||
           Input::GetKeyDown(KeyCode::W) || Input::GetKeyDown(KeyCode::S);
  return false;
}

}  // namespace engine
