// The settings panel: opened from the HUD's menu button into the HUD, the
// stored sound settings shown on each opening, the slider applied to the
// music and stored at once, the save written after every change and when
// the panel closes or goes away after one, and the panel's buttons.

#include <gtest/gtest.h>

#include <any>
#include <cmath>

#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/audio/TBAudioManager.h"
#include "framework/director/TBDirector.h"
#include "framework/ui/TBUIEvent.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/shared/KRInstance.h"
#include "lockwise/shared/LWUIConfig.h"
#include "screens/hud/GameUI.h"
#include "screens/setup/SetUpPanel.h"
#include "screens/setup/SetUpPanelCtrl.h"
#include "screens/setup/SetUpTest.h"
#include "widgets/buttons/TBButtonScale.h"
#include "widgets/buttons/TBButtonToggle.h"

namespace setuptest {
namespace {

using lockwise::LWUIConfig;
using lockwise::LWUserDataManager;
using Tamber::TBUIEvent;

LWUserDataManager& Progress() { return *LWUserDataManager::SP(); }
Tamber::TBAudioManager& Audio() { return *Tamber::TBAudioManager::SP(); }

class SetUpPanelTest : public SetUpTest {
 protected:
  // The sound-off picture is the one drawn.
  bool SoundOffLook() const {
    const Tamber::TBButtonToggle* toggle = panel()->SoundToggle.Get();
    const auto* image = toggle->gameObject()->GetComponent<engine::Image>();
    // Guards the comparison below: with no sound-off sprite set, an image without an override
    // would equal it, null against null, and the look would count as shown.
    EXPECT_NE(toggle->m_disableSp, nullptr);
    return toggle->isDisable() && image->overrideSprite() == toggle->m_disableSp;
  }
  float SliderValue() const { return panel()->SoundSlider->value(); }
  engine::Vec3 BoxScale() const { return panel()->Box->localScale(); }
  engine::GameObject* CloseBtn() const { return panel()->Box->gameObject()->FindChild("CloseBtn"); }
  // Panel ids in the order they were hidden. Record must have been called with UIHide first, or
  // the list is empty whatever happened.
  std::vector<int> Hidden() const {
    std::vector<int> ids;
    for (const hudtest::Raised& r : RaisedOf(TBUIEvent::UIHide)) ids.push_back(r.Int(0));
    return ids;
  }
};

TEST_F(SetUpPanelTest, TheMenuButtonOpensThePanelInsideTheHudAndItPopsOpen) {
  Record({lockwise::LWEvent::LWUI_GameUI_AddChild});
  OpenWithMenu();
  EXPECT_TRUE(setUp()->IsShow());
  EXPECT_EQ(panel()->transform()->parent(), hud()->transform());
  EXPECT_TRUE(panel()->gameObject()->activeInHierarchy());
  EXPECT_EQ(RaisedOf(lockwise::LWEvent::LWUI_GameUI_AddChild).size(), 1u);
  EXPECT_LT(BoxScale().x, 1.0f) << "the frame is still opening";
  // Twenty frames are about 0.333 s, a little more than the opening takes, so the scale has
  // reached its end value.
  Frames(20);  // 0.3 s of opening at 1/60 s
  EXPECT_FLOAT_EQ(BoxScale().x, 1.0f);
  EXPECT_FLOAT_EQ(BoxScale().y, 1.0f);
}

TEST_F(SetUpPanelTest, TheCloseButtonHidesThePanelAndReopeningOnlyActivatesIt) {
  OpenWithMenu();
  Frames(20);
  // Recording starts after the first opening, which raises LWUI_GameUI_AddChild itself. An entry
  // found later can come from the reopening alone.
  Record({TBUIEvent::UIHide, lockwise::LWEvent::LWUI_GameUI_AddChild});
  TapUI(CloseBtn());
  EXPECT_EQ(Hidden(), std::vector<int>{LWUIConfig::SetUpPanel});
  EXPECT_FALSE(setUp()->IsShow());
  EXPECT_FALSE(panel()->gameObject()->activeSelf());

  Raise(TBUIEvent::UIShow, {std::any(LWUIConfig::SetUpPanel)});
  EXPECT_TRUE(panel()->gameObject()->activeSelf());
  EXPECT_EQ(panel()->transform()->parent(), hud()->transform());
  EXPECT_TRUE(RaisedOf(lockwise::LWEvent::LWUI_GameUI_AddChild).empty());
  // No frame runs between the show and this check, so the frame still has its starting scale of
  // exactly 0.
  EXPECT_FLOAT_EQ(BoxScale().x, 0.0f) << "each showing pops the frame open again";
}

// Fills the slider and the indicator from the stored values, which must not be mistaken for a
// change by the player: nothing may be stored back, applied to the music or marked for saving.
TEST_F(SetUpPanelTest, EachOpeningShowsTheStoredSettingsAndChangesNothing) {
  struct Case {
    int volume;
    bool soundOff;
  };
  // The case of 80 with the sound off matters most. The slider cannot produce it, since it ties
  // the mute to a volume of 0, so it shows that the indicator follows the stored flag and is not
  // worked out from the volume.
  for (const Case c : {Case{25, false}, Case{0, true}, Case{80, true}, Case{100, false}}) {
    Progress().SetSoundVolume(c.volume);
    Progress().SetIsSound(c.soundOff);
    // The music volume need not match the stored volume here, because the setters above changed
    // the progress and not the audio manager. Opening has to leave it as it was.
    const int music = Audio().MusicVolume();
    Frames(1);  // no save pending
    Raise(TBUIEvent::UIShow, {std::any(LWUIConfig::SetUpPanel)});
    EXPECT_FLOAT_EQ(SliderValue(), c.volume / 100.0f) << c.volume;
    EXPECT_EQ(SoundOffLook(), c.soundOff) << c.volume;
    EXPECT_FALSE(setUp()->soundDirty()) << c.volume;
    EXPECT_FALSE(SaveRequested()) << c.volume;
    EXPECT_EQ(Progress().SoundVolume(), c.volume);
    EXPECT_EQ(Progress().IsSound(), c.soundOff);
    EXPECT_EQ(Audio().MusicVolume(), music);
    Raise(TBUIEvent::UIHide, {std::any(LWUIConfig::SetUpPanel)});
    EXPECT_FALSE(SaveRequested()) << "closing after no change saves nothing";
  }
}

TEST_F(SetUpPanelTest, ASliderValueIsStoredAsAWholePercentTruncated) {
  OpenWithMenu();
  const int effects = Audio().SoundVolume();
  struct Case {
    float value;
    int volume;
    bool soundOff;
  };
  // 0.999 gives 99.9 and is cut to 99, and 0.005 gives 0.5, is cut to 0 and so mutes. 0.01f lies
  // just below 0.01: times 100 in float it rounds to 1, but in double it would stay under 1 and be
  // cut to 0. Both muting values are followed by a louder one, so clearing the mute is checked
  // too.
  const Case cases[] = {{0.999f, 99, false}, {0.5f, 50, false}, {0.01f, 1, false}, {0.005f, 0, true},
                        {0.3f, 30, false},   {0.0f, 0, true},   {1.0f, 100, false}};
  for (const Case& c : cases) {
    // Every result is read right after this call with no frame in between, so the value has to be
    // stored and applied inside the slider's change handling.
    panel()->SoundSlider->SetValue(c.value);
    EXPECT_EQ(setUp()->volume(), c.volume) << c.value;
    EXPECT_EQ(Progress().SoundVolume(), c.volume) << c.value;
    EXPECT_EQ(Progress().IsSound(), c.soundOff) << c.value;
    EXPECT_EQ(SoundOffLook(), c.soundOff) << c.value;
    EXPECT_EQ(Audio().MusicVolume(), c.volume) << c.value;
    EXPECT_EQ(Audio().SoundVolume(), effects) << "the slider leaves the sound effects alone";
  }
}

TEST_F(SetUpPanelTest, DraggingTheSliderToTheLeftEndMutesAndBackUpClearsIt) {
  OpenWithMenu();
  Frames(20);
  // Aims a fifth of the sliding area's width past its left end, so the slider has to stop at 0
  // instead of going negative.
  DragSlider(-0.2f);
  EXPECT_FLOAT_EQ(SliderValue(), 0.0f);
  EXPECT_EQ(Progress().SoundVolume(), 0);
  EXPECT_TRUE(Progress().IsSound());
  EXPECT_TRUE(SoundOffLook());
  EXPECT_EQ(Audio().MusicVolume(), 0);

  DragSlider(0.5f);
  // The drag goes through screen positions, so the value may land slightly off the middle. The
  // next check is exact, because whatever the slider reads must be what was stored.
  EXPECT_NEAR(Progress().SoundVolume(), 50, 2);
  EXPECT_EQ(Progress().SoundVolume(), static_cast<int>(SliderValue() * 100.0f));
  EXPECT_FALSE(Progress().IsSound());
  EXPECT_FALSE(SoundOffLook());
  EXPECT_EQ(Audio().MusicVolume(), Progress().SoundVolume());
}

TEST_F(SetUpPanelTest, AChangeIsInTheSaveFileOneFrameLaterWhileThePanelStaysOpen) {
  OpenWithMenu();
  Frames(20);
  // The file must hold something other than 0 beforehand, or finding 0 after the drag would not
  // show that it was written.
  ASSERT_EQ(Saved().SoundVolume, 60);
  DragSlider(-0.2f);
  EXPECT_TRUE(setUp()->IsShow());
  Frames(1);
  const lockwise::UserData saved = Saved();
  EXPECT_EQ(saved.SoundVolume, 0);
  EXPECT_TRUE(saved.IsSound);
  EXPECT_TRUE(setUp()->IsShow());
}

TEST_F(SetUpPanelTest, ClosingOrDestroyingThePanelAfterAChangeSavesAgain) {
  struct Case {
    const char* how;
    const char* tag;
  };
  // The hidden panel is shown again by the second pass, which then destroys it, so both ways of
  // going away are tried from an open panel.
  for (const Case c : {Case{"hide", TBUIEvent::UIHide}, Case{"destroy", TBUIEvent::UIDestory}}) {
    Raise(TBUIEvent::UIShow, {std::any(LWUIConfig::SetUpPanel)});
    // Jumps to the other half of the range, so the value really changes in both passes. With 60
    // stored, the first pass goes from 0.6 to 0.2 and the second from 0.2 to 0.8.
    panel()->SoundSlider->SetValue(SliderValue() > 0.5f ? 0.2f : 0.8f);
    // This frame deals with the save that the change asked for. The request seen after the event
    // below is then the closing's own.
    Frames(1);
    ASSERT_FALSE(SaveRequested()) << c.how;
    Raise(c.tag, {std::any(LWUIConfig::SetUpPanel)});
    EXPECT_TRUE(SaveRequested()) << c.how;
    Frames(1);
  }
}

TEST_F(SetUpPanelTest, ThePanelGoesAwayWithTheHudSavingAChangeAndComesBackInTheNextOne) {
  OpenWithMenu();
  Frames(20);
  panel()->SoundSlider->SetValue(0.2f);
  // Clears the save of the slider change first, so that a request found after the HUD is gone
  // comes from the panel's going away.
  Frames(1);
  ASSERT_FALSE(SaveRequested());
  DestroyHud();
  Frames(1);
  EXPECT_FALSE(setUp()->IsUILoaded());
  EXPECT_FALSE(setUp()->IsShow());
  EXPECT_TRUE(SaveRequested());
  ShowHud();
  OpenWithMenu();
  EXPECT_EQ(panel()->transform()->parent(), hud()->transform()) << "a new view, in the new HUD";
  // The old slider is gone with its view, so the value comes from the progress: 0.2 was stored as
  // 20 and is read back as 20 / 100.
  EXPECT_FLOAT_EQ(SliderValue(), 0.2f);
}

TEST_F(SetUpPanelTest, ReplayLoadsTheLevelAgain) {
  EnterLevel("s3");
  OpenWithMenu();
  Frames(20);
  // Drops whatever entering the level recorded, so the list must hold exactly one entry, a reset
  // and not a create.
  loads.clear();
  TapUI(panel()->ReplayBtn->gameObject());
  EXPECT_EQ(loads, std::vector<std::string>{"reset s3"});
}

TEST_F(SetUpPanelTest, HomeOpensTheLevelSelectionOnThePageOfTheLevel) {
  struct Case {
    const char* level;
    int curLevel;
  };
  for (const Case c : {Case{"s1", 1}, Case{"s4", 4}, Case{"s6", 6}}) {
    // Home leaves the room for StageScene, so from the second case on the room has to be loaded
    // again. The camera is fetched anew because the old one went with the scene that was left.
    if (engine::World::Get().activeScene()->name() != "FsmRoom") {
      engine::SceneManager::LoadScene("FsmRoom");
      Frames(1);
      camera = Tamber::TBDirector::SP()->MainCamera();
    }
    EnterLevel(c.level);
    ShowOpened();
    // A value none of the cases expects, so a match below proves that the home button set it.
    lockwise::KRInstance::SP()->curLevel = 17;
    Record({TBUIEvent::UIHide, TBUIEvent::UIDestory});
    TapUI(panel()->HomeBtn->gameObject());
    EXPECT_EQ(engine::World::Get().activeScene()->name(), "StageScene") << c.level;
    EXPECT_EQ(lockwise::KRInstance::SP()->curLevel, c.curLevel) << c.level;
    EXPECT_TRUE(raised.empty()) << "home neither hides nor destroys the panel";
    // Ends this round's listening before the next round calls Record again. Otherwise the old
    // listeners would stay and also note the events of the next opening.
    StopRecording();
  }
}

TEST_F(SetUpPanelTest, TheAnswerButtonOpensTheTipPanelInItsPlaceOnceTheVideoWasWatched) {
  struct Case {
    bool watched;
    std::vector<int> hidden, shown;
  };
  // The unwatched video comes first and must leave the panel open with nothing raised. The watched
  // one then hides it and shows the tip panel.
  const Case cases[] = {{false, {}, {}}, {true, {LWUIConfig::SetUpPanel}, {LWUIConfig::TipPanel}}};
  for (const Case& c : cases) {
    ShowOpened();
    const int videos = rec->videos;
    TapUI(panel()->AnswerBtn->gameObject());
    EXPECT_EQ(rec->videos, videos + 1) << c.watched;
    // Recording begins after the tap, so the ids found belong to the end of the video. The tap
    // itself is checked through the count of videos.
    Record({TBUIEvent::UIShow, TBUIEvent::UIHide});
    VideoEnds(c.watched);
    EXPECT_EQ(Hidden(), c.hidden) << c.watched;
    EXPECT_EQ(Shown(), c.shown) << c.watched;
    EXPECT_EQ(setUp()->IsShow(), !c.watched);
    StopRecording();
  }
}

TEST_F(SetUpPanelTest, TheSoundIndicatorRateAndHelpDoNothingWhenTapped) {
  // True means muted. Starting from the muted state makes a tap that toggles the sound visible,
  // both in the flag and in the picture.
  Progress().SetIsSound(true);
  OpenWithMenu();
  Frames(20);
  Record({TBUIEvent::UIShow, TBUIEvent::UIHide, TBUIEvent::UIDestory});
  loads.clear();
  const int videos = rec->videos;
  for (engine::GameObject* go :
       {panel()->SoundToggle->gameObject(), panel()->RateBtn->gameObject(), panel()->HelpBtn->gameObject()}) {
    TapUI(go);
    EXPECT_TRUE(SoundOffLook()) << go->name();
    EXPECT_TRUE(Progress().IsSound()) << go->name();
    EXPECT_TRUE(setUp()->IsShow()) << go->name();
  }
  EXPECT_TRUE(raised.empty());
  EXPECT_TRUE(loads.empty());
  EXPECT_EQ(rec->videos, videos);
  EXPECT_FALSE(setUp()->soundDirty());
}

}  // namespace
}  // namespace setuptest
