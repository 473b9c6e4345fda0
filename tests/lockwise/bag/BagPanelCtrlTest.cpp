// The bag through pick-up events, the item panel's button and the UI
// manager: announcements one at a time, piles, recipes, icons and the end of
// the bag with its view.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "lockwise/bag/BagItem.h"
#include "lockwise/bag/BagItemPanel.h"
#include "lockwise/bag/BagPanelCtrl.h"
#include "lockwise/bag/BagTest.h"
#include "lockwise/bag/atlas/LWAtlasManager.h"
#include "support/LogLines.h"
#include "widgets/buttons/TBButtonScale.h"

namespace bagtest {
namespace {

using BagPanelCtrlTest = BagTest;

// Follows two pick-ups through the queue. The front item stays queued while its panel is shown,
// which is why the count is 2 after the first announcement and the coin cannot overtake the key.
TEST_F(BagPanelCtrlTest, PickUpsInOneFrameAreAnnouncedOneAtATimeInPickUpOrder) {
  PickUp(kKey);
  PickUp(kCoin);
  EXPECT_TRUE(Announced().empty()) << "announced one frame after the pick-up";
  Frames(1);
  EXPECT_EQ(Announced(), std::vector<int>{kKey});
  EXPECT_EQ(bag()->queued(), 2u) << "the announced item stays queued until confirmed";
  Frames(5);
  EXPECT_EQ(Announced(), std::vector<int>{kKey}) << "the second waits for the first to be confirmed";

  // What a tap on the button runs, without the frames a tap takes.
  itemPanelView()->okBtn->onClick.Invoke();
  // The click fills the slot and hides the panel before Invoke returns, while the next
  // announcement waits for a frame. Running a frame earlier would hide that difference.
  EXPECT_NE(Slot(kKey), nullptr);
  EXPECT_FALSE(itemPanelView()->gameObject()->activeSelf());
  EXPECT_EQ(Announced(), std::vector<int>{kKey});
  Frames(1);
  EXPECT_EQ(Announced(), (std::vector<int>{kKey, kCoin}));
  EXPECT_TRUE(itemPanelView()->gameObject()->activeSelf());

  AwaitPanel();
  Confirm();
  Frames(1);
  EXPECT_NE(Slot(kCoin), nullptr);
  EXPECT_EQ(bag()->slotCount(), 2u);
  EXPECT_FALSE(bag()->isShowing());
  EXPECT_EQ(Announced().size(), 2u);
}

// The two lists run in step: entry i holds the pile and the shown number after pick-up i + 1.
struct PileCase {
  int item;
  std::vector<int> piles;  // after each confirmed pick-up
  std::vector<std::string> numbers;
};

TEST_F(BagPanelCtrlTest, PickUpsPileUpToTheLimitAndOtherItemsKeepOneSlotOfOne) {
  // The coin's limit is 3, so a fourth pick-up leaves 3. The key does not pile and stays at 1. A
  // pile of one shows no number, hence the empty strings.
  const PileCase cases[] = {
      {kCoin, {1, 2, 3, 3}, {"", "2", "3", "3"}},
      {kKey, {1, 1}, {"", ""}},
  };
  for (const PileCase& c : cases) {
    SCOPED_TRACE("item " + std::to_string(c.item));
    for (size_t i = 0; i < c.piles.size(); ++i) {
      PickUpAndConfirm(c.item);
      lockwise::BagItem* slot = Slot(c.item);
      ASSERT_NE(slot, nullptr);
      EXPECT_EQ(slot->PileNum(), c.piles[i]) << "pick-up " << i + 1;
      EXPECT_EQ(ShownNumber(*slot), c.numbers[i]) << "pick-up " << i + 1;
    }
    EXPECT_EQ(bag()->slotCount(), 1u);
    EXPECT_EQ(Announced().size(), c.piles.size()) << "every pick-up is announced and confirmed";
    // Deletes the whole pile and forgets the recorded events, so the next item's slots and
    // announcements are counted from zero.
    Raise("DeleteItem", {std::any(c.item), std::any(true)});
    raised.clear();
  }
}

TEST_F(BagPanelCtrlTest, ARecipeWithAllItsIngredientsUsesThemUpAndAnnouncesTheProduct) {
  PickUpAndConfirm(kBow);
  PickUpAndConfirm(kBow);
  ASSERT_EQ(Slot(kBow)->PileNum(), 2);
  // Kept as a Ref because the slot is about to be destroyed: the Ref then reads as null, where a
  // raw pointer would dangle.
  const engine::Ref<engine::GameObject> bowSlot = Slot(kBow)->gameObject();

  PickUp(kBlade);
  AwaitPanel();
  Confirm();
  // Recipe 1 takes 2 bows and 1 blade, exactly what the bag holds, so both slots go. Confirm's tap
  // takes frames, so the key ring is already announced when it returns.
  EXPECT_EQ(Slot(kBow), nullptr);
  EXPECT_EQ(Slot(kBlade), nullptr);
  EXPECT_EQ(Announced().back(), kKeyRing);
  EXPECT_EQ(bowSlot.Get(), nullptr) << "the used-up slots' objects are gone";

  AwaitPanel();
  Confirm();
  Frames(1);
  ASSERT_NE(Slot(kKeyRing), nullptr);
  EXPECT_EQ(bag()->slotCount(), 1u);
}

TEST_F(BagPanelCtrlTest, ARecipeShortOfAnIngredientCombinesNothing) {
  PickUpAndConfirm(kBow);
  PickUpAndConfirm(kBlade);
  Frames(2);
  ASSERT_NE(Slot(kBow), nullptr);
  // One bow is short of the 2 the recipe needs. The blade must not be taken either: a recipe uses
  // all of its ingredients or none.
  EXPECT_EQ(Slot(kBow)->PileNum(), 1);
  EXPECT_NE(Slot(kBlade), nullptr);
  EXPECT_EQ(Announced(), (std::vector<int>{kBow, kBlade}));
  EXPECT_FALSE(bag()->isShowing());

  // The check runs again when the blade's pick-up is confirmed once more.
  PickUpAndConfirm(kBow);
  // The second bow alone does not start the recipe. The blade does not pile, so this pick-up adds
  // none, but confirming it runs the check with 2 bows present.
  PickUpAndConfirm(kBlade);
  Frames(1);
  EXPECT_EQ(Announced().back(), kKeyRing);
  EXPECT_EQ(Slot(kBow), nullptr);
}

TEST_F(BagPanelCtrlTest, AnItemTheTableLacksIsNeverQueued) {
  // The capture has to exist before the pick-up, since the warning is compared as the one and only
  // line logged.
  testsupport::LogLines log;
  PickUp(12345);
  Frames(2);
  EXPECT_TRUE(Announced().empty());
  EXPECT_EQ(bag()->queued(), 0u);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"PickUpItem: no item 12345 in Configs/BagItemCfg"});
}

