/*
 * Chooses one input module per frame and lets it process input, tracks the selected object, and
 * merges the hits of all raycasters into one order. Update does its work only on the front entry
 * of the shared Systems list: it ticks the modules, settles which one is current, then runs it.
 * RaycastAll collects hits along with one key per contributing raycaster, and SortResults orders
 * indices by those keys before moving any hit. The module list holds plain pointers, so it relies
 * on UpdateModules being called whenever a module comes or goes.
 */
#include "engine/events/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/events/BaseInputModule.h"
#include "engine/events/BaseRaycaster.h"
#include "engine/events/EventData.h"
#include "engine/events/EventInterfaces.h"
#include "engine/events/ExecuteEvents.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

std::vector<EventSystem*>& Systems() {
  // Never destroyed, like the raycaster list.
  static auto* const list = new std::vector<EventSystem*>();
  return *list;
}

}  // namespace

EventSystem::EventSystem() { SetExecutionOrder(kExecutionOrder); }

EventSystem::~EventSystem() { std::erase(Systems(), this); }

EventSystem* EventSystem::current() {
  auto& list = Systems();
  // When the front system is disabled, the one enabled next after it takes over; a system enabled
  // again joins at the back.
  return list.empty() ? nullptr : list.front();
}

void EventSystem::OnEnable() {
  if (std::find(Systems().begin(), Systems().end(), this) == Systems().end()) Systems().push_back(this);
  UpdateModules();
}

void EventSystem::OnDisable() {
  if (BaseInputModule* m = m_currentModule.Get()) m->DeactivateModule();
  m_currentModule.Reset();
  std::erase(Systems(), this);
}

BaseInputModule* EventSystem::currentInputModule() const { return m_currentModule.Get(); }

bool EventSystem::isFocused() const { return Application::IsFocused(); }

void EventSystem::UpdateModules() {
  m_modules.clear();
  if (!gameObject()) return;
  // Component order on the object becomes module priority, because Update scans this list from the
  // front.
  for (const auto& c : gameObject()->components())
    if (auto* m = dynamic_cast<BaseInputModule*>(c.get()); m && m->isActiveAndEnabled())
      m_modules.push_back(m);
  if (BaseInputModule* cur = m_currentModule.Get();
      cur && std::find(m_modules.begin(), m_modules.end(), cur) == m_modules.end()) {
    // Cleared before the call, so if DeactivateModule leads back into UpdateModules the same
    // module is not deactivated twice.
    m_currentModule.Reset();
    cur->DeactivateModule();
  }
}

void EventSystem::TickModules() {
  // Indexed with the size read on each turn, because UpdateModule may enable or disable a module
  // and so rebuild m_modules during the loop.
  for (size_t i = 0; i < m_modules.size(); ++i) m_modules[i]->UpdateModule();
}

void EventSystem::ChangeEventModule(BaseInputModule* module) {
  BaseInputModule* old = m_currentModule.Get();
  if (old == module) return;
  // The old module is shut down before the new one starts, and m_currentModule still names the old
  // one during both calls.
  if (old) old->DeactivateModule();
  if (module) module->ActivateModule();
  m_currentModule = module;
}

void EventSystem::Update() {
  if (current() != this) return;
  TickModules();
  bool changed = false;
  // The first supported module that wants activation wins, even over a current module later in the
  // list. If none wants it, the current module stays.
  for (BaseInputModule* m : m_modules) {
    if (m->IsModuleSupported() && m->ShouldActivateModule()) {
      if (m_currentModule.Get() != m) {
        ChangeEventModule(m);
        changed = true;
      }
      break;
    }
  }
  // Only with no current module at all is the first supported one taken, whether or not it asks
  // for activation.
  if (!m_currentModule) {
    for (BaseInputModule* m : m_modules) {
      if (m->IsModuleSupported()) {
        ChangeEventModule(m);
        changed = true;
        break;
      }
    }
  }
  // A module does not process in the frame it becomes current; its first Process comes with a
  // later Update.
  if (!changed)
    if (BaseInputModule* m = m_currentModule.Get()) m->Process();
}

void EventSystem::SetSelectedGameObject(GameObject* go, BaseEventData* data) {
  // A handler that sets the selection from within OnDeselect or OnSelect lands here, and its
  // request is dropped, not queued.
  if (m_selecting) {
    log::Warn("EventSystem: selection changed while already changing it");
    return;
  }
  if (go == m_currentSelected.Get()) return;
  m_selecting = true;
  BaseEventData local(this);
  BaseEventData& d = data ? *data : local;
  // During OnDeselect the current selection is still the old object; by OnSelect it is already the
  // new one.
  ExecuteEvents::Execute(m_currentSelected.Get(), d, &IDeselectHandler::OnDeselect);
  m_currentSelected = go;
  ExecuteEvents::Execute(go, d, &ISelectHandler::OnSelect);
  m_selecting = false;
}

