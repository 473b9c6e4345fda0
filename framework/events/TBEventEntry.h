#pragma once
// One registration of the event manager: a tag, the target that owns it and
// its handler. Lives in one tag list and one target list of the manager.

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Tamber {

// Boxed event arguments; the owner of a tag fixes what each position holds.
using TBEventArgs = std::vector<std::any>;
using TBEventHandler = std::function<void(const std::string& tag, const TBEventArgs& args)>;
// The owner of registrations (usually `this`), compared by identity. An
// engine object is also told apart by its creation index, so an object made
// where a destroyed one lived never takes over the dead one's registrations.
struct TBEventTarget {
  const void* address = nullptr;
  uint64_t life = 0;  // creation index of an engine object, else 0

  TBEventTarget() = default;
  TBEventTarget(std::nullptr_t) {}
  TBEventTarget(const void* owner) : address(owner) {}
  TBEventTarget(const engine::Object* owner) : address(owner), life(owner ? owner->creationIndex() : 0) {}
  bool operator==(const TBEventTarget&) const = default;
};

class TBEventEntry {
 public:
  std::string tag;
  TBEventTarget target = nullptr;
  TBEventHandler func;
  bool isDirty = false;  // removal pending

  void Init(std::string_view Tag, TBEventTarget Target, TBEventHandler Handler) {
    tag.assign(Tag);
    target = Target;
    func = std::move(Handler);
  }
  void Destory() {
    func = nullptr;
    isDirty = false;
  }
  void Execute(const TBEventArgs& args) const { func(tag, args); }
};

}  // namespace Tamber
