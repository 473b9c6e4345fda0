/*
 * Steps through the current level's answer, with m_Lists holding the steps and m_page the one
 * shown. Opening the panel copies the steps in, and from then on both page buttons work the same
 * way: change m_page, let updatePageBtn bring it into range, then let updateTip draw it. That
 * order matters because updateTip indexes m_Lists with m_page unchecked.
 */
#include "screens/tips/AnswerPanelCtrl.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lockwise/fsm/LWHelpUtils.h"
#include "lockwise/level/LevelManager.h"
#include "lockwise/records/AnswerVoCfgMgr.h"
#include "screens/common/ButtonSounds.h"
#include "screens/common/InLevelPanel.h"
#include "screens/common/PanelButtons.h"
#include "widgets/buttons/TBButtonScale.h"

namespace lockwise {

void AnswerPanelCtrl::created() {
  PlayButtonSounds(*m_view->gameObject());
  m_page = 0;
  OnClick(m_view->NextBtn, [this] { onClickNextBtn(); });
  OnClick(m_view->PreBtn, [this] { onClickPreBtn(); });
}

void AnswerPanelCtrl::showed() {
  const LevelVo* level = LevelManager::SP()->CurLevelVo();
  // With no current level or no group for its AnswerID the list becomes empty, which leaves both
  // page buttons hidden and the picture and caption blank.
  const AnswerVoCfgMgr::Group* group = level ? AnswerVoCfgMgr::SP()->GetGroup(level->AnswerID) : nullptr;
  m_Lists = group ? *group : std::vector<AnswerVo>{};
  updatePageBtn();
  updateTip();
  PopOpen(m_view->Box);
}

void AnswerPanelCtrl::destoryed() { m_Lists.clear(); }

// With three steps, page 0 shows only the next button, page 1 both, and page 2 only the previous
// one. With no steps the page is 0 and neither condition holds.
void AnswerPanelCtrl::updatePageBtn() {
  const int count = static_cast<int>(m_Lists.size());
  // Clamped for every count: a page kept from a longer answer never points past this one.
  m_page = count == 0 ? 0 : std::clamp(m_page, 0, count - 1);
  SetShown(m_view->NextBtn, m_page < count - 1);
  SetShown(m_view->PreBtn, m_page > 0);
}

void AnswerPanelCtrl::updateTip() {
  // A level without answer steps shows none.
  const AnswerVo* step = m_Lists.empty() ? nullptr : &m_Lists[static_cast<size_t>(m_page)];
  if (engine::Image* image = m_view->TipImg.Get()) {
    std::shared_ptr<engine::Sprite> picture =
        step ? engine::Resources::Load<engine::Sprite>(step->TipImg) : nullptr;
    // This test has to come before the next line, which moves the picture away and leaves the
    // pointer null. A picture that did not load disables the image.
    image->SetEnabled(picture != nullptr);
    image->SetSprite(std::move(picture));
  }
  if (engine::Text* text = m_view->TipText.Get()) {
    text->SetLanguage(LWHelpUtils::SystemLanguage());
    text->SetText(step ? step->GetLang(LWHelpUtils::SystemLanguage()) : std::string());
  }
}

// The page may run past the last step here; updatePageBtn clamps it before it is used.
void AnswerPanelCtrl::onClickNextBtn() {
  ++m_page;
  updatePageBtn();
  updateTip();
}

void AnswerPanelCtrl::onClickPreBtn() {
  --m_page;
  updatePageBtn();
  updateTip();
}

}  // namespace lockwise
