#pragma once
// Process-wide publish/subscribe bus of text tags. A target registers one
// handler per tag; removals are only marked and are applied by Update (the
// director's tick), so handlers may add and remove registrations while an
// event is delivered. Delivery walks the tag's list by index from the last
// position to the first, without copying or allocating.
//
//   TBEventManager::SP()->AddEvent("LevelWin", [this](auto&, auto& args) { ... }, this);
//   TBEventManager::SP()->ExecuteEvent("LevelWin", {std::any(levelId)});
//   TBEventManager::SP()->RemoveAllEvent(this);   // when the owner goes away
//
// Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/events/TBEventEntry.h"
#include "framework/events/TBEventTagTable.h"

namespace Tamber {

class TBDirector;

class TBEventManager {
 public:
  // The instance the director created; null before start-up.
  static TBEventManager* SP() { return s_sp; }

  TBEventManager();
  ~TBEventManager();
  TBEventManager(const TBEventManager&) = delete;
  TBEventManager& operator=(const TBEventManager&) = delete;

  // Registers; a second registration of the same tag by the same target is
  // ignored, and one whose removal is pending is revived with its first handler.
  void AddEvent(std::string_view tag, TBEventHandler handler, TBEventTarget target);
  // Marks the target's registration of the tag for removal at the next Update.
  void RemoveEvent(std::string_view tag, TBEventTarget target);
  // Marks every registration of the target for removal.
  void RemoveAllEvent(TBEventTarget target);
  // Calls every live registration of the tag now, last position first.
  // Errors raised by handlers propagate and end the delivery.
  void ExecuteEvent(std::string_view tag, const TBEventArgs& args);
  void ExecuteEvent(std::string_view tag) { ExecuteEvent(tag, kNoArgs); }
  // Applies pending removals. Does nothing while a delivery is running.
  void Update();

  // Inspection (tests, diagnostics).
  bool isRemoveDirty() const { return m_isRemoveDirty; }
  size_t pendingRemovals() const { return m_removeList.size(); }
  size_t targetCount() const { return m_targetMaps.size(); }
  // Registrations not marked for removal, over all tags.
  size_t liveCount() const;
  // Registrations of the tag in delivery positions (dirty ones included).
  size_t tagListSize(std::string_view tag) const;
  bool HasEvent(std::string_view tag, TBEventTarget target) const;  // live only

 private:
  friend class TBDirector;
  static void SetSP(TBEventManager* sp) { s_sp = sp; }

  struct TargetHash {
    size_t operator()(const TBEventTarget& t) const {
      return std::hash<const void*>{}(t.address) ^ std::hash<uint64_t>{}(t.life);
    }
  };
  using EntryList = TBEventTagTable::EntryList;
  // The target lists own the entries.
  using OwnedList = std::vector<std::unique_ptr<TBEventEntry>>;

  TBEventEntry* FindInTarget(const OwnedList& list, std::string_view tag) const;

  static inline TBEventManager* s_sp = nullptr;
  static inline const TBEventArgs kNoArgs{};

  std::unordered_map<TBEventTarget, OwnedList, TargetHash> m_targetMaps;
  TBEventTagTable m_tagMaps;
  EntryList m_removeList;
  bool m_isRemoveDirty = false;
  int m_delivering = 0;  // nesting depth of ExecuteEvent
};

}  // namespace Tamber
