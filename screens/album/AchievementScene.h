#pragma once
// The paged album: every achievement by ascending ID on pages of m_Num
// slots in a paged view (copies of m_PageTemplate filled with copies of
// m_ItemTemplate, laid out in a grid of m_Columns), opening on page m_Page.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace Tamber {
class TBPageView;
}

namespace lockwise {

class AchievementItem;

class AchievementScene : public engine::Component {
 public:
  static constexpr const char* kBackScene = "StageScene";
  static inline int m_Page = 0;

  engine::Ref<engine::RectTransform> m_PageTemplate;
  engine::Ref<AchievementItem> m_ItemTemplate;
  engine::Ref<Tamber::TBPageView> m_PageView;
  std::vector<engine::Ref<AchievementItem>> m_Items;
  int m_Num = 12;
  int m_Columns = 3;

  void ClickBack();

 protected:
  void Start() override;
};

}  // namespace lockwise
