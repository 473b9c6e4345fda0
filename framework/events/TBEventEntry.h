#pragma once
// One registration of the event manager: a tag, the target that owns it and
// its handler. Lives in one tag list and one target list of the manager.

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamber {

// Boxed event arguments; the owner of a tag fixes what each position holds.
using TBEventArgs = std::vector<std::any>;
using TBEventHandler = std::function<void(const std::string& tag, const TBEventArgs& args)>;
// Registrations are owned by a target compared by identity (usually `this`).
using TBEventTarget = const void*;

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
