// Messages to named scene objects: queued from any thread, delivered on the
// main thread at the start of the next frame.
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/time/Time.h"
#include "support/HeadlessEngine.h"
#include "tests/engine/java/JvmTest.h"

namespace {

using engine::java::SceneMessages;

// Keeps three parallel lists: entry i of received, threads and frames belongs to the same message.
// Tests can so check content, thread and time of delivery.
class MessageReceiver : public engine::Component {
 public:
  void OnSubmit(std::string id) { Note("submit " + id); }
  void OnCancel(std::string id) { Note("cancel " + id); }
  void Record(std::string text) { Note(text); }

  std::vector<std::string> received;
  std::vector<std::thread::id> threads;
  std::vector<std::int64_t> frames;

 private:
  // The public methods all end here, so the lists grow together. There is no lock, because
  // delivery is expected on the main thread alone.
  void Note(std::string text) {
    received.push_back(std::move(text));
    threads.push_back(std::this_thread::get_id());
    frames.push_back(engine::Time::frameCount());
  }
};

// Called from the SetUp of both fixtures, so the flag keeps it to one registration per process,
// whichever runs first.
void RegisterReceiver() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::RegisterComponent<MessageReceiver>("MessageReceiver")
      .Method("OnSubmit", &MessageReceiver::OnSubmit)
      .Method("OnCancel", &MessageReceiver::OnCancel)
      .Method("Record", &MessageReceiver::Record);
}

// Pure queue behaviour, no JVM needed.
class SceneMessagesTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterReceiver();
    // Hooks delivery into the frame loop by hand, as no VM is started in this fixture. The Java
    // fixture below does not need it.
    SceneMessages::Install();
    SceneMessages::Clear();
    engine = testsupport::MakeHeadlessEngine();
  }
  void TearDown() override {
    // The queue is shared by the whole process, so it is emptied here as well as in SetUp, and no
    // message outlives the test that posted it.
    SceneMessages::Clear();
    EngineTest::TearDown();
  }
  // The name is the address that Post uses. The returned pointer does not own the component.
  MessageReceiver* MakeReceiver(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<MessageReceiver>();
  }

  std::vector<std::string> Warnings() const { return log.Messages(engine::log::Level::Warn); }

  std::unique_ptr<engine::Engine> engine;
  // Being a member, the capture exists before SetUp runs and lasts for the whole test.
  engine::log::Capture log;
};

TEST_F(SceneMessagesTest, DeliveredInOrderAtTheNextFrame) {
  MessageReceiver* dialogs = MakeReceiver("TBDialogManager");
  engine::World::Get().DontDestroyOnLoad(dialogs->gameObject());  // as the dialog manager's object is
  MessageReceiver* other = MakeReceiver("Other");
  // One frame runs first, so the frame number read next is that of a finished frame and delivery
  // can be expected at exactly one more.
  testsupport::RunFrames(*engine, 1);
  const std::int64_t posted = engine::Time::frameCount();

  SceneMessages::Post("TBDialogManager", "OnSubmit", "3");
  // A message for another object sits between the two for the dialog manager, so the order has to
  // hold for each target across mixed posts.
  SceneMessages::Post("Other", "Record", "for other");
  SceneMessages::Post("TBDialogManager", "OnCancel", "4");
  EXPECT_TRUE(dialogs->received.empty());  // nothing runs at Post
  EXPECT_EQ(SceneMessages::PendingCount(), 3u);

  testsupport::RunFrames(*engine, 1);
  EXPECT_EQ(dialogs->received, (std::vector<std::string>{"submit 3", "cancel 4"}));
  EXPECT_EQ(other->received, (std::vector<std::string>{"for other"}));
  EXPECT_EQ(dialogs->frames, (std::vector<std::int64_t>{posted + 1, posted + 1}));
  EXPECT_EQ(SceneMessages::PendingCount(), 0u);
  EXPECT_TRUE(Warnings().empty());

  testsupport::RunFrames(*engine, 1);  // delivered once only
  EXPECT_EQ(dialogs->received.size(), 2u);
}

