#pragma once
// An ordered list of delegates called in the order they were added. Adding
// and removing replace the whole list atomically, so a call in progress (or on
// another thread) walks the list it started with.

#include <atomic>
#include <memory>
#include <vector>

#include "framework/events/Delegate.h"

namespace Tamber {

template <class... A>
class TBMulticastDelegate {
 public:
  using Handler = Delegate<void(A...)>;

  void Add(Handler handler) {
    Replace([&](std::vector<Handler>& list) {
      list.push_back(handler);
      return true;
    });
  }
  // Removes the last occurrence, as removing from a delegate list does.
  void Remove(Handler handler) {
    Replace([&](std::vector<Handler>& list) {
      for (size_t i = list.size(); i-- > 0;)
        if (list[i] == handler) {
          list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
          return true;
        }
      return false;
    });
  }
  void Clear() { m_list.store(nullptr); }

  bool empty() const {
    auto list = m_list.load();
    return !list || list->empty();
  }
  size_t size() const {
    auto list = m_list.load();
    return list ? list->size() : 0;
  }

  void Invoke(A... args) const {
    auto list = m_list.load();
    if (!list) return;
    for (const Handler& h : *list) h(args...);
  }

 private:
  using List = std::shared_ptr<const std::vector<Handler>>;

  template <class Edit>
  void Replace(Edit edit) {
    List current = m_list.load();
    for (;;) {
      std::vector<Handler> next = current ? *current : std::vector<Handler>{};
      if (!edit(next)) return;
      List replacement =
          next.empty() ? nullptr : std::make_shared<const std::vector<Handler>>(std::move(next));
      if (m_list.compare_exchange_weak(current, replacement)) return;
    }
  }

  std::atomic<List> m_list;
};

}  // namespace Tamber
