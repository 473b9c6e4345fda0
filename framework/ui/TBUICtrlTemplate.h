#pragma once
// Controller over a view type. Every panel controller derives from it:
//
//   class GameUICtrl : public TBUICtrlTemplate<GameUIView> {
//    public:
//     explicit GameUICtrl(TBUIVo vo) : TBUICtrlTemplate(std::move(vo)) {}
//    protected:
//     void showed() override { m_view->Refresh(); }
//   };

#include <type_traits>

#include "engine/core/GameObject.h"
#include "framework/ui/TBUIBaseView.h"
#include "framework/ui/TBUIViewCtrl.h"

namespace Tamber {

template <class TUIView>
class TBUICtrlTemplate : public TBUIViewCtrl {
  static_assert(std::is_base_of_v<TBUIBaseView, TUIView>, "views derive from TBUIBaseView");

 protected:
  explicit TBUICtrlTemplate(TBUIVo vo) : TBUIViewCtrl(std::move(vo)) { m_isUIRelationShip = true; }

  TBUIBaseView* FindView(const engine::GameObject& go) const override { return go.GetComponent<TUIView>(); }
  void SetView(TBUIBaseView* view) override { m_view = static_cast<TUIView*>(view); }

  // The loaded view, or null.
  engine::Ref<TUIView> m_view;
};

}  // namespace Tamber
