#pragma once
// The view that announces a picked-up item: its icon in a box that pops up,
// a confirm button and the sound played when it shows. It lives inside the
// level's HUD rather than on a canvas of its own.

#include <memory>

#include "engine/core/Ref.h"
#include "framework/ui/TBUIBaseView.h"

namespace engine {
class AudioClip;
class Image;
class RectTransform;
}  // namespace engine

namespace Tamber {
class TBButtonScale;
}

namespace lockwise {

class BagItemPanel : public Tamber::TBUIBaseView {
 public:
  engine::Ref<engine::RectTransform> box;
  engine::Ref<engine::Image> itemImg;
  engine::Ref<Tamber::TBButtonScale> okBtn;
  std::shared_ptr<engine::AudioClip> audioClip;

  // Shown again where it is; the first time the HUD is asked to adopt it
  // ("LWUI_GameUI_AddChild"). Without a HUD to adopt it, the UI canvas does.
  void Show() override;
};

}  // namespace lockwise
