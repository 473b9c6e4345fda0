/*
 * Draws one level number and turns a left click into a call to the handler the list has set. The
 * setters store a value and then repaint through updateSelected or updateLock. Both of those write
 * the same number colour and highlight, so the one that runs last decides the look.
 */
#include "screens/stage/NumStageItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/events/EventData.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace lockwise {

void NumStageItem::InitData(const std::string& levelID, int levelNum, int lockType) {
  m_levelID = levelID;
  if (engine::Text* num = m_NumTxt.Get()) num->SetText(std::to_string(levelNum));
  m_lockType = lockType;
  // The selection look is applied first and the lock look over it, so a locked item ends in the
  // disabled colour with its highlight off.
  updateSelected();
  updateLock();
}

void NumStageItem::SetLockType(int value) {
  if (value == m_lockType) return;
  m_lockType = value;
  updateLock();
}

void NumStageItem::SetSelectType(int value) {
  if (value == m_selectType) return;
  m_selectType = value;
  updateSelected();
}

void NumStageItem::OnPointerClick(engine::PointerEventData& data) {
  if (data.button != engine::InputButton::Left) return;
  engine::log::Info(gameObject()->name() + " | " + std::to_string(m_lockType) + " ");
  // The click is logged before this test, so taps on locked items appear in the log too.
  if (m_lockType == kLocked) return;
  if (OnSelectedHanld) OnSelectedHanld(*this);
}

void NumStageItem::updateSelected() {
  if (m_selectType == 1) {
    SetNumColor(m_SelectedColor);
    SetHighlight(true);
  } else if (m_selectType == 0) {
    SetNumColor(m_NormaledColor);
    SetHighlight(false);
  }
}

void NumStageItem::updateLock() {
  SetNumColor(m_lockType != kLocked ? m_NormaledColor : m_DisableColor);
  SetHighlight(false);
}

void NumStageItem::SetNumColor(engine::Color color) {
  if (engine::Text* num = m_NumTxt.Get()) num->SetColor(color);
}

void NumStageItem::SetHighlight(bool on) {
  if (engine::Image* mark = m_SelectedImg.Get()) mark->SetEnabled(on);
}

}  // namespace lockwise
