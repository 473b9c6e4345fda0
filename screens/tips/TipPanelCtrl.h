#pragma once
// Controller of the tip panel (UI id TipPanel). Its opening was paid with a
// rewarded video by the control that raised it. The first opening in a level
// shows the level's tip and records IsTip at once; every later one goes
// straight to the answer panel, which that video paid for (IsAnswer is
// recorded). The get-answer button, usable once the tip shows, buys the
// answer with another video and then opens the answer panel in place of
// this one; an answer already bought opens without a video.

#include "framework/ui/TBUICtrlTemplate.h"
#include "screens/tips/HintVideo.h"
#include "screens/tips/TipPanel.h"

namespace lockwise {

class TipPanelCtrl : public Tamber::TBUICtrlTemplate<TipPanel> {
 public:
  explicit TipPanelCtrl(Tamber::TBUIVo vo) : TBUICtrlTemplate(std::move(vo)) {}

  TipPanel* view() const { return m_view.Get(); }

 protected:
  void created() override;
  void showed() override;

 private:
  void updateTip(bool isTip, int answerID);
  void banAnswerBtn(bool isTip);
  void updateAnswer(bool isAnswer);

  void onClickGetTip();
  void onClickGetAnswer();
  void onShowAnswer();
  void onTipHandle(const std::string& levelID, bool viewAlive);
  void onAnswerHandle(const std::string& levelID, bool viewAlive);

  HintVideo m_TipVideo{*this, [this](const std::string& id, bool alive) { onTipHandle(id, alive); }};
  HintVideo m_AnswerVideo{*this, [this](const std::string& id, bool alive) { onAnswerHandle(id, alive); }};
};

}  // namespace lockwise
