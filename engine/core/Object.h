#pragma once
// Base of everything that can be destroyed: game objects, components, assets.
// Each live object owns a slot in a global table; a Ref stores the slot and its
// generation, so a Ref to a destroyed object reads as null.

#include <cstdint>
#include <string>

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }

  // Stable for the life of the object; distinct among live objects.
  uint32_t slot() const { return m_slot; }
  uint32_t generation() const { return m_generation; }
  // Increases with every object created; gives the creation order.
  uint64_t creationIndex() const { return m_creationIndex; }

  // True once Destroy was requested; the object stays usable until the flush.
  bool IsDestroyRequested() const { return m_destroyRequested; }

  // Looks up a live object by handle parts; null when it has been destroyed.
  static Object* Lookup(uint32_t slot, uint32_t generation);
  static size_t LiveCount();

 protected:
  friend class World;
  bool m_destroyRequested = false;

 private:
  std::string m_name;
  uint32_t m_slot = 0;
  uint32_t m_generation = 0;
  uint64_t m_creationIndex = 0;
};

}  // namespace engine
