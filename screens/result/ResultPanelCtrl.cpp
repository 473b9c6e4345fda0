/*
 * Carries out the showing, advert and closing steps that the win and lose controllers share. They
 * work on the common view part and plain arguments, which keeps them out of the controller
 * template. Showing goes from the picture through the adverts to the sound and clears the user
 * data last; closing is a routine that raises an event later.
 */
#include "screens/result/ResultPanelCtrl.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "framework/audio/TBAudioManager.h"
#include "framework/director/TBDirector.h"
#include "framework/ui/TBUIEvent.h"
#include "screens/common/PanelEvents.h"
#include "services/gameads/LWADSManager.h"

namespace lockwise {

namespace {

// Takes the id by value and holds no pointer to the controller, which may be gone when the routine
// resumes.
engine::Routine delayClose(int uiid) {
  co_await engine::EndOfFrame{};
  RaiseEvent(Tamber::TBUIEvent::UIDestory, uiid);
}

}  // namespace

void ResultPanelSteps::Showed(const ResultPanel* view, std::any& userData) {
  if (!view) return;
  // The pointer form of any_cast gives null for empty data or another type instead of throwing.
  // The type must match exactly: a raw Sprite pointer would count as no picture.
  const auto* picture = std::any_cast<std::shared_ptr<engine::Sprite>>(&userData);
  if (engine::Image* image = view->TagImg.Get()) {
    // Anything but a sprite shows no picture rather than a blank rectangle.
    const bool shows = picture && *picture;
    image->SetSprite(shows ? *picture : nullptr);
    image->SetEnabled(shows);
  }
  LWADSManager::HideBanner(LWADSManager::BannerAdsID);
  ShowRectAds(view);
  LWADSManager::ShowInterstitial();
  if (Tamber::TBAudioManager* audio = Tamber::TBAudioManager::SP(); audio && view->audioClip)
    audio->PlaySound(view->audioClip, false);
  // Must come after the picture was used, because picture points into userData.
  userData.reset();
}

void ResultPanelSteps::ShowRectAds(const ResultPanel* view) {
  // A missing view and a missing AdsBox end alike: a warning and no advert.
  const engine::RectTransform* box = view ? view->AdsBox.Get() : nullptr;
  if (!box) {
    engine::log::Warn("result panel: no AdsBox; the rectangle advert is not shown");
    return;
  }
  const engine::Vec3 at = box->position();
  const Tamber::TBDirector* director = Tamber::TBDirector::SP();
  LWADSManager::ShowBanner(LWADSManager::RectAdsID, {at.x, at.y},
                           director ? director->MainCamera() : nullptr);
}

void ResultPanelSteps::HideRectAds() { LWADSManager::HideBanner(LWADSManager::RectAdsID); }

void ResultPanelSteps::DelayClose(int uiid) {
  // Without a director nothing runs the routine, and the panel stays open.
  if (Tamber::TBDirector* director = Tamber::TBDirector::SP())
    director->StartRoutine(delayClose(uiid), "delayClose");
}

}  // namespace lockwise
