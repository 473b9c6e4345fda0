#pragma once
// Subscribes to a click listener and records what it reports.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/events/EventData.h"
#include "widgets/buttons/TBEventTriggerListener.h"

namespace pointertest {

class PointerRecorder {
 public:
  using Listener = Tamber::TBEventTriggerListener;
  using Handler = Listener::VoidDelegate1::Handler;

  PointerRecorder() = default;
  PointerRecorder(const PointerRecorder&) = delete;
  PointerRecorder& operator=(const PointerRecorder&) = delete;
  // A recorder that goes out of scope before the scene must not be called.
  ~PointerRecorder() {
    for (const engine::Ref<Listener>& ref : m_watched)
      if (Listener* l = ref.Get()) Subscribe(*l, false);
  }

  // Attaches (through Get) a listener to `go` and subscribes to its five events.
  Listener* Watch(engine::GameObject* go) {
    Listener* l = Listener::Get(go);
    Subscribe(*l, true);
    m_watched.emplace_back(l);
    return l;
  }

  // "down:Name" ... in the order reported; enter/exit only when asked for.
  std::vector<std::string> events;
  std::vector<int> clickCounts;
  std::vector<engine::InputButton> clickButtons;
  bool recordHover = false;

  // Entries equal to `what` ("click:Button"), or of that kind ("click").
  int Count(const std::string& what) const {
    int n = 0;
    for (const auto& e : events)
      if (e == what || e.rfind(what + ":", 0) == 0) ++n;
    return n;
  }

 private:
  void Subscribe(Listener& l, bool add) {
    const Handler handlers[] = {
        Handler::Bind<&PointerRecorder::Down>(this), Handler::Bind<&PointerRecorder::Up>(this),
        Handler::Bind<&PointerRecorder::Click>(this), Handler::Bind<&PointerRecorder::Enter>(this),
        Handler::Bind<&PointerRecorder::Exit>(this)};
    decltype(l.OnDown)* events[] = {&l.OnDown, &l.OnUp, &l.OnClick, &l.OnEnter, &l.OnExit};
    for (int i = 0; i < 5; ++i) {
      if (add)
        events[i]->Add(handlers[i]);
      else
        events[i]->Remove(handlers[i]);
    }
  }

  std::vector<engine::Ref<Listener>> m_watched;

  void Down(engine::GameObject* go, engine::PointerEventData&) { events.push_back("down:" + go->name()); }
  void Up(engine::GameObject* go, engine::PointerEventData&) { events.push_back("up:" + go->name()); }
  void Click(engine::GameObject* go, engine::PointerEventData& d) {
    events.push_back("click:" + go->name());
    clickCounts.push_back(d.clickCount);
    clickButtons.push_back(d.button);
  }
  void Enter(engine::GameObject* go, engine::PointerEventData&) {
    if (recordHover) events.push_back("enter:" + go->name());
  }
  void Exit(engine::GameObject* go, engine::PointerEventData&) {
    if (recordHover) events.push_back("exit:" + go->name());
  }
};

}  // namespace pointertest
