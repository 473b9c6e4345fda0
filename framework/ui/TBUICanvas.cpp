/*
 * Adopts panel views under one canvas and keeps them ordered by Oder. Views arrive through the
 * events registered in init: an add event reparents the view, sorts the list and rewrites the
 * sibling indices, and a remove event only takes the view off the list. The list holds references
 * that can become empty when a view is destroyed, so they are cleared out before each sort.
 */
#include "framework/ui/TBUICanvas.h"

#include <algorithm>
#include <any>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "framework/director/TBEngineConfig.h"
#include "framework/events/TBEventManager.h"
#include "framework/ui/TBUIBaseView.h"
#include "framework/ui/TBUIEvent.h"

namespace Tamber {

namespace {
// any_cast needs the exact type: the sender must wrap a TBUIBaseView pointer, as a pointer to a
// derived view gives null here.
TBUIBaseView* ViewOf(const TBEventArgs& args) {
  if (args.empty()) return nullptr;
  if (auto* const* view = std::any_cast<TBUIBaseView*>(&args[0])) return *view;
  return nullptr;
}
}  // namespace

// Looks the component up on first use and again whenever the cached reference is empty; the result
// can still be null.
engine::Canvas* TBUICanvas::Canvas() {
  if (!m_Canvas) m_Canvas = gameObject()->GetComponent<engine::Canvas>();
  return m_Canvas.Get();
}

engine::Camera* TBUICanvas::Camera() {
  engine::Canvas* canvas = Canvas();
  return canvas ? canvas->worldCamera() : nullptr;
}

void TBUICanvas::SetCamera(engine::Camera* c) {
  engine::Canvas* canvas = Canvas();
  // Setting the same camera again returns here, so the sorting layer and order are applied only
  // when the camera changes.
  if (!canvas || canvas->worldCamera() == c) return;
  canvas->SetWorldCamera(c);
  const char* layer = TBEngineConfig::TBUICanavsSortingLayer;
  // The configured layer is used only if it exists and is distinct from Default. Otherwise the
  // canvas shares Default with other content and takes the highest possible order to come out on
  // top of it.
  if (engine::SortingLayers::Has(layer) &&
      engine::SortingLayers::IndexOf(layer) != engine::SortingLayers::IndexOf("Default")) {
    canvas->SetSortingLayerName(layer);
  } else {
    canvas->SetSortingLayerName("Default");
    canvas->SetSortingOrder(INT_MAX);
  }
}

void TBUICanvas::init() {
  if (engine::Canvas* canvas = Canvas()) canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
  TBEventManager* events = TBEventManager::SP();
  if (!events) return;
  // The callbacks capture this, so they have to be removed before the object goes away; passing
  // this as the owner lets OnDestroy drop both with one call.
  events->AddEvent(
      TBUIEvent::UIAddCanvas, [this](const std::string& t, const TBEventArgs& a) { onAddUICanvas(t, a); },
      this);
  events->AddEvent(
      TBUIEvent::UIRemoveCanvas, [this](const std::string& t, const TBEventArgs& a) { onRemoveCanvas(t, a); },
      this);
  m_registered = true;
}

void TBUICanvas::OnDestroy() {
  if (m_registered)
    if (TBEventManager* events = TBEventManager::SP()) events->RemoveAllEvent(this);
}

// Compares instead of subtracting, which could overflow for orders far apart.
int TBUICanvas::Comparer(const TBUIBaseView& x, const TBUIBaseView& y) {
  return x.Oder() < y.Oder() ? -1 : (x.Oder() > y.Oder() ? 1 : 0);
}

void TBUICanvas::onAddUICanvas(const std::string&, const TBEventArgs& args) {
  TBUIBaseView* view = ViewOf(args);
  if (!view) return;
  // Local placement is kept: panels are laid out relative to the canvas.
  view->transform()->SetParent(transform(), false);

  // Must come before the sort, whose comparison dereferences both references.
  std::erase_if(m_Views, [](const engine::Ref<TBUIBaseView>& v) { return !v; });
  m_Views.emplace_back(view);
  // Stable, so among equal orders the later view goes behind the earlier: adding a view of order
  // 10 to 10, 20 gives 10, new 10, 20 with sibling indices 0, 1, 2.
  std::stable_sort(m_Views.begin(), m_Views.end(),
                   [](const engine::Ref<TBUIBaseView>& a, const engine::Ref<TBUIBaseView>& b) {
                     return Comparer(*a, *b) < 0;
                   });
  for (size_t i = 0; i < m_Views.size(); ++i) m_Views[i]->transform()->SetSiblingIndex(i);
}

// Only forgets the view: its parent is left unchanged, and the remaining views keep their order
// without a new sort.
void TBUICanvas::onRemoveCanvas(const std::string&, const TBEventArgs& args) {
  TBUIBaseView* view = ViewOf(args);
  auto it = std::find_if(m_Views.begin(), m_Views.end(),
                         [view](const engine::Ref<TBUIBaseView>& v) { return v.Get() == view; });
  if (it != m_Views.end()) m_Views.erase(it);
}

}  // namespace Tamber
