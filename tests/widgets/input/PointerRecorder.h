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

  // Attaches (through Get) a listener to `go` and subscribes to its five events.
  Listener* Watch(engine::GameObject* go) {
    Listener* l = Listener::Get(go);
    l->OnDown.Add(Handler::Bind<&PointerRecorder::Down>(this));
    l->OnUp.Add(Handler::Bind<&PointerRecorder::Up>(this));
    l->OnClick.Add(Handler::Bind<&PointerRecorder::Click>(this));
    l->OnEnter.Add(Handler::Bind<&PointerRecorder::Enter>(this));
    l->OnExit.Add(Handler::Bind<&PointerRecorder::Exit>(this));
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
