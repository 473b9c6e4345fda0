// The dragged item shows its icon from the item atlas at the sprite's size.

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "lockwise/bag/atlas/LWAtlasManager.h"
#include "lockwise/drag/DragTest.h"
#include "lockwise/drag/LWItemDragEntry.h"

namespace dragtest {
namespace {

class LWItemDragEntryTest : public DragTest {
 protected:
  // Dereferences the dragged item unchecked, so each test first asserts that there is one.
  engine::Image* ItemImage() const { return DraggedItem()->GetComponent<engine::Image>(); }
};

TEST_F(LWItemDragEntryTest, TheDraggedItemShowsItsAtlasIconAtNativeSize) {
  // Loaded before the pull, because the entry receives its item record when the drag starts.
  lockwise::LWAtlasManager::SP()->LoadAtlas("SpriteAtlas/ItemAtlas");
  const std::shared_ptr<engine::Sprite> icon = lockwise::LWAtlasManager::SP()->GetSprite("item_key_brass");
  ASSERT_NE(icon, nullptr);
  // The record is changed before AddSlot, which copies it into the slot; later changes to `vo`
  // would not reach the drag.
  lockwise::BagItemVo vo = Item();
  vo.IconUrl = "item_key_brass";
  AddSlot(vo);
  PullFromSlot(60);
  ASSERT_NE(DraggedItem(), nullptr);

  // Expects the very sprite object the manager returned, not just one that looks the same.
  EXPECT_EQ(ItemImage()->sprite(), icon);
  const engine::Vec2 size = static_cast<engine::RectTransform*>(DraggedItem()->transform())->sizeDelta();
  const float ppu = ItemImage()->pixelsPerUnit();
  // Native size is the sprite's pixel size over the image's pixels per unit: 128 px at 2 per unit
  // gives 64 units.
  EXPECT_FLOAT_EQ(size.x, icon->rect().width / ppu);
  EXPECT_FLOAT_EQ(size.y, icon->rect().height / ppu);
  EXPECT_FALSE(ItemImage()->raycastTarget()) << "the item must not hide the target under the finger";
  Release(m_finger);
}

TEST_F(LWItemDragEntryTest, AnIconInNoAtlasShowsNothingAndKeepsThePrefabSize) {
  lockwise::LWAtlasManager::SP()->LoadAtlas("SpriteAtlas/ItemAtlas");
  lockwise::BagItemVo vo = Item();
  vo.IconUrl = "no_such_icon";
  AddSlot(vo);
  PullFromSlot(60);
  ASSERT_NE(DraggedItem(), nullptr);
  EXPECT_EQ(ItemImage()->sprite(), nullptr);
  const engine::Vec2 size = static_cast<engine::RectTransform*>(DraggedItem()->transform())->sizeDelta();
  // These numbers repeat the size stored in the "DragItem" prefab and must change together with
  // it.
  EXPECT_FLOAT_EQ(size.x, 110);
  EXPECT_FLOAT_EQ(size.y, 110);
  Release(m_finger);
  EXPECT_EQ(BagItemDrops(), 1);
}

}  // namespace
}  // namespace dragtest
