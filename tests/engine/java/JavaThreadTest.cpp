// Threads: the main thread keeps its VM attachment; other threads are
// attached on their first call, as daemons, and detached when they end.
#include <thread>

#include "tests/engine/java/JvmTest.h"

namespace {

using engine::java::JavaClass;

class JavaThreadTest : public testsupport::JvmTest {
 protected:
  void SetUp() override {
    JvmTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    probe = MustFind("com.lockwise.bridge.tests.BridgeProbe");
  }
  JavaClass probe;
};

TEST_F(JavaThreadTest, MainThreadStaysAttached) {
  EXPECT_TRUE(engine::java::IsBridgeMainThread());
  auto name = probe.CallStatic<std::string>("currentThreadName");
  ASSERT_TRUE(name.ok()) << name.message();
  // The second call has to see the same thread name. Attaching anew for each call could give the
  // thread another one.
  EXPECT_EQ(*probe.CallStatic<std::string>("currentThreadName"), *name);
  EXPECT_FALSE(*probe.CallStatic<bool>("currentThreadIsDaemon"));
}

TEST_F(JavaThreadTest, WorkerThreadIsAttachedAsDaemonAndDetachedAtExit) {
  std::string name;
  bool daemon = false;
  // main starts with the value that would fail the test, so the check below passes only if the
  // worker really set it.
  bool main = true;
  std::string error;
  std::thread worker([&] {
    main = engine::java::IsBridgeMainThread();
    // A class found on a native thread comes from the application's loader.
    auto cls = JavaClass::Find("com.lockwise.bridge.tests.BridgeProbe");
    // Returning ends only the worker's lambda, so the message is kept in error and checked after
    // the join.
    if (!cls) {
      error = cls.message();
      return;
    }
    auto n = cls->CallStatic<std::string>("currentThreadName");
    auto d = cls->CallStatic<bool>("currentThreadIsDaemon");
    if (!n || !d) {
      error = n ? d.message() : n.message();
      return;
    }
    name = *n;
    daemon = *d;
    // While the worker runs, Java must list its thread as alive. This is the counterpart to the
    // last check of the test.
    EXPECT_TRUE(*cls->CallStatic<bool>("threadAlive", name));
  });
  // The join makes the worker's variables readable here. It also has to precede the last check,
  // because the thread is detached when it ends.
  worker.join();
  ASSERT_TRUE(error.empty()) << error;
  EXPECT_FALSE(main);
  EXPECT_EQ(name.rfind("engine-native-", 0), 0u) << name;
  EXPECT_TRUE(daemon);
  EXPECT_FALSE(*probe.CallStatic<bool>("threadAlive", name));
}

TEST_F(JavaThreadTest, ManyThreadsCallAtOnce) {
  std::vector<std::thread> threads;
  std::atomic<int> ok{0};
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&, t] {
      // The numbers differ between threads: thread 3 at step 7 sends 3007 and must get 3008. An
      // answer that went to the wrong thread would not be counted.
      for (int i = 0; i < 50; ++i)
        if (auto r = probe.CallStatic<int>("nextInt", t * 1000 + i); r.ok() && *r == t * 1000 + i + 1) ++ok;
    });
  for (auto& t : threads) t.join();
  // 8 threads with 50 calls each; a failed call or a wrong answer leaves the count lower.
  EXPECT_EQ(ok.load(), 400);
}

}  // namespace
