#pragma once
// The event manager's tag lists by tag. Tags are only ever added (a tag list
// stays even when it becomes empty), so the index is open addressing over a
// power-of-two table: a delivery finds its list with one short hash and
// usually one comparison. Each list lives in its own allocation, so a list
// being delivered stays put while handlers register new tags.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tamber {

class TBEventEntry;

class TBEventTagTable {
 public:
  using EntryList = std::vector<TBEventEntry*>;

  // The tag's list, or null when the tag was never registered.
  EntryList* Find(std::string_view tag) const;
  // The tag's list, created empty on first use.
  EntryList& Get(std::string_view tag);

 private:
  struct Node {
    std::string tag;
    EntryList list;
  };
  struct Slot {
    uint64_t hash = 0;
    Node* node = nullptr;
  };

  static uint64_t Hash(std::string_view tag);
  size_t SlotOf(std::string_view tag, uint64_t hash) const;
  void Grow();

  std::vector<Slot> m_slots;
  std::vector<std::unique_ptr<Node>> m_nodes;
};

}  // namespace Tamber