struct BrokenRecipe {
  int item;
  std::string warning;
};

// Recipe 2 would turn item 60 into item 777, which the table lacks. Recipe 3 lists two items but
// one number. In both cases the picked-up item stays in its slot, nothing is queued, and exactly
// one warning is logged.
TEST_F(BagPanelCtrlTest, ABrokenRecipeUsesNothingUpAndSaysWhy) {
  const BrokenRecipe cases[] = {
      {kNoProduct, "BagItemCombineCfg: no item 777 in Configs/BagItemCfg"},
      {kHalfRecipe, "BagItemCombineCfg: recipe 3: Items and ItemNums differ in length"},
  };
  for (const BrokenRecipe& c : cases) {
    SCOPED_TRACE(c.warning);
    testsupport::LogLines log;
    PickUpAndConfirm(c.item);
    Frames(1);
    ASSERT_NE(Slot(c.item), nullptr);
    EXPECT_EQ(Slot(c.item)->PileNum(), 1);
    EXPECT_EQ(bag()->queued(), 0u);
    EXPECT_EQ(log.lines(), std::vector<std::string>{c.warning});
  }
}

TEST_F(BagPanelCtrlTest, AnIconInNoAtlasLeavesTheSlotAndThePanelWithoutAPicture) {
  // Guards the premise: if an atlas gained a sprite of this name, the rest of the test would prove
  // nothing.
  ASSERT_EQ(lockwise::LWAtlasManager::SP()->GetSprite("item_in_no_atlas"), nullptr);
  PickUp(kNoIcon);
  AwaitPanel();
  EXPECT_FALSE(itemPanelView()->itemImg->enabled());
  Confirm();
  Frames(1);
  const engine::Image* icon = Slot(kNoIcon)->m_Image.Get();
  EXPECT_EQ(icon->sprite(), nullptr);
  EXPECT_FALSE(icon->enabled()) << "an image without a sprite would draw a filled box";

  PickUpAndConfirm(kCoin);
  const engine::Image* coin = Slot(kCoin)->m_Image.Get();
  EXPECT_EQ(coin->sprite(), lockwise::LWAtlasManager::SP()->GetSprite("item_coin"));
  EXPECT_TRUE(coin->enabled());
}

