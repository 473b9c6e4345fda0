#pragma once
// Shared values and helpers of the escape-game framework's state-machine
// bridge: the reasons for hiding the HUD's stage-button box, the layer that
// dragged items are placed under, the game's language code and moving a
// machine to a state.

#include <string>
#include <string_view>

namespace engine {
class Fsm;
class RectTransform;
}  // namespace engine

namespace lockwise {

class LWHelpUtils {
 public:
  // Bits of the HUD's stage-button box hide reasons.
  static constexpr int StageVisbleBox_Switch_Mask = 1;  // a stage switch is under way
  static constexpr int StageVisbleBox_Camera_Mask = 2;  // a level script hid the box

  // The HUD's root rectangle while the HUD exists; null otherwise.
  static engine::RectTransform* ItemDragLayer();
  static void SetItemDragLayer(engine::RectTransform* layer);

  // The game's code for the device language: "zh-cn", "zh-hk", "jp", "ko" or "en"
  // (Tamber::SystemLanguageCode).
  static std::string SystemLanguage();

  // A started machine switches to `stateName` at once; one that has not
  // started yet will start there instead of its designed start state.
  static void ChangeFSMState(engine::Fsm* fsm, std::string_view stateName);

  // Enables or disables the 2D raycaster of the main camera, when it has
  // one: taps on scene objects resume or stop (the UI is not affected).
  static void SetSceneTapsEnabled(bool enabled);
};

}  // namespace lockwise
