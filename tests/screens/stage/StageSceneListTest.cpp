// The flat level list of the selection scene through the real start-up and
// input path: opened from the book, a first tap selects, a second on the
// same item starts its level, locked items ignore taps.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "screens/stage/CardStageScene.h"
#include "screens/stage/MenuTest.h"
#include "screens/stage/NumStageItem.h"
#include "screens/stage/StageScene.h"

namespace menutest {
namespace {

// Each test begins with the list open in place of the book, s1 won, s2 open and the other four
// items locked.
class StageSceneListTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    StartOn("StageScene");
    // Progress changes before the scene is entered again, so that the new scene's items show it.
    lockwise::LWUserDataManager::SP()->ChangeLevelDataType("s1");  // s1 won, s2 open
    Enter("StageScene");
    Tap(Book()->m_BookView->FindChild("ListBtn"));
    ASSERT_TRUE(Book()->m_ListView->activeInHierarchy());
    ASSERT_FALSE(Book()->m_BookView->activeInHierarchy());
    // Belongs to the scene just entered: once a tap has led to another scene, neither list nor
    // Item may be used.
    list = Book()->m_ListView->GetComponent<lockwise::StageScene>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->items().size(), 6u);
  }
  lockwise::NumStageItem* Item(int number) const {
    // Number 1 is index 0. A number outside the list makes at() throw, 0 included, since it wraps
    // to a huge index. An item of another type gives null.
    return dynamic_cast<lockwise::NumStageItem*>(list->items().at(static_cast<size_t>(number) - 1).Get());
  }
  void TapItem(int number) { Tap(Item(number)->gameObject()); }

  lockwise::StageScene* list = nullptr;
};

TEST_F(StageSceneListTest, ItemsAreNumberedInLevelOrderAndCarryTheirLockState) {
  // Indexed by n - 1: 2 is won, 1 open, 0 locked. Won and open share the normal colour below; only
  // 0 takes the disabled one.
  const int lockTypes[] = {2, 1, 0, 0, 0, 0};
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(Item(n)->m_NumTxt->text(), std::to_string(n));
    EXPECT_EQ(Item(n)->LevelID(), "s" + std::to_string(n));
    EXPECT_EQ(Item(n)->LockType(), lockTypes[n - 1]) << n;
    EXPECT_EQ(Item(n)->m_NumTxt->color(),
              lockTypes[n - 1] ? Item(n)->m_NormaledColor : Item(n)->m_DisableColor);
  }
}

TEST_F(StageSceneListTest, TheSecondTapOnTheSelectedItemStartsItsLevel) {
  // Two taps would select and then start an open item, so this shows that a locked one does not
  // even get selected.
  DoubleTap(Item(3)->gameObject());  // locked
  EXPECT_EQ(list->selectedItem(), nullptr);
  TapItem(1);
  EXPECT_EQ(ClicksPlaying(), 1);
  EXPECT_EQ(list->selectedItem(), Item(1));
  EXPECT_TRUE(Item(1)->m_SelectedImg->enabled());
  TapItem(2);
  EXPECT_EQ(list->selectedItem(), Item(2));
  EXPECT_EQ(Item(1)->SelectType(), 0);
  EXPECT_FALSE(Item(1)->m_SelectedImg->enabled());
  // Tapping a locked item must not clear the selection either: item 2 stays selected, which is why
  // its next tap starts s2.
  TapItem(3);
  EXPECT_EQ(list->selectedItem(), Item(2));
  EXPECT_TRUE(starts.empty());
  // s2 ships no scene: the list goes on.
  TapItem(2);
  Frames(1);
  // Of the single taps on 1, 2, 3 and 2, only the last hit an item already selected, hence one
  // start.
  EXPECT_EQ(starts, std::vector<std::string>{"s2"});
  EXPECT_EQ(Active(), "StageScene");
  // The selection has to move from 2 to 1 first, so s1 also takes two taps. The second leaves the
  // scene.
  TapItem(1);
  TapItem(1);
  EXPECT_EQ(starts, (std::vector<std::string>{"s2", "s1"}));
  EXPECT_EQ(Active(), "Level1");
}

TEST_F(StageSceneListTest, TheBookButtonShowsTheBookAgainAndHomeGoesToTheTitle) {
  Tap(Book()->m_ListView->FindChild("BookBtn"));
  EXPECT_TRUE(Book()->m_BookView->activeInHierarchy());
  EXPECT_FALSE(Book()->m_ListView->activeInHierarchy());
  // Opens the list a second time, which shows that switching works repeatedly and brings the
  // list's own home button within reach.
  Tap(Book()->m_BookView->FindChild("ListBtn"));
  Tap(Book()->m_ListView->FindChild("HomeBtn"));
  EXPECT_EQ(Active(), "Welcome");
}

}  // namespace
}  // namespace menutest
