// A pull on a bag slot scrolls the strip until it reaches the threshold; then
// the item detaches, follows the finger, and the strip lets go of it.

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "lockwise/drag/DragTest.h"
#include "lockwise/drag/LWItemDragEntry.h"

namespace dragtest {
namespace {

// The tests pull a finger away from a bag slot and check which of two things reacts: the strip,
// seen in its content's anchored x, or the item, seen in the slot's counters and the dragged
// object's screen position. PullFromSlot leaves the finger down and its position in m_finger, so
// MoveTo and Release carry on the same touch.
class ScrollRectDragTest : public DragTest {
 protected:
  float ContentX() const { return m_content->anchoredPosition().x; }
  // Where the dragged object is on screen.
  engine::Vec2 ItemScreen() const {
    const engine::Vec3 s = camera->WorldToScreenPoint(DraggedItem()->transform()->position());
    return {s.x, s.y};
  }
};

struct PullCase {
  float pull;
  bool detaches;
  // GoogleTest prints the parameter through this operator, so a failing case reads "pull 54"
  // instead of raw bytes.
  friend std::ostream& operator<<(std::ostream& os, const PullCase& c) { return os << "pull " << c.pull; }
};

class ScrollRectDragPullTest : public ScrollRectDragTest, public ::testing::WithParamInterface<PullCase> {};

TEST_P(ScrollRectDragPullTest, BelowTheThresholdThePullScrollsAtItTheItemDetaches) {
  const PullCase& c = GetParam();
  TestBagSlot* slot = AddSlot(Item());
  const float before = ContentX();
  PullFromSlot(c.pull, 5);

  EXPECT_EQ(Dragging(), c.detaches);
  EXPECT_EQ(slot->m_Drags, c.detaches ? 1 : 0);
  if (!c.detaches) {
    EXPECT_FLOAT_EQ(ContentX() - before, 10) << "5 px across are 10 canvas units of scrolling";
    Release(m_finger);
    EXPECT_EQ(BagItemDrops(), 0);
    // The checks below need a dragged item, which this case does not have.
    return;
  }
  ASSERT_NE(DraggedItem(), nullptr);
  EXPECT_EQ(slot->m_Pile, 0);
  EXPECT_FLOAT_EQ(ContentX(), before) << "the detaching move no longer scrolls";
  // At 2 canvas units per pixel, the 40 px across would shift the content by 80 if the strip still
  // followed the finger.
  MoveTo({m_finger.x + 40, m_finger.y + 80});
  EXPECT_FLOAT_EQ(ContentX(), before) << "the strip no longer follows this finger";
  EXPECT_NEAR(ItemScreen().x, m_finger.x, 0.01f);
  EXPECT_NEAR(ItemScreen().y, m_finger.y, 0.01f);
  Release(m_finger);
  EXPECT_EQ(BagItemDrops(), 1);
  // No door took the item, so the drop returns it: the pile goes from 1 to 0 on detaching and back
  // to 1.
  EXPECT_EQ(slot->m_Pile, 1);
}

// 54 and 55 bracket the threshold from both sides; -55 shows that a pull the opposite way counts
// just as much.
INSTANTIATE_TEST_SUITE_P(Threshold, ScrollRectDragPullTest,
                         ::testing::Values(PullCase{54, false}, PullCase{55, true}, PullCase{-55, true}));

TEST_F(ScrollRectDragTest, TheStripLetsGoWhenTheItemDetachesAndSpringsBack) {
  AddSlot(Item());
  // 20 px of pull is far below the threshold, so the 15 px across only scroll the content beyond
  // its resting x of 20.
  PullFromSlot(20, 15);
  ASSERT_GT(ContentX(), 20) << "pulled past the strip's end";
  MoveTo({m_finger.x, m_finger.y + 40});  // 60 px from where the drag began
  ASSERT_TRUE(Dragging());
  // The finger is still down during these frames, which is why the release comes last: springing
  // back must not depend on it.
  Frames(30);
  EXPECT_NEAR(ContentX(), 20, 0.5f) << "a strip still held by the finger would not spring back";
  Release(m_finger);
}

TEST_F(ScrollRectDragTest, OnlyOneDragAtATimeWhateverTheFingersDo) {
  // Without multi-touch the second finger might never arrive, and its failure to start a drag
  // would prove nothing.
  engine::Input::SetMultiTouchEnabled(true);
  lockwise::BagItemVo other = Item();
  other.ID = 8;
  TestBagSlot* first = AddSlot(Item());
  TestBagSlot* second = AddSlot(other, {100, -450});
  PullFromSlot(60, 0, 0);
  ASSERT_TRUE(Dragging());

  const engine::Vec2 at = CanvasToScreen({100, -450});
  engine::Input::InjectTouch(1, engine::TouchPhase::Began, at);
  Frames(1);
  // Finger 1 travels 80 px, enough to detach an item on its own, so only the drag already running
  // can hold it back.
  for (float dy : {12.0f, 40.0f, 80.0f}) {
    engine::Input::InjectTouch(1, engine::TouchPhase::Moved, {at.x, at.y + dy});
    Frames(1);
  }
  EXPECT_EQ(second->m_Drags, 0) << "the second finger does not start a second drag";
  EXPECT_EQ(second->m_Pile, 1);
  engine::Input::InjectTouch(1, engine::TouchPhase::Ended, {at.x, at.y + 80});
  Frames(1);
  Release(m_finger);
  EXPECT_EQ(BagItemDrops(), 1);
  EXPECT_EQ(first->m_Pile, 1);
  EXPECT_FALSE(Dragging());
}

}  // namespace
}  // namespace dragtest
