// The paged album "AchievementPages": every achievement by ascending ID on
// pages of twelve slots, earned ones showing their picture.

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "screens/album/AchievementItem.h"
#include "screens/album/AchievementScene.h"
#include "screens/album/AlbumTest.h"
#include "widgets/pageview/TBPageView.h"

namespace albumtest {
namespace {

// Checks how the paged album spreads the achievements over its pages, for table sizes on both
// sides of a full page. For each size the game is restarted with a generated table, one
// achievement is earned and the scene opened; the page view's children are then compared with the
// album's own item list.
class AchievementPagesTest : public AlbumTest {
 protected:
  lockwise::AchievementScene* pages() const {
    return engine::World::Get().FindObjectOfType<lockwise::AchievementScene>();
  }
};

TEST_F(AchievementPagesTest, TheAchievementsFillPagesOfTwelveByAscendingId) {
  const struct {
    int count;
    std::vector<size_t> perPage;
  } cases[] = {{1, {1}}, {11, {11}}, {12, {12}}, {13, {12, 1}}, {24, {12, 12}}, {25, {12, 12, 1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    std::vector<TableRow> table;
    // IDs rise with the index, so item i should carry ID 1001 + i.
    for (int i = 0; i < c.count; ++i) table.push_back({1001 + i, "s1"});
    Restart(table);
    // With a table of one row, 1002 is not in it and no slot may show as earned.
    Earn({1002});
    Open("AchievementPages");
    lockwise::AchievementScene* album = pages();
    ASSERT_NE(album, nullptr);
    const Tamber::TBPageView* view = album->m_PageView.Get();
    const engine::RectTransform* content = view->content();
    ASSERT_EQ(content->childCount(), c.perPage.size());
    // totalPage is the index of the last page, not the number of pages: 25 achievements fill three
    // pages and give 2.
    EXPECT_EQ(view->totalPage(), static_cast<int>(c.perPage.size()) - 1);
    EXPECT_EQ(view->currentPage(), 0);
    // Runs on across the pages, so the first slot of the second page is compared with item 12. The
    // at() call throws if the pages hold more slots than the album has items.
    size_t n = 0;
    for (size_t p = 0; p < c.perPage.size(); ++p) {
      const engine::Transform* page = content->GetChild(p);
      ASSERT_EQ(page->childCount(), c.perPage[p]) << "page " << p;
      for (size_t k = 0; k < page->childCount(); ++k, ++n)
        EXPECT_EQ(page->GetChild(k)->gameObject()->GetComponent<lockwise::AchievementItem>(),
                  album->m_Items.at(n).Get());
    }
    ASSERT_EQ(album->m_Items.size(), static_cast<size_t>(c.count));
    for (size_t i = 0; i < album->m_Items.size(); ++i)
      EXPECT_EQ(ShowsEarned(*album->m_Items[i]), i == 1) << "only achievement 1002 is earned";
  }
}

}  // namespace
}  // namespace albumtest