TEST_F(BagPanelCtrlTest, TheShownSlotsStandInARowThatClosesUpWhenOneGoes) {
  PickUpAndConfirm(kKey);
  PickUpAndConfirm(kCoin);
  PickUpAndConfirm(kBow);
  // The slot is looked up and measured at each call, so the same lambda gives the new position
  // after the row has moved.
  const auto x = [this](int id) { return ScreenCentre(Slot(id)->gameObject()).x; };
  EXPECT_LT(x(kKey), x(kCoin));
  EXPECT_LT(x(kCoin), x(kBow));
  const float second = x(kCoin);
  // The key's pile is 1, so deleting one removes its slot. No frame runs before the check: the bow
  // must stand where the coin stood as soon as the event returns.
  Raise("DeleteItem", {std::any(kKey), std::any(false)});
  EXPECT_FLOAT_EQ(x(kBow), second);
}

TEST_F(BagPanelCtrlTest, TheBagIsEmptiedWhenItsViewGoes) {
  PickUpAndConfirm(kCoin);
  // The key is announced but not confirmed, so the bag holds a filled slot, a queued item and a
  // shown panel when the HUD goes, and all three must be cleared.
  PickUp(kKey);
  AwaitPanel();
  ASSERT_TRUE(bag()->isShowing());
  engine::World::Get().Destroy(Find("Hud"));
  Frames(1);
  EXPECT_EQ(bag()->view(), nullptr);
  EXPECT_EQ(bag()->slotCount(), 0u);
  EXPECT_EQ(bag()->queued(), 0u);
  EXPECT_FALSE(bag()->isShowing());
}

TEST_F(BagPanelCtrlTest, AnItemPickedUpWhileThereIsNoBagIsAnnouncedOnceABagLinks) {
  // The HUD goes before the pick-up here. Losing the view empties the queue, but an item picked up
  // afterwards is kept until another view links.
  engine::World::Get().Destroy(Find("Hud"));
  Frames(1);
  PickUp(kCoin);
  Raise("BagAddItem");  // nothing to confirm into: the item stays queued
  Frames(2);
  EXPECT_TRUE(Announced().empty());
  EXPECT_EQ(bag()->queued(), 1u);

  // Builds a second HUD whose strip links to the same controller, which then announces the waiting
  // coin without another pick-up.
  AddHud();
  AwaitPanel();
  EXPECT_EQ(Announced(), std::vector<int>{kCoin});
  Confirm();
  Frames(1);
  EXPECT_NE(Slot(kCoin), nullptr);
}

}  // namespace
}  // namespace bagtest
