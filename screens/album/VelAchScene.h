#pragma once
// The achievement album: a vertical scroll of rows, one per level that has
// achievements (by ascending ID), each headed by the level number. Earned
// pictures open an enlarged view. The page buttons and dots step the
// scroll through `page` positions, page 1 at the top. The rows are copies
// of levelIDObj (header) and levelAchiObj (row with one slot), stacked top
// down in m_Content; a row's further slots are copies of its first one.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
}  // namespace engine

namespace lockwise {

class LevelInfoBox;

class VelAchScene : public engine::Component {
 public:
  // Achievements that light the star of the "s6" row.
  static constexpr int kStarAchievement1 = 117009;
  static constexpr int kStarAchievement2 = 117011;
  static constexpr const char* kStarLevel = "s6";
  static constexpr float kZoomSeconds = 0.5f;
  static constexpr const char* kBackScene = "StageScene";

  static inline int m_CurPage = 1;
  static inline int page = 10;

  engine::Ref<engine::RectTransform> m_Content;
  engine::Ref<engine::ScrollRect> m_ScrollRect;
  engine::Ref<engine::GameObject> m_PreBtn;
  engine::Ref<engine::GameObject> m_NextBtn;
  std::vector<engine::Ref<engine::Image>> turnPage;
  std::shared_ptr<engine::Sprite> m_Gray;
  std::shared_ptr<engine::Sprite> m_Light;
  engine::Ref<engine::GameObject> levelAchiObj;
  engine::Ref<engine::GameObject> levelIDObj;
  engine::Ref<engine::GameObject> maxImg;
  float m_SlotSpacing = 16;  // gap between the slots of a row, and above and below the rows

  static int CurPage() { return m_CurPage; }
  // Stores the page and updates the running album's buttons, scroll and dots.
  static void SetCurPage(int value);

  void ClickNextStage();
  void ClickPreStage();
  void ClickMinImg(std::shared_ptr<engine::Sprite> sprite);
  void ClickMaxImg();
  void ClickBack();
  bool DisplayStars(int achieveID) const;

  // The row of a level, or null.
  LevelInfoBox* levelBox(const std::string& levelID) const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void InitLevelInfo();
  void onUpdatePageBtn();
  void SetPageNumber(int number);
  void _layoutRows();
  engine::Routine _zoom(float from, float to, bool hideAtEnd);

  std::map<std::string, engine::Ref<LevelInfoBox>> m_LevelBoxMap;
  // The album of the running scene, whose buttons the static page follows.
  static inline engine::Ref<VelAchScene> s_Instance;
};

}  // namespace lockwise
