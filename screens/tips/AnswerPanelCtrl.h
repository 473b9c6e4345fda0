#pragma once
// Controller of the answer panel (UI id AnswerPanel): pages through the
// current level's answer, one picture and one caption per step, with the
// next and previous buttons shown only where there is a step to go to. The
// page is kept across hiding and showing within the view's life.

#include <vector>

#include "framework/ui/TBUICtrlTemplate.h"
#include "lockwise/records/AnswerVo.h"
#include "screens/tips/AnswerPanel.h"

namespace lockwise {

class AnswerPanelCtrl : public Tamber::TBUICtrlTemplate<AnswerPanel> {
 public:
  explicit AnswerPanelCtrl(Tamber::TBUIVo vo) : TBUICtrlTemplate(std::move(vo)) {}

  AnswerPanel* view() const { return m_view.Get(); }
  int page() const { return m_page; }

 protected:
  void created() override;
  void showed() override;
  void destoryed() override;

 private:
  void updatePageBtn();
  void updateTip();
  void onClickNextBtn();
  void onClickPreBtn();

  int m_page = 0;
  std::vector<AnswerVo> m_Lists;
};

}  // namespace lockwise
