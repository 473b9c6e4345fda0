// The click listener's attachment, subscriptions and direct calls.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/events/EventData.h"
#include "support/EngineTest.h"
#include "widgets/buttons/TBEventTriggerListener.h"

namespace Tamber {
namespace {

// The methods take the object and the event data because that is the signature a VoidDelegate1
// handler binds to. Counting per instance shows which target was called.
struct Counter {
  int clicks = 0;
  int downs = 0;
  void Click(engine::GameObject*, engine::PointerEventData&) { ++clicks; }
  void Down(engine::GameObject*, engine::PointerEventData&) { ++downs; }
};
using Handler = TBEventTriggerListener::VoidDelegate1::Handler;

class ListenerTest : public testsupport::EngineTest {};

// Get adds a listener only when the object has none. A second component would split the
// subscriptions between two listeners.
TEST_F(ListenerTest, GetReturnsTheListenerAlreadyThere) {
  engine::GameObject* go = engine::GameObject::Create("Door");
  TBEventTriggerListener* first = TBEventTriggerListener::Get(go);
  EXPECT_EQ(TBEventTriggerListener::Get(go), first);
  EXPECT_EQ(go->GetComponents<TBEventTriggerListener>().size(), 1u);
}

TEST_F(ListenerTest, AFreshDelegateWithTheSameTargetAndMethodUnsubscribes) {
  engine::GameObject* go = engine::GameObject::Create("Door");
  TBEventTriggerListener* l = TBEventTriggerListener::Get(go);
  Counter a, b;
  l->OnClick.Add(Handler::Bind<&Counter::Click>(&a));
  l->OnClick.Add(Handler::Bind<&Counter::Click>(&b));
  l->OnDown.Add(Handler::Bind<&Counter::Down>(&a));
  // Handlers compare by target and method, so a new one removes the old without the caller having
  // kept it. Both parts matter: b's click has the same method and a's Down the same target, and
  // both stay.
  l->OnClick.Remove(Handler::Bind<&Counter::Click>(&a));
  engine::PointerEventData data;
  l->OnPointerClick(data);
  l->OnPointerDown(data);
  EXPECT_EQ(a.clicks, 0);
  EXPECT_EQ(b.clicks, 1);
  EXPECT_EQ(a.downs, 1);
}

TEST_F(ListenerTest, DirectCallsIgnoreRaycastValidity) {
  engine::GameObject* go = engine::GameObject::Create("Door");
  TBEventTriggerListener* l = TBEventTriggerListener::Get(go);
  // The flag only answers raycasts. A direct call passes no raycast, and a middle click is
  // delivered too, as the listener does not filter by button.
  l->RaycasetValid = false;
  EXPECT_FALSE(l->IsRaycastValid());
  Counter c;
  l->OnClick.Add(Handler::Bind<&Counter::Click>(&c));
  engine::PointerEventData data;
  data.button = engine::InputButton::Middle;
  l->OnPointerClick(data);
  EXPECT_EQ(c.clicks, 1);
}

}  // namespace
}  // namespace Tamber
