#pragma once
// Controller of the settings panel (UI id SetUpPanel), the in-level menu.
// Each showing reloads the stored volume into the slider and the sound-off
// indicator and pops the frame open. Moving the slider sets the music volume
// at once and stores the volume (0 also means sound off); the progress save
// is requested at each change, so that a kill right after it loses nothing,
// and again when the panel hides or goes away after a change. Replay plays
// the level again, home goes to the level selection on the level's page,
// and the answer button asks for a rewarded video: once it was watched this
// panel closes and the tip panel opens.

#include "framework/ui/TBUICtrlTemplate.h"
#include "screens/common/TipVideo.h"
#include "screens/setup/SetUpPanel.h"

namespace lockwise {

class SetUpPanelCtrl : public Tamber::TBUICtrlTemplate<SetUpPanel> {
 public:
  explicit SetUpPanelCtrl(Tamber::TBUIVo vo) : TBUICtrlTemplate(std::move(vo)) {}

  SetUpPanel* view() const { return m_view.Get(); }
  bool soundDirty() const { return m_soundDirty; }
  int volume() const { return m_volume; }

 protected:
  void created() override;
  void showed() override;
  void hided() override;
  void destoryed() override;

 private:
  void onSoundValueChanged(float num);
  void onClickReplay();
  void onClickHome();
  void onClickAnswer();
  void saveIfDirty() const;

  bool m_soundDirty = false;
  int m_volume = 0;
  TipVideo m_TipVideo{*this, [this] { clickCloseUI(); }};
};

}  // namespace lockwise