bool EventSystem::RaycastBefore(const RaycastResult& a, const RaycastResult& b) {
  const BaseRaycaster* ma = a.module.Get();
  const BaseRaycaster* mb = b.module.Get();
  if (ma != mb && ma && mb) {
    const Camera* ca = ma->eventCamera();
    const Camera* cb = mb->eventCamera();
    // Camera depth decides only when both raycasters have a camera. An overlay without one is
    // ranked against a camera by the priorities below.
    if (ca && cb && ca->depth() != cb->depth()) return ca->depth() > cb->depth();
    if (ma->sortOrderPriority() != mb->sortOrderPriority())
      return ma->sortOrderPriority() > mb->sortOrderPriority();
    if (ma->renderOrderPriority() != mb->renderOrderPriority())
      return ma->renderOrderPriority() > mb->renderOrderPriority();
  }
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  // Depths under different roots are unrelated numbers, so such pairs fall through to distance.
  if (a.depth != b.depth && ma && mb && ma->rootRaycaster() == mb->rootRaycaster()) return a.depth > b.depth;
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.index < b.index;
}

void EventSystem::RaycastAll(PointerEventData& data, std::vector<RaycastResult>& out) {
  out.clear();
  m_moduleKeys.clear();
  m_keyOf.clear();
  const auto& raycasters = BaseRaycaster::All();
  for (size_t i = 0; i < raycasters.size(); ++i) {
    BaseRaycaster* r = raycasters[i];
    if (!r->isActiveAndEnabled()) continue;
    const size_t first = out.size();
    r->Raycast(data, out);
    // A raycaster without hits adds no key, so each stored key belongs to at least one result.
    if (out.size() == first) continue;
    const Camera* cam = r->eventCamera();
    // The depth of 0 for a missing camera is only a filler; Before checks hasCamera on both sides
    // before comparing depths.
    m_moduleKeys.push_back({r, r->rootRaycaster(), cam ? cam->depth() : 0, cam != nullptr,
                            r->sortOrderPriority(), r->renderOrderPriority()});
    // Growing the vector fills just the new slots. If three raycasters give 3, 0 and 2 hits,
    // m_keyOf becomes 0, 0, 0, 1, 1.
    m_keyOf.resize(out.size(), static_cast<uint16_t>(m_moduleKeys.size() - 1));
  }
  SortResults(out);
}

// The rules of RaycastBefore, with the module values read once per call.
bool EventSystem::Before(size_t ia, size_t ib, const std::vector<RaycastResult>& v) const {
  // The arguments are positions in the unsorted results, which also index m_keyOf. The results
  // must therefore stay in place until sorting ends.
  const RaycastResult& a = v[ia];
  const RaycastResult& b = v[ib];
  const ModuleKey& ma = m_moduleKeys[m_keyOf[ia]];
  const ModuleKey& mb = m_moduleKeys[m_keyOf[ib]];
  if (ma.module != mb.module) {
    if (ma.hasCamera && mb.hasCamera && ma.cameraDepth != mb.cameraDepth)
      return ma.cameraDepth > mb.cameraDepth;
    if (ma.sortOrderPriority != mb.sortOrderPriority) return ma.sortOrderPriority > mb.sortOrderPriority;
    if (ma.renderOrderPriority != mb.renderOrderPriority)
      return ma.renderOrderPriority > mb.renderOrderPriority;
  }
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (a.depth != b.depth && ma.root == mb.root) return a.depth > b.depth;
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.index < b.index;
}

// Stable merge sort of an index permutation; tolerates orders that are not
// strict weak orders (the depth rule applies to some pairs only).
void EventSystem::SortResults(std::vector<RaycastResult>& v) {
  const size_t n = v.size();
  if (n < 2) return;
  m_order.resize(n);
  m_orderBuffer.resize(n);
  for (size_t i = 0; i < n; ++i) m_order[i] = static_cast<uint32_t>(i);
  // Runs double in length each pass: 5 hits take passes of width 1, 2 and 4.
  for (size_t width = 1; width < n; width *= 2) {
    for (size_t lo = 0; lo < n; lo += 2 * width) {
      // Clamping to n handles a short tail. With n = 5 and width 1, lo = 4 gives mid = hi = 5, so
      // the last index is simply copied.
      const size_t mid = std::min(lo + width, n), hi = std::min(lo + 2 * width, n);
      size_t i = lo, j = mid, k = lo;
      // The right run is taken only when strictly before the left, so ties keep their collection
      // order.
      while (i < mid && j < hi)
        m_orderBuffer[k++] = Before(m_order[j], m_order[i], v) ? m_order[j++] : m_order[i++];
      while (i < mid) m_orderBuffer[k++] = m_order[i++];
      while (j < hi) m_orderBuffer[k++] = m_order[j++];
    }
    // After the swap m_order holds the merged pass, so the final order ends up there however many
    // passes ran.
    m_order.swap(m_orderBuffer);
  }
  // Hits are gathered into a second buffer because writing them straight into v would overwrite
  // ones still to be read.
  m_sortBuffer.resize(n);
  for (size_t i = 0; i < n; ++i) m_sortBuffer[i] = v[m_order[i]];
  for (size_t i = 0; i < n; ++i) v[i] = m_sortBuffer[i];
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  // With no current module the answer is false; otherwise the module decides, and the base class
  // also says false unless overridden.
  BaseInputModule* m = m_currentModule.Get();
  return m && m->IsPointerOverGameObject(pointerId);
}

}  // namespace engine
