#pragma once
// Test bed of the settings panel, on the result panels' (the game's real
// start-up over FsmRoom with the HUD shown, level loads recorded, the level
// selection laid over the content, adverts recorded): the panel opened with
// the HUD's menu button, drags on its slider through injected touches and
// the progress as written to the save file.

#include "lockwise/progress/UserData.h"
#include "screens/result/ResultTest.h"

namespace lockwise {
class SetUpPanel;
class SetUpPanelCtrl;
}  // namespace lockwise

namespace setuptest {

class SetUpTest : public resulttest::ResultTest {
 protected:
  void OpenWithMenu();
  // Shows the panel through the UI manager and waits until its frame is open.
  void ShowOpened();
  // A press on the slider's handle, moved in steps to `fraction` of the
  // handle's sliding area (outside 0..1 goes past an end), then released.
  void DragSlider(float fraction);
  // Ends Record and forgets what it recorded.
  void StopRecording();
  static bool SaveRequested();
  // The progress in the save file now.
  static lockwise::UserData Saved();

  lockwise::SetUpPanelCtrl* setUp() const;
  lockwise::SetUpPanel* panel() const;
};

}  // namespace setuptest
