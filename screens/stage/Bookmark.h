#pragma once
// A level's bookmark in the selection book. Locked: no press effect, grey,
// the lock shown and the picture hidden; taps are ignored. Playable: the
// picture shown and the number in white, or for a won level on the won
// ribbon in slate blue. A tap on a playable bookmark goes to the book
// through OnSelectedHanld. The select type has no look.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "screens/stage/StageItem.h"

namespace engine {
class GameObject;
class Image;
class PointerEventData;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace Tamber {
class TBEventTriggerListener;
class TBImageGray;
}  // namespace Tamber

namespace lockwise {

class Bookmark : public StageItem {
 public:
  static constexpr engine::Color kOpenNumColor{1, 1, 1, 1};
  static constexpr engine::Color kWonNumColor{66 / 255.0f, 105 / 255.0f, 123 / 255.0f, 1};

  engine::Ref<engine::Image> m_Image;
  engine::Ref<Tamber::TBEventTriggerListener> m_Listener;
  engine::Ref<engine::Text> m_NumTxt;
  engine::Ref<engine::RectTransform> js_Image;
  float defaultPosX = 0;
  bool isChangeTo = false;
  // The ribbon of a won level; the image's own sprite otherwise.
  std::shared_ptr<engine::Sprite> m_WonSp;
  engine::Ref<engine::GameObject> m_LockImg;

  void InitData(const std::string& levelID, int levelNum, int lockType) override;
  void SetLockType(int value) override;
  void SetSelectType(int value) override;
  void ChangeSelectType(int num);
  void onClickItem(engine::GameObject* go, engine::PointerEventData& data);

  // The grey switch of m_Image, found (or added) on first use.
  Tamber::TBImageGray* ImageGray();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void updateLock();

  engine::Ref<Tamber::TBImageGray> m_ImageGray;
  std::shared_ptr<engine::Sprite> m_openSp;
  bool m_openSpKept = false;
};

}  // namespace lockwise
