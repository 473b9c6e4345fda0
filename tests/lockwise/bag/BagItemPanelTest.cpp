// The item panel as the bag shows it: adopted by the HUD, its sound played
// once, the item's icon, the box popping up with an overshoot, the user data
// used up.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "framework/audio/TBAudioManager.h"
#include "framework/audio/TBBaseAudio.h"
#include "lockwise/bag/BagItemPanel.h"
#include "lockwise/bag/BagItemPanelCtrl.h"
#include "lockwise/bag/BagTest.h"
#include "lockwise/bag/atlas/LWAtlasManager.h"

namespace bagtest {
namespace {

// Walks the audio manager's linked list and counts the entries with this name, so a sound started
// twice shows up as 2 while both are in the list.
int SoundsNamed(const std::string& name) {
  int n = 0;
  for (const Tamber::TBBaseAudio* a = Tamber::TBAudioManager::SP()->head(); a; a = a->Next)
    if (a->Name() == name) ++n;
  return n;
}

using BagItemPanelTest = BagTest;

TEST_F(BagItemPanelTest, ShowingAnItemPopsTheBoxUpToFullSizeAndPlaysTheSoundOnce) {
  PickUp(kCoin);
  // A single frame brings the announcement and leaves the box near the start of its pop-up, which
  // the scale check below depends on.
  Frames(1);
  lockwise::BagItemPanel* panel = itemPanelView();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->transform()->parent(), m_hud.Get()) << "the HUD adopts the panel";
  EXPECT_EQ(panel->itemImg->sprite(), lockwise::LWAtlasManager::SP()->GetSprite("item_coin"));
  EXPECT_FALSE(itemPanel()->UserData().has_value()) << "the panel used its user data up";
  EXPECT_EQ(SoundsNamed("pickup"), 1);

  const engine::RectTransform* box = panel->box.Get();
  EXPECT_LT(box->localScale().x, 0.3f) << "starts from nothing";
  float largest = 0;
  int mostSounds = 0;
  // The overshoot and a doubled sound may last just a few frames, so the largest values are
  // gathered frame by frame. The scale has to pass 1.02 on the way and still end at exactly 1.
  for (int frame = 0; frame < 30; ++frame) {
    Frames(1);
    largest = std::max(largest, box->localScale().x);
    mostSounds = std::max(mostSounds, SoundsNamed("pickup"));
  }
  EXPECT_GT(largest, 1.02f) << "an out-back ease overshoots";
  EXPECT_FLOAT_EQ(box->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(box->localScale().y, 1.0f);
  EXPECT_EQ(mostSounds, 1) << "once per announcement";
}

TEST_F(BagItemPanelTest, TheNextAnnouncementReusesTheAdoptedPanelAndPopsAgain) {
  PickUpAndConfirm(kKey);
  lockwise::BagItemPanel* panel = itemPanelView();
  PickUp(kCoin);
  Frames(1);
  // The panel was hidden by the first confirmation, not destroyed, so the same view comes back
  // with a new icon.
  EXPECT_EQ(itemPanelView(), panel);
  EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
  EXPECT_EQ(panel->itemImg->sprite(), lockwise::LWAtlasManager::SP()->GetSprite("item_coin"));
  // The box ended the first showing at full size, so a small scale here proves that the pop-up
  // restarted.
  EXPECT_LT(panel->box->localScale().x, 0.3f);
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(panel->box->localScale().x, 1.0f);
}

}  // namespace
}  // namespace bagtest
