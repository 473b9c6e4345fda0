/*
 * Shows one dot per page as child objects and sends clicks on them to the page target. A dot's
 * position among the children is its page number, both when its sprite is changed and when it is
 * clicked.
 */
#include "widgets/pageview/TBPageIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "widgets/buttons/TBEventTriggerListener.h"
#include "widgets/pageview/ITBPage.h"

namespace Tamber {

// If the page is also an engine object, a Ref to it is kept so LiveIPage can tell when it is gone.
// Any other page is a bare pointer that must outlive its use here.
void TBPageIndicator::SetIPage(ITBPage* page) {
  m_IPage = page;
  auto* object = dynamic_cast<engine::Object*>(page);
  m_IPageObject = object;
  m_IPageIsObject = object != nullptr;
}

ITBPage* TBPageIndicator::LiveIPage() const {
  if (m_IPageIsObject && !m_IPageObject) return nullptr;
  return m_IPage;
}

// Only appends: dots from an earlier call stay, and other children placed before the dots would
// shift their page numbers.
void TBPageIndicator::Build(int count) {
  if (!defaultState || !selectedState) return;
  const engine::Vec2 size = defaultState->bounds();
  m_PageItemWidth = size.x * 100;
  m_PageItemHeight = size.y * 100;
  const float step = m_PageItemWidth + space;
  for (int i = 0; i < count; ++i) {
    auto dot = engine::GameObject::CreateDetached("PageItem", true);
    auto* image = dot->AddComponent<engine::Image>();
    image->SetSprite(i == m_prevPage ? selectedState : defaultState);
    if (material) image->SetMaterial(material);
    if (interactive)
      TBEventTriggerListener::Get(dot.get())->OnClick.Add(
          TBEventTriggerListener::VoidDelegate1::Handler::Bind<&TBPageIndicator::OnDotClick>(this));
    auto* rt = static_cast<engine::RectTransform*>(dot->transform());
    rt->SetLocalScale({1, 1, 1});
    rt->SetSizeDelta({m_PageItemWidth, m_PageItemHeight});
    // Centres the row on the parent: three dots with step 30 sit at -30, 0 and 30.
    rt->SetAnchoredPosition({step * static_cast<float>(i) - step * static_cast<float>(count - 1) * 0.5f, 0});
    gameObject()->AdoptChild(std::move(dot));
  }
}

void TBPageIndicator::SetDotSprite(int index, const std::shared_ptr<engine::Sprite>& sprite) {
  if (index < 0 || static_cast<size_t>(index) >= gameObject()->childCount()) return;
  if (auto* image = gameObject()->GetChild(static_cast<size_t>(index))->GetComponent<engine::Image>())
    image->SetSprite(sprite);
}

void TBPageIndicator::ShowPage(int pageIndex) {
  if (pageIndex == m_prevPage) return;
  SetDotSprite(m_prevPage, defaultState);
  SetDotSprite(pageIndex, selectedState);
  // Stored even when no dot has that index; the old dot is then deselected and none is selected.
  m_prevPage = pageIndex;
}

void TBPageIndicator::OnDotClick(engine::GameObject* dot, engine::PointerEventData&) {
  ITBPage* page = LiveIPage();
  // Clicks are ignored while more than one finger is down.
  if (!page || engine::Input::touchCount() > 1 || !dot) return;
  page->ShowPage(static_cast<int>(dot->transform()->GetSiblingIndex()));
}

}  // namespace Tamber
