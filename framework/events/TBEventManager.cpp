/*
 * Delivers tagged events to registered handlers and puts off removal until no delivery is running.
 * An entry is reachable from two sides: its target's list owns it, while its tag's list points to
 * it and fixes its delivery position, so both lists must change together. Removal only sets
 * isDirty and queues the entry; Update later takes it out of both lists and frees it. Until then
 * deliveries skip it, and AddEvent can still revive it.
 */
#include "framework/events/TBEventManager.h"

#include <algorithm>

namespace Tamber {
namespace {

// Removes the element for `e` by moving the list's last element into its
// place; returns the removed element (empty when `e` is not in the list).
template <class List, class Ptr>
typename List::value_type SwapRemove(List& list, const Ptr* e) {
  auto it = std::find_if(list.begin(), list.end(), [e](const auto& p) { return &*p == e; });
  if (it == list.end()) return {};
  typename List::value_type removed = std::move(*it);
  // Skipped for the last element, which would be moved onto itself. Order is not kept: taking A
  // out of [A, B, C] leaves [C, B], so later deliveries run in a different order.
  if (it != list.end() - 1) *it = std::move(list.back());
  list.pop_back();
  return removed;
}

}  // namespace

TBEventManager::TBEventManager() = default;
TBEventManager::~TBEventManager() = default;

// Dirty entries are found too, so callers must check isDirty themselves.
TBEventEntry* TBEventManager::FindInTarget(const OwnedList& list, std::string_view tag) const {
  for (size_t i = list.size(); i-- > 0;)
    if (list[i]->tag == tag) return list[i].get();
  return nullptr;
}

void TBEventManager::AddEvent(std::string_view tag, TBEventHandler handler, TBEventTarget target) {
  OwnedList& own = m_targetMaps[target];
  if (TBEventEntry* e = FindInTarget(own, tag)) {
    if (e->isDirty) {
      // Revived with the handler it was first registered with.
      e->isDirty = false;
      // The entry must leave the removal queue, or the next Update would free a registration that
      // is live again.
      auto it = std::find(m_removeList.begin(), m_removeList.end(), e);
      if (it != m_removeList.end()) m_removeList.erase(it);
    }
    return;
  }
  auto entry = std::make_unique<TBEventEntry>();
  entry->Init(tag, target, std::move(handler));
  m_tagMaps.Get(tag).push_back(entry.get());
  own.push_back(std::move(entry));
}

void TBEventManager::RemoveEvent(std::string_view tag, TBEventTarget target) {
  auto it = m_targetMaps.find(target);
  if (it == m_targetMaps.end()) return;
  TBEventEntry* e = FindInTarget(it->second, tag);
  // Skipping a dirty entry keeps it from being queued twice.
  if (!e || e->isDirty) return;
  e->isDirty = true;
  m_removeList.push_back(e);
  m_isRemoveDirty = true;
}

void TBEventManager::RemoveAllEvent(TBEventTarget target) {
  auto it = m_targetMaps.find(target);
  if (it == m_targetMaps.end() || it->second.empty()) return;
  OwnedList& own = it->second;
  for (size_t i = own.size(); i-- > 0;) {
    TBEventEntry* e = own[i].get();
    if (e->isDirty) continue;
    e->isDirty = true;
    m_removeList.push_back(e);
  }
  m_isRemoveDirty = true;
}

void TBEventManager::ExecuteEvent(std::string_view tag, const TBEventArgs& args) {
  const EntryList* found = m_tagMaps.Find(tag);
  if (!found) return;
  // Lists only grow during a delivery (removal waits for Update), so the
  // positions below n stay valid even when handlers register more.
  const EntryList& list = *found;
  // Counting down in the destructor restores the depth even when a handler throws; otherwise
  // Update would stay blocked. It is a count because handlers may execute events themselves.
  struct Depth {
    int& d;
    explicit Depth(int& v) : d(v) { ++d; }
    ~Depth() { --d; }
  } depth(m_delivering);
  // The size is read once, so a handler registered during this delivery sits past the starting
  // position and is first called by a later one.
  for (size_t i = list.size(); i-- > 0;) {
    const TBEventEntry* e = list[i];
    if (!e->isDirty) e->Execute(args);
  }
}

void TBEventManager::Update() {
  if (!m_isRemoveDirty || m_delivering > 0) return;
  for (size_t i = m_removeList.size(); i-- > 0;) {
    TBEventEntry* e = m_removeList[i];
    EntryList* tagList = m_tagMaps.Find(e->tag);
    if (!tagList) continue;
    auto targetIt = m_targetMaps.find(e->target);
    if (targetIt == m_targetMaps.end()) continue;
    OwnedList& own = targetIt->second;
    // Holds the entry until the tag list has dropped its pointer as well.
    std::unique_ptr<TBEventEntry> held = SwapRemove(own, e);
    SwapRemove(*tagList, e);
    // `own` refers into the erased node and must not be used after this.
    if (own.empty()) m_targetMaps.erase(targetIt);
    if (held) held->Destory();
  }
  m_removeList.clear();
  m_isRemoveDirty = false;
}

size_t TBEventManager::liveCount() const {
  size_t n = 0;
  for (const auto& [target, list] : m_targetMaps)
    for (const auto& e : list) n += e->isDirty ? 0 : 1;
  return n;
}

size_t TBEventManager::tagListSize(std::string_view tag) const {
  const EntryList* list = m_tagMaps.Find(tag);
  return list ? list->size() : 0;
}

bool TBEventManager::HasEvent(std::string_view tag, TBEventTarget target) const {
  auto it = m_targetMaps.find(target);
  if (it == m_targetMaps.end()) return false;
  const TBEventEntry* e = FindInTarget(it->second, tag);
  return e && !e->isDirty;
}

}  // namespace Tamber
