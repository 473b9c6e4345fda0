#pragma once
// The card that slides in from the right edge for a moment when an
// achievement is earned. It takes the newly earned record from
// AchievementMgr when it starts and whenever "PDAchievement" arrives, so an
// achievement granted while no card listened is shown by the next card that
// starts.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/events/TBEventEntry.h"

namespace engine {
class Image;
}

namespace lockwise {

class AchievementCard : public engine::Component {
 public:
  static constexpr float kSlideX = -200;  // local x while shown
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kInDelay = 0.05f;
  static constexpr float kOutDelay = 1.5f;

  engine::Ref<engine::Image> m_Img;

  // The "PDAchievement" handler: shows the pending record, if any.
  void JudgeAcgievement(const std::string& tag, const Tamber::TBEventArgs& args);
  void ChangeImg(const std::string& path);
  // Slides in to kSlideX and back to 0; both tweens start counting at once.
  void PlayTween();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void _showPending();
};

}  // namespace lockwise