TEST_F(SceneMessagesTest, MissingInactiveOrDeafTargetsAreDroppedWithAWarning) {
  MessageReceiver* hidden = MakeReceiver("Hidden");
  // The object still exists under its name, but an inactive object must not receive anything.
  hidden->gameObject()->SetActive(false);
  engine::GameObject::Create("Deaf");

  SceneMessages::Post("Nobody", "OnSubmit", "1");
  SceneMessages::Post("Hidden", "OnSubmit", "2");
  SceneMessages::Post("Deaf", "OnSubmit", "3");
  // Called directly instead of running a frame, to see its return value: the number of messages
  // that were delivered. Dropped ones do not count.
  EXPECT_EQ(SceneMessages::DeliverPending(), 0u);

  EXPECT_TRUE(hidden->received.empty());
  const std::vector<std::string> warnings = Warnings();
  // One warning for each dropped message, in the order of posting, so the indexes below match the
  // three posts.
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_NE(warnings[0].find("no active object \"Nobody\" for OnSubmit(\"1\")"), std::string::npos)
      << warnings[0];
  EXPECT_NE(warnings[1].find("\"Hidden\""), std::string::npos) << warnings[1];
  EXPECT_NE(warnings[2].find("no component of \"Deaf\" has a method OnSubmit"), std::string::npos)
      << warnings[2];
}

TEST_F(SceneMessagesTest, PostedDuringDeliveryWaitsForTheNextFrame) {
  MessageReceiver* r = MakeReceiver("Echo");
  // Posts a new message from inside a handler, while the queue is being worked off.
  struct Reposter : engine::Component {
    void Record(std::string) { SceneMessages::Post("Echo", "Record", "second"); }
  };
  static bool registered = false;
  if (!registered) {
    registered = true;
    engine::RegisterComponent<Reposter>("MessageReposter").Method("Record", &Reposter::Record);
  }
  engine::GameObject::Create("Reposter")->AddComponent<Reposter>();
  SceneMessages::Post("Reposter", "Record", "first");
  // The count is 1 because "second", posted during this delivery, has to wait. If it were taken in
  // the same round, two objects posting to each other could keep a frame from ending.
  EXPECT_EQ(SceneMessages::DeliverPending(), 1u);
  EXPECT_TRUE(r->received.empty());
  EXPECT_EQ(SceneMessages::DeliverPending(), 1u);
  EXPECT_EQ(r->received, (std::vector<std::string>{"second"}));
}

TEST_F(SceneMessagesTest, PostsFromManyThreadsKeepEachThreadsOrder) {
  MessageReceiver* r = MakeReceiver("Sink");
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      // The messages carry thread and step, as in "2:17", so the receiver can sort them out again.
      for (int i = 0; i < 200; ++i)
        SceneMessages::Post("Sink", "Record", std::to_string(t) + ":" + std::to_string(i));
    });
  for (auto& t : threads) t.join();
  testsupport::RunFrames(*engine, 1);
  // 4 threads with 200 messages each.
  ASSERT_EQ(r->received.size(), 800u);
  int next[4] = {0, 0, 0, 0};
  for (const std::string& m : r->received) {
    // Threads may interleave freely, but each one's steps must rise without gaps. For "2:17" t is
    // 2, the rest is "17", and next[2] has to be 17. Reading a single digit works for up to ten
    // threads.
    const int t = m[0] - '0';
    EXPECT_EQ(m.substr(2), std::to_string(next[t]++));
  }
}

// The same path from Java: NativeMessages.sendMessage on Java threads.
class JavaSceneMessagesTest : public testsupport::JvmTest {
 protected:
  // Install is not called here, so these tests also show that starting the VM is enough to get
  // messages delivered.
  void SetUp() override {
    JvmTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    RegisterReceiver();
    SceneMessages::Clear();
    engine = testsupport::MakeHeadlessEngine();
  }
  void TearDown() override {
    SceneMessages::Clear();
    JvmTest::TearDown();
  }
  std::unique_ptr<engine::Engine> engine;
};

TEST_F(JavaSceneMessagesTest, JavaThreadsMessagesArriveOnTheMainThread) {
  auto* r = engine::GameObject::Create("Inbox")->AddComponent<MessageReceiver>();
  engine::java::JavaClass probe = MustFind("com.lockwise.bridge.tests.BridgeProbe");
  // 3 Java threads send 50 messages each, which makes the 150 expected below.
  ASSERT_TRUE(
      probe.CallStatic<void>("sendMessages", std::string("Inbox"), std::string("Record"), 3, 50).ok());
  // The Java threads only queue their messages. Nothing may reach the component before a frame
  // runs.
  EXPECT_TRUE(r->received.empty());
  testsupport::RunFrames(*engine, 1);  // delivery is installed by starting the VM
  ASSERT_EQ(r->received.size(), 150u);
  int next[3] = {0, 0, 0};
  for (const std::string& m : r->received) {
    const int t = m[0] - '0';
    EXPECT_EQ(m.substr(2), std::to_string(next[t]++));
  }
  // Although the messages were sent by Java threads, each handler call has to happen on the thread
  // that runs the frames.
  for (std::thread::id id : r->threads) EXPECT_EQ(id, std::this_thread::get_id());
}

}  // namespace
