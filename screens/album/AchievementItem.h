#pragma once
// One slot of the album: the achievement's picture when it is earned (m_Pic
// shown, the picture takes taps and opens the enlarged view of achScene),
// the not-earned look otherwise (m_None shown, taps ignored). m_xxImg,
// xxn_Img and xxl_Img are the star decoration that one level's row uses.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class PointerEventData;
class Sprite;
}  // namespace engine

namespace Tamber {
class TBEventTriggerListener;
}

namespace lockwise {

class VelAchScene;

class AchievementItem : public engine::Component {
 public:
  engine::Ref<engine::Image> m_Img;
  engine::Ref<engine::GameObject> m_Pic;
  engine::Ref<engine::GameObject> m_None;
  engine::Ref<Tamber::TBEventTriggerListener> m_ImgTrigger;
  engine::Ref<VelAchScene> achScene;
  engine::Ref<engine::GameObject> m_xxImg;
  engine::Ref<engine::Image> xxn_Img;
  std::shared_ptr<engine::Sprite> xxl_Img;

  // An empty path shows the slot as not earned.
  void SetAchievementImage(const std::string& path);
  void ClickImg();
  // Hides the star decoration.
  void InitStars();
  bool earned() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Tamber::TBEventTriggerListener* _trigger();
  void _onImgClick(engine::GameObject* go, engine::PointerEventData& data);
  bool m_clickAttached = false;
};

}  // namespace lockwise
