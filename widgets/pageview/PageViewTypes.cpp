/*
 * Makes the page view and its row of dots known to the engine by name. The view is registered on
 * top of the engine's scroll rectangle, and its page-changing methods are exposed by name beside
 * its fields.
 */
#include "widgets/pageview/PageViewTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "widgets/pageview/TBPageIndicator.h"
#include "widgets/pageview/TBPageView.h"

namespace Tamber {

void RegisterPageViewTypes() {
  // Not all of these are lasting settings: Build overwrites the item width and height from the
  // default sprite, while m_prevPage chooses the dot that starts out selected and changes with
  // each page shown.
  engine::RegisterComponent<TBPageIndicator>("TBPageIndicator")
      .Field("defaultState", &TBPageIndicator::defaultState)
      .Field("selectedState", &TBPageIndicator::selectedState)
      .Field("interactive", &TBPageIndicator::interactive)
      .Field("space", &TBPageIndicator::space)
      .Field("m_PageItemWidth", &TBPageIndicator::m_PageItemWidth)
      .Field("m_PageItemHeight", &TBPageIndicator::m_PageItemHeight)
      .Field("material", &TBPageIndicator::material)
      .Field("m_prevPage", &TBPageIndicator::m_prevPage)
      .Field("m_layer", &TBPageIndicator::m_layer);
  engine::RegisterComponent<TBPageView, engine::ScrollRect>("TBPageView")
      .Field("pageIndicator", &TBPageView::pageIndicator)
      .Field("pageDamp", &TBPageView::pageDamp)
      .Field("dragEnableOutSide", &TBPageView::dragEnableOutSide)
      .Field("autoInit", &TBPageView::autoInit)
      .Field("onScrollOver", &TBPageView::onScrollOver)
      .Field("onPageChange", &TBPageView::onPageChange)
      .Method("ShowPage", &TBPageView::ShowPage)
      .Method("NextPage", &TBPageView::NextPage)
      .Method("PrevPage", &TBPageView::PrevPage);
}

}  // namespace Tamber
