// Event bindings and references written back read in again as they were:
// target (a game object or one of its components, by content id), method and
// argument.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/reflect/PersistentEvent.h"
#include "engine/reflect/TypeBuilder.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using Json = nlohmann::json;

// Take does nothing because no event is fired here; only its registered name and the component's
// identity matter.
struct EventCodecReceiver : engine::Component {
  void Take(int) {}
};

void RegisterReceiver() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::RegisterComponent<EventCodecReceiver>("EventCodecReceiver")
      .Method("Take", &EventCodecReceiver::Take);
}

class EventCodecTest : public testsupport::EngineTest {
 protected:
  // The receiver type is registered before a component of it is added. Only the door gets one, so
  // the keeper can be a target just as a game object.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterReceiver();
    door = GameObject::CreateDetached("Door", false);
    door->AddComponent<EventCodecReceiver>();
    keeper = GameObject::CreateDetached("Keeper", false);
  }
  // Reads `j` in a file where "door" and "keeper" are declared.
  engine::Status Load(engine::PersistentEvent& ev, const Json& j) {
    // Both ids are declared before the fixups are resolved, because a reference in the JSON is
    // only an id until it is matched with a declared object.
    engine::LoadContext ctx("events.json");
    ENGINE_TRY(ctx.DeclareId("door", door.get()));
    ENGINE_TRY(ctx.DeclareId("keeper", keeper.get()));
    ENGINE_TRY(engine::Codec<engine::PersistentEvent>::Load(ev, j, ctx));
    return ctx.ResolveFixups();
  }
  // The fixture owns both objects, so the targets held by an event stay alive until the test body
  // has finished.
  std::unique_ptr<GameObject> door, keeper;
};

// The calls cover integer, negative, text, boolean, fractional and absent arguments. No component
// here offers Open, Say, Show or Fade, yet loading succeeds and keeps the names as written.
TEST_F(EventCodecTest, SavedCallsLoadBackWithTargetMethodAndArgument) {
  const Json bound = Json::parse(R"([
    {"target": {"ref": "door"}, "method": "Open", "arg": 3},
    {"target": {"ref": "door", "component": "EventCodecReceiver"}, "method": "EventCodecReceiver.Take",
     "arg": -7},
    {"target": {"ref": "keeper"}, "method": "Say", "arg": "hello"},
    {"target": {"ref": "keeper"}, "method": "Show", "arg": true},
    {"target": {"ref": "keeper"}, "method": "Fade", "arg": 0.5},
    {"target": null, "method": "Nothing"}
  ])");
  engine::PersistentEvent ev;
  ASSERT_TRUE(Load(ev, bound).ok());
  const Json saved = engine::Codec<engine::PersistentEvent>::Save(ev);
  // Comparing whole documents also proves that the absent argument is not written out as some
  // default and that the null target stays null.
  EXPECT_EQ(saved, bound) << saved.dump(2);

  engine::PersistentEvent back;
  ASSERT_TRUE(Load(back, saved).ok());
  // Must hold before the loop, which indexes both lists by the size of the first.
  ASSERT_EQ(back.calls.size(), ev.calls.size());
  for (size_t i = 0; i < ev.calls.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(back.calls[i].target.Get(), ev.calls[i].target.Get());
    EXPECT_EQ(back.calls[i].method, ev.calls[i].method);
    EXPECT_EQ(back.calls[i].arg, ev.calls[i].arg);
  }
  // A reference with a component name leads to the component itself, not to the object that
  // carries it.
  EXPECT_EQ(back.calls[1].target.Get(), door->GetComponent<EventCodecReceiver>());
}

TEST_F(EventCodecTest, ReferencesAreWrittenByContentIdAndNullWithoutOne) {
  engine::PersistentEvent ev;
  // The event is loaded to declare the ids: Save receives no context, so it has to find the door's
  // id through the object.
  ASSERT_TRUE(Load(ev, Json::parse(R"([{"target": {"ref": "door"}, "method": "Open"}])")).ok());
  EXPECT_EQ(engine::Codec<engine::Ref<GameObject>>::Save(door.get()), Json({{"ref", "door"}}));
  EXPECT_EQ(engine::Codec<engine::Ref<EventCodecReceiver>>::Save(door->GetComponent<EventCodecReceiver>()),
            Json({{"ref", "door"}, {"component", "EventCodecReceiver"}}));
  // This object was never declared under an id, and its name is not used in place of one.
  auto anonymous = GameObject::CreateDetached("Nameless", false);
  EXPECT_TRUE(engine::Codec<engine::Ref<GameObject>>::Save(anonymous.get()).is_null());
  EXPECT_TRUE(engine::Codec<engine::Ref<GameObject>>::Save(nullptr).is_null());
}

}  // namespace
