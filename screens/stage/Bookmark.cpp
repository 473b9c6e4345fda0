/*
 * Keeps a bookmark's look in step with its lock type and passes taps on to its owner. InitData and
 * SetLockType store the type and leave all drawing to updateLock. The tap handler is added in
 * Start and taken off in OnDestroy.
 */
#include "screens/stage/Bookmark.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/buttons/TBButtonScale.h"
#include "widgets/buttons/TBEventTriggerListener.h"
#include "widgets/buttons/TBImageGray.h"

namespace lockwise {

namespace {

using ClickHandler = Tamber::TBEventTriggerListener::VoidDelegate1::Handler;

}  // namespace

void Bookmark::Start() {
  if (Tamber::TBEventTriggerListener* listener = m_Listener.Get())
    listener->OnClick.Add(ClickHandler::Bind<&Bookmark::onClickItem>(this));
  isChangeTo = true;
}

void Bookmark::OnDestroy() {
  // Removal relies on a handler bound to the same method and object matching the one added in
  // Start, so both bindings must stay alike.
  if (Tamber::TBEventTriggerListener* listener = m_Listener.Get())
    listener->OnClick.Remove(ClickHandler::Bind<&Bookmark::onClickItem>(this));
}

Tamber::TBImageGray* Bookmark::ImageGray() {
  // The component is looked up only while the cached reference is empty, and added only when the
  // image has none, so repeated updates do not pile up grey switches. Without an image the caller
  // gets null and skips the greying.
  if (!m_ImageGray.Get()) {
    engine::Image* image = m_Image.Get();
    if (!image) return nullptr;
    Tamber::TBImageGray* gray = image->gameObject()->GetComponent<Tamber::TBImageGray>();
    if (!gray) gray = image->gameObject()->AddComponent<Tamber::TBImageGray>();
    m_ImageGray = gray;
  }
  return m_ImageGray.Get();
}

void Bookmark::InitData(const std::string& levelID, int levelNum, int lockType) {
  m_levelID = levelID;
  if (engine::Text* num = m_NumTxt.Get()) num->SetText(std::to_string(levelNum));
  m_lockType = lockType;
  // Called without the comparison SetLockType makes: a first type equal to the field's initial
  // value must still replace the look that came with the resource.
  updateLock();
}

void Bookmark::SetLockType(int value) {
  if (value == m_lockType) return;
  m_lockType = value;
  updateLock();
}

void Bookmark::SetSelectType(int value) { m_selectType = value; }

void Bookmark::ChangeSelectType(int num) {
  // The flag flips on each call, even when the bookmark is locked or already has this select type.
  isChangeTo = !isChangeTo;
  if (m_lockType != kLocked && num != m_selectType) SetSelectType(num);
}

void Bookmark::onClickItem(engine::GameObject*, engine::PointerEventData&) {
  isChangeTo = true;
  if (m_lockType == kLocked) return;
  if (OnSelectedHanld) OnSelectedHanld(*this);
}

void Bookmark::updateLock() {
  const bool locked = m_lockType == kLocked;
  if (Tamber::TBEventTriggerListener* listener = m_Listener.Get())
    if (auto* press = listener->gameObject()->GetComponent<Tamber::TBButtonScale>())
      press->SetEnabled(!locked);
  if (engine::RectTransform* picture = js_Image.Get()) picture->gameObject()->SetActive(!locked);
  if (engine::GameObject* lock = m_LockImg.Get()) lock->SetActive(locked);
  if (Tamber::TBImageGray* gray = ImageGray()) gray->SetIsGray(locked);
  if (engine::Image* image = m_Image.Get()) {
    // The image's own sprite is kept once, before the first replacement. Read again later it could
    // be the won ribbon, which would then become the look of a playable bookmark.
    if (!m_openSpKept) {
      m_openSp = image->sprite();
      m_openSpKept = true;
    }
    // A won level without a ribbon sprite falls back to the image's own.
    image->SetSprite(m_lockType == kWon && m_WonSp ? m_WonSp : m_openSp);
  }
  // A locked bookmark has no branch here, so its number keeps the colour it had.
  if (engine::Text* num = m_NumTxt.Get()) {
    if (m_lockType == kWon)
      num->SetColor(kWonNumColor);
    else if (!locked)
      num->SetColor(kOpenNumColor);
  }
}

}  // namespace lockwise
