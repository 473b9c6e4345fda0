#include "engine/core/Object.h"

#include <vector>

#include "engine/log/Assert.h"

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

// Slot 0 stays empty so a default Ref never matches a live object.
struct SlotTable {
  std::vector<Slot> slots{Slot{}};
  std::vector<uint32_t> freeList;
  uint64_t created = 0;
  size_t live = 0;
};

SlotTable& Table() {
  // Never destroyed: objects held by other statics (caches, the world) may
  // be freed during exit in any order.
  static SlotTable* const table = new SlotTable();
  return *table;
}

}  // namespace

Object::Object() {
  SlotTable& t = Table();
  if (t.freeList.empty()) {
    t.slots.push_back(Slot{});
    m_slot = static_cast<uint32_t>(t.slots.size() - 1);
  } else {
    m_slot = t.freeList.back();
    t.freeList.pop_back();
  }
  Slot& s = t.slots[m_slot];
  s.object = this;
  m_generation = s.generation;
  m_creationIndex = ++t.created;
  ++t.live;
}

Object::~Object() {
  SlotTable& t = Table();
  Slot& s = t.slots[m_slot];
  ENGINE_ASSERT(s.object == this, "the object slot holds another object");
  s.object = nullptr;
  ++s.generation;
  t.freeList.push_back(m_slot);
  --t.live;
}

Object* Object::Lookup(uint32_t slot, uint32_t generation) {
  const SlotTable& t = Table();
  if (slot == 0 || slot >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[slot];
  return s.generation == generation ? s.object : nullptr;
}

size_t Object::LiveCount() { return Table().live; }

}  // namespace engine
