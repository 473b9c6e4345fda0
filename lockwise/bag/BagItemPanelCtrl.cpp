/*
 * Runs the panel that announces one item. BagPanelCtrl sets the record as user data and then shows
 * the panel; showed() turns it into sound, icon and animation, and the button answers with
 * "BagAddItem" and a hide request.
 */
#include "lockwise/bag/BagItemPanelCtrl.h"

#include <any>
#include <memory>

#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/audio/TBAudioManager.h"
#include "framework/events/TBEventManager.h"
#include "framework/ui/TBUIEvent.h"
#include "lockwise/bag/atlas/LWAtlasManager.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/records/BagItemVo.h"
#include "lockwise/shared/LWUIConfig.h"
#include "widgets/buttons/TBButtonScale.h"

namespace lockwise {

void BagItemPanelCtrl::created() {
  if (Tamber::TBButtonScale* ok = m_view->okBtn.Get()) ok->onClick.AddListener([this] { onClickBtn(); });
}

void BagItemPanelCtrl::showed() {
  if (m_view->audioClip)
    if (Tamber::TBAudioManager* audio = Tamber::TBAudioManager::SP())
      audio->PlaySound(m_view->audioClip, false);
  if (engine::Image* image = m_view->itemImg.Get()) {
    // Null when the user data is empty or of another type; the panel then pops up without an icon.
    const auto* vo = std::any_cast<BagItemVo>(&UserData());
    std::shared_ptr<engine::Sprite> icon = vo ? LWAtlasManager::SP()->GetSprite(vo->IconUrl) : nullptr;
    image->SetEnabled(icon != nullptr);
    image->SetSprite(std::move(icon));
  }
  if (engine::RectTransform* box = m_view->box.Get()) {
    // Stops a pop still running from an earlier show, which would go on changing the same scale.
    engine::Tweens::Kill(*box);
    box->SetLocalScale({0, 0, 0});
    engine::Tweens::Scale(*box, {1, 1, 1}, kPopSeconds).SetEase(engine::Ease::OutBack);
  }
  // Cleared after use, so a later show without new data does not repeat this item.
  SetUserData({});
}

void BagItemPanelCtrl::onClickBtn() {
  Tamber::TBEventManager* events = Tamber::TBEventManager::SP();
  if (!events) return;
  events->ExecuteEvent(LWEvent::BagAddItem);
  events->ExecuteEvent(Tamber::TBUIEvent::UIHide, {std::any(LWUIConfig::BagItemPanel)});
}

}  // namespace lockwise
