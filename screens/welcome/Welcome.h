#pragma once
// The title screen ("Welcome"): start goes to the level selection, open
// plays the first level ("Level0") again (shown only once that scene ships),
// and the sound switch turns music
// and sounds off or back on. The switch's choice is stored and its save
// requested at once, so a kill right after the tap keeps it. The buttons
// call ClickStart and ClickOpen through their bindings in the scene.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Tamber {
class TBButtonToggle;
}

namespace lockwise {

class Welcome : public engine::Component {
 public:
  static constexpr const char* kSceneName = "Welcome";
  static constexpr const char* kOpenScene = "Level0";
  // The volume the switch turns sound back on to.
  static constexpr int kSoundOnVolume = 60;

  // Its disabled look means sound off.
  engine::Ref<Tamber::TBButtonToggle> m_SoundToggle;
  // Hidden while the opening scene is not shipped.
  engine::Ref<engine::GameObject> m_OpenBtn;

  void ClickStart();
  void ClickOpen();
  // `b`: the switch is now in its disabled, sound-off state.
  void onClickSound(bool b);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  int m_soundListener = 0;
};

}  // namespace lockwise
