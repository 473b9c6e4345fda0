#include "framework/events/TBEventTagTable.h"

#include <cstring>

namespace Tamber {

// Tags are short words: mix them eight bytes at a time.
uint64_t TBEventTagTable::Hash(std::string_view tag) {
  constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
  uint64_t h = tag.size() * kMul;
  const char* p = tag.data();
  size_t n = tag.size();
  for (; n >= 8; p += 8, n -= 8) {
    uint64_t word;
    std::memcpy(&word, p, 8);
    h = (h ^ word) * kMul;
    h ^= h >> 31;
  }
  if (n > 0) {
    uint64_t word = 0;
    for (size_t i = 0; i < n; ++i) word |= uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
    h = (h ^ word) * kMul;
    h ^= h >> 31;
  }
  return h;
}

// The slot holding the tag, or the empty slot where it belongs.
size_t TBEventTagTable::SlotOf(std::string_view tag, uint64_t hash) const {
  const size_t mask = m_slots.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& s = m_slots[i];
    if (!s.node || (s.hash == hash && s.node->tag == tag)) return i;
  }
}

TBEventTagTable::EntryList* TBEventTagTable::Find(std::string_view tag) const {
  if (m_slots.empty()) return nullptr;
  Node* node = m_slots[SlotOf(tag, Hash(tag))].node;
  return node ? &node->list : nullptr;
}

TBEventTagTable::EntryList& TBEventTagTable::Get(std::string_view tag) {
  // At most half full, so probes stay short and always end at an empty slot.
  if ((m_nodes.size() + 1) * 2 > m_slots.size()) Grow();
  const uint64_t hash = Hash(tag);
  Slot& slot = m_slots[SlotOf(tag, hash)];
  if (!slot.node) {
    m_nodes.push_back(std::make_unique<Node>(Node{std::string(tag), {}}));
    slot = Slot{hash, m_nodes.back().get()};
  }
  return slot.node->list;
}

void TBEventTagTable::Grow() {
  std::vector<Slot> old = std::move(m_slots);
  m_slots.assign(old.empty() ? 16 : old.size() * 2, Slot{});
  const size_t mask = m_slots.size() - 1;
  for (const Slot& s : old) {
    if (!s.node) continue;
    size_t i = s.hash & mask;
    while (m_slots[i].node) i = (i + 1) & mask;
    m_slots[i] = s;
  }
}

}  // namespace Tamber
