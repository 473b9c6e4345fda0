#pragma once
// What the win and the lose panel's views share: the marker of the
// rectangle advert's place, the image of the end picture and the sound of
// the panel's opening. Set in each panel's resource.

#include <memory>

#include "engine/core/Ref.h"
#include "framework/ui/TBUIBaseView.h"

namespace engine {
class AudioClip;
class Image;
class RectTransform;
}  // namespace engine

namespace lockwise {

class ResultPanel : public Tamber::TBUIBaseView {
 public:
  engine::Ref<engine::RectTransform> AdsBox;
  engine::Ref<engine::Image> TagImg;
  std::shared_ptr<engine::AudioClip> audioClip;
};

}  // namespace lockwise
