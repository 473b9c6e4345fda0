#pragma once
// Base of the win and lose panel controllers. On showing: the end picture
// from the user data (a sprite; none disables the image), the banner hidden,
// the rectangle advert at the view's AdsBox, an interstitial, the opening
// sound once, and the user data cleared so that the picture is not carried
// to a later opening. On destruction the rectangle advert goes. A button
// closes the panel with delayClose: at the end of the frame, on the
// director's routine host (it outlives a scene change), "TBUIDestory" with
// the panel's UI id.

#include <any>

#include "framework/ui/TBUICtrlTemplate.h"
#include "screens/result/ResultPanel.h"

namespace lockwise {

// The shared steps, on the common part of the two views.
struct ResultPanelSteps {
  static void Showed(const ResultPanel* view, std::any& userData);
  // The rectangle advert at AdsBox's world position, through the main camera.
  static void ShowRectAds(const ResultPanel* view);
  static void HideRectAds();
  static void DelayClose(int uiid);
};

template <class TView>
class ResultPanelCtrl : public Tamber::TBUICtrlTemplate<TView> {
 public:
  TView* view() const { return this->m_view.Get(); }

 protected:
  explicit ResultPanelCtrl(Tamber::TBUIVo vo) : Tamber::TBUICtrlTemplate<TView>(std::move(vo)) {}

  void showed() override { ResultPanelSteps::Showed(view(), this->m_userData); }
  void destoryed() override { ResultPanelSteps::HideRectAds(); }

  void showRectAds() const { ResultPanelSteps::ShowRectAds(view()); }
  void delayClose() const { ResultPanelSteps::DelayClose(this->m_uivo.UIID); }
};

}  // namespace lockwise
