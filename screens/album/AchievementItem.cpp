/*
 * Switches an album slot between its earned and not-earned look and passes taps on the picture to
 * the scene's enlarged view. The state is kept in the trigger's RaycasetValid flag: setting the
 * image writes it, and the tap path reads it before it hands over the sprite. The listener is
 * looked up by whichever call needs it first, so the image may be set before the slot wakes.
 */
#include "screens/album/AchievementItem.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "screens/album/VelAchScene.h"
#include "widgets/buttons/TBEventTriggerListener.h"

namespace lockwise {

namespace {
using Listener = Tamber::TBEventTriggerListener;

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* g = go.Get()) g->SetActive(shown);
}
}  // namespace

void AchievementItem::Awake() {
  Listener* trigger = _trigger();
  if (!trigger || m_clickAttached) return;
  trigger->OnClick.Add(Listener::VoidDelegate1::Handler::Bind<&AchievementItem::_onImgClick>(this));
  // Remembers that the handler is on, so waking twice cannot add it twice and OnDestroy removes
  // only what was added.
  m_clickAttached = true;
}

void AchievementItem::OnDestroy() {
  if (Listener* trigger = m_ImgTrigger.Get(); trigger && m_clickAttached)
    trigger->OnClick.Remove(Listener::VoidDelegate1::Handler::Bind<&AchievementItem::_onImgClick>(this));
  m_clickAttached = false;
}

Listener* AchievementItem::_trigger() {
  if (!m_ImgTrigger)
    if (engine::Image* img = m_Img.Get()) m_ImgTrigger = Listener::Get(img->gameObject());
  return m_ImgTrigger.Get();
}

void AchievementItem::SetAchievementImage(const std::string& path) {
  const bool earned = !path.empty();
  if (engine::Image* img = m_Img.Get())
    img->SetSprite(earned ? engine::Resources::Load<engine::Sprite>(path) : nullptr);
  if (Listener* trigger = _trigger()) trigger->RaycasetValid = earned;
  Show(m_Pic, earned);
  Show(m_None, !earned);
}

// A slot whose listener was never found counts as not earned, so ClickImg does nothing for it.
bool AchievementItem::earned() const {
  const Listener* trigger = m_ImgTrigger.Get();
  return trigger && trigger->RaycasetValid;
}

void AchievementItem::ClickImg() {
  if (!earned()) return;
  VelAchScene* scene = achScene.Get();
  engine::Image* img = m_Img.Get();
  if (scene && img) scene->ClickMinImg(img->sprite());
}

void AchievementItem::_onImgClick(engine::GameObject*, engine::PointerEventData&) { ClickImg(); }

void AchievementItem::InitStars() {
  Show(m_xxImg, false);
  if (engine::Image* star = xxn_Img.Get()) star->gameObject()->SetActive(false);
}

}  // namespace lockwise
