/*
 * Listens for the achievement event and, at start and on each event, loads the pending record's
 * picture and slides the card in and out. With nothing pending the card stays where it is. The
 * subscription is tied to this object and is dropped on destroy.
 */
#include "screens/album/AchievementCard.h"

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/events/TBEventManager.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/levelend/AchievementMgr.h"
#include "lockwise/records/AchievementVo.h"

namespace lockwise {

void AchievementCard::Start() {
  if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP())
    events->AddEvent(
        LWEvent::PDAchievement,
        [this](const std::string& tag, const Tamber::TBEventArgs& args) { JudgeAcgievement(tag, args); },
        this);
  _showPending();
}

void AchievementCard::OnDestroy() {
  // The handler captured this, so it must not outlive the card.
  if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP()) events->RemoveAllEvent(this);
}

void AchievementCard::JudgeAcgievement(const std::string&, const Tamber::TBEventArgs&) { _showPending(); }

void AchievementCard::_showPending() {
  const AchievementVo* vo = AchievementMgr::SP()->GetAchievementVo();
  if (!vo) return;
  ChangeImg(vo->Path);
  PlayTween();
}

void AchievementCard::ChangeImg(const std::string& path) {
  if (engine::Image* img = m_Img.Get()) img->SetOverrideSprite(engine::Resources::Load<engine::Sprite>(path));
}

void AchievementCard::PlayTween() {
  engine::Transform& t = *transform();
  engine::Tweens::Kill(t);  // a card still on its way restarts from where it is
  // Moves in from 0.05 s to 0.55 s after the call, rests until 1.5 s and is back at x 0 at 2.0 s.
  engine::Tweens::MoveLocalX(t, kSlideX, kSlideSeconds).SetEase(engine::Ease::OutQuart).SetDelay(kInDelay);
  engine::Tweens::MoveLocalX(t, 0, kSlideSeconds).SetEase(engine::Ease::OutQuart).SetDelay(kOutDelay);
}

}  // namespace lockwise
