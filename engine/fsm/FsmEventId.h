#pragma once
// State-machine events are named; names are interned once into small ids so
// that sending and matching events compares integers and never allocates.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class FsmEventId {
 public:
  constexpr FsmEventId() = default;

  // The id of `name`, interned on first use. An empty name gives no event.
  static FsmEventId Intern(std::string_view name);
  // The id of `name` when it was interned before; no event otherwise.
  static FsmEventId Find(std::string_view name);
  // "FINISHED": sent by a machine when every action of its state finished.
  static FsmEventId Finished();

  const std::string& name() const;  // empty for no event
  uint32_t value() const { return m_value; }
  explicit operator bool() const { return m_value != 0; }
  constexpr bool operator==(const FsmEventId&) const = default;

 private:
  explicit constexpr FsmEventId(uint32_t v) : m_value(v) {}
  uint32_t m_value = 0;
};

}  // namespace engine
