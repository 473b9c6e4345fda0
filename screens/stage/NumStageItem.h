#pragma once
// A level's numbered item in the flat level list. The number is drawn in
// the normal, selected or disabled (locked) colour set in the scene; the
// selected one shows its highlight. A tap on a playable item goes to the
// list through OnSelectedHanld; a locked item ignores taps.

#include "engine/core/Ref.h"
#include "engine/events/EventInterfaces.h"
#include "engine/math/Vec.h"
#include "screens/stage/StageItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace lockwise {

class NumStageItem : public StageItem, public engine::IPointerClickHandler {
 public:
  engine::Ref<engine::Text> m_NumTxt;
  engine::Ref<engine::Image> m_SelectedImg;
  engine::Color m_NormaledColor = engine::Color::White();
  engine::Color m_SelectedColor = engine::Color::White();
  engine::Color m_DisableColor{0.5f, 0.5f, 0.5f, 1};

  void InitData(const std::string& levelID, int levelNum, int lockType) override;
  void SetLockType(int value) override;
  void SetSelectType(int value) override;

  void OnPointerClick(engine::PointerEventData& data) override;

 private:
  void updateSelected();
  void updateLock();
  void SetNumColor(engine::Color color);
  void SetHighlight(bool on);
};

}  // namespace lockwise
