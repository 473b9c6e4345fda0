// Native objects implementing Java interfaces: calls from Java threads reach
// the handlers by method name with their arguments, answers go back.
#include <atomic>
#include <mutex>
#include <thread>

#include "tests/engine/java/JvmTest.h"

namespace {

using engine::Result;
using engine::java::JavaClass;
using engine::java::JavaProxy;
using engine::java::ProxyCall;
using engine::java::ProxyResult;

constexpr const char* kListener = "com.lockwise.bridge.tests.ProbeListener";

// Each test gets its own proxy for ProbeListener with no handlers on it, so a test registers just
// the handlers it needs before handing the proxy to Java.
class JavaProxyTest : public testsupport::JvmTest {
 protected:
  void SetUp() override {
    JvmTest::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function. Without this
    // check the code below would go on to look up classes with no VM running.
    if (IsSkipped() || HasFatalFailure()) return;
    probe = MustFind("com.lockwise.bridge.tests.BridgeProbe");
    Result<JavaProxy> made = JavaProxy::Create(kListener);
    ASSERT_TRUE(made.ok()) << made.message();
    // The Result owns the proxy until it is moved out here. The ASSERT above has to come first,
    // since a failed Result holds no proxy to move.
    listener = std::move(*made);
  }
  JavaClass probe;
  JavaProxy listener;
};

TEST_F(JavaProxyTest, CallsFromAJavaThreadReachHandlersWithTheirArguments) {
  // The handlers run on a thread started by Java, so what they note down is guarded. The test body
  // reads it after callListenerOnThread has returned with the listener's answers.
  std::mutex mutex;
  std::vector<std::string> seen;
  std::thread::id handlerThread;
  const auto record = [&](std::string line) {
    std::lock_guard lock(mutex);
    seen.push_back(std::move(line));
    handlerThread = std::this_thread::get_id();
  };
  listener
      .On("onEvent",
          [&](const ProxyCall& c) {
            // Reads six arguments by position, one with each typed getter, and adds the count.
            // std::to_string prints floating values with six decimals, so 2.5 is noted as
            // 2.500000.
            record(c.method() + " " + c.String(0) + " " + std::to_string(c.Int(1)) + " " +
                   std::to_string(c.Float(2)) + " " + (c.Bool(3) ? "true" : "false") + " " +
                   std::to_string(c.Double(4)) + " " + std::to_string(c.Long(5)) +
                   " n=" + std::to_string(c.size()));
          })
      .On("ask",
          [&](const ProxyCall& c) -> ProxyResult {
            record("ask " + c.String(0));
            // The comparison gives a bool, which becomes the ProxyResult for Java's boolean. The
            // count handler below answers with a 64-bit integer and name with UTF-8 text outside
            // ASCII, so three kinds of answer are covered.
            return c.String(0) == "yes?";
          })
      .On("count",
          [](const ProxyCall& c) -> ProxyResult { return static_cast<std::int64_t>(c.String(0).size()); })
      .On("name", [](const ProxyCall&) -> ProxyResult { return std::string("native \xE8\xA7\xA3"); })
      .On("onNothing", [&](const ProxyCall& c) {
        // Argument 1 is read both ways: IsNull has to report it, and Object has to give a null
        // pointer for it.
        record(std::string("nothing ") +
               (c.IsNull(0) && c.IsNull(1) && c.Object(1) == nullptr ? "nulls" : "values"));
      });

  // The text reaches ask and count, and 7 turns up as the second argument of onEvent. "yes?"
  // equals the text ask looks for and is 4 bytes long, hence true and 4 in the answer.
  auto out = probe.CallStatic<std::string>("callListenerOnThread", listener, std::string("yes?"), 7);
  ASSERT_TRUE(out.ok()) << out.message();
  // Thread name | ask's answer | count's answer (a long coerced to int) | name's answer.
  EXPECT_EQ(*out, "probe-caller|true|4|native \xE8\xA7\xA3");
  // The handlers of count and name record nothing, so three lines are expected from five handlers.
  // 1099511627776 is 2 to the power of 40, which would not survive being cut to 32 bits.
  EXPECT_EQ(seen, (std::vector<std::string>{"onEvent yes? 7 2.500000 true 7.250000 1099511627776 n=6",
                                            "ask yes?", "nothing nulls"}));
  EXPECT_NE(handlerThread, std::this_thread::get_id());
}

TEST_F(JavaProxyTest, MethodsWithoutHandlerAnswerEmptyValues) {
  // No handler at all: void does nothing, boolean false, int 0, String null.
  auto out = probe.CallStatic<std::string>("callListenerOnThread", listener, std::string("q"), 1);
  ASSERT_TRUE(out.ok()) << out.message();
  EXPECT_EQ(*out, "probe-caller|false|0|null");
}

TEST_F(JavaProxyTest, ObjectMethodsAreAnsweredInJava) {
  bool called = false;
  // A handler for equals is registered on purpose: the proxy must still answer equals in Java, so
  // the flag has to stay false.
  listener.On("equals", [&](const ProxyCall&) { called = true; });
  auto out = probe.CallStatic<std::string>("objectMethods", listener);
  ASSERT_TRUE(out.ok()) << out.message();
  // rfind with position 0 tests for a prefix. What follows the # is left out of the comparison.
  EXPECT_EQ(out->rfind("true|false|true|NativeProxy[com.lockwise.bridge.tests.ProbeListener #", 0), 0u)
      << *out;
  EXPECT_FALSE(called);
}

TEST_F(JavaProxyTest, FailingHandlerThrowsInJava) {
  // The C++ exception must not unwind into the VM. It has to surface in Java as a RuntimeException
  // that carries the method name and the text of what().
  listener.On("ask", [](const ProxyCall&) -> ProxyResult { throw std::runtime_error("handler broke"); });
  auto out = probe.CallStatic<std::string>("askHere", listener, std::string("?"));
  // The call itself succeeds, because askHere catches the exception and returns it as text.
  ASSERT_TRUE(out.ok()) << out.message();
  EXPECT_EQ(*out, "threw java.lang.RuntimeException: native handler of ask failed: handler broke");
}

TEST_F(JavaProxyTest, DestroyedProxyIsNoLongerCalled) {
  std::atomic<int> calls{0};
  listener.On("ask", [&](const ProxyCall&) -> ProxyResult {
    ++calls;
    return true;
  });
  // Java keeps the proxy object alive after the native side let go of it.
  engine::java::JavaObject javaSide = listener.object().Share();
  EXPECT_EQ(*probe.CallStatic<std::string>("askHere", javaSide, std::string("a")), "true");
  // Moving takes the handlers along: the Java object made for listener now reaches them through
  // moved, so call b is still answered true.
  JavaProxy moved = std::move(listener);
  EXPECT_EQ(*probe.CallStatic<std::string>("askHere", javaSide, std::string("b")), "true");
  // Assigning an empty proxy releases the one that moved held. Call c then gets false, the same
  // answer as for a method without a handler, and the counter stays at 2.
  moved = JavaProxy();
  EXPECT_EQ(*probe.CallStatic<std::string>("askHere", javaSide, std::string("c")), "false");
  EXPECT_EQ(calls.load(), 2);
}

TEST_F(JavaProxyTest, HandlersOfOneProxyRunOneAtATime) {
  std::atomic<int> inside{0};
  std::atomic<int> overlaps{0};
  std::atomic<long> total{0};
  listener.On("count", [&](const ProxyCall&) -> ProxyResult {
    // inside is above 1 only if a second handler enters before the first has left. Such an entry
    // is counted instead of failing at once, so the check can be made on the test's own thread.
    if (++inside > 1) ++overlaps;
    ++total;
    --inside;
    return 1;
  });
  // 4 times 250 calls, each answered with 1, give a sum of 1000. total counts the same calls on
  // the native side, so a lost call or a lost answer would show.
  auto sum = probe.CallStatic<std::int64_t>("hammer", listener, 4, 250);
  ASSERT_TRUE(sum.ok()) << sum.message();
  EXPECT_EQ(*sum, 1000);
  EXPECT_EQ(total.load(), 1000);
  EXPECT_EQ(overlaps.load(), 0);
}

TEST_F(JavaProxyTest, ProxiesNeedAnInterface) {
  // Both mistakes are reported by Create itself, with different messages: a class that exists but
  // is no interface, and a name that cannot be found.
  const Result<JavaProxy> notInterface = JavaProxy::Create("com.lockwise.bridge.tests.BridgeProbe");
  ASSERT_FALSE(notInterface.ok());
  EXPECT_NE(notInterface.message().find("is not an interface"), std::string::npos) << notInterface.message();
  const Result<JavaProxy> missing = JavaProxy::Create("com.lockwise.NoSuchListener");
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.message().find("com.lockwise.NoSuchListener not found"), std::string::npos);
}

}  // namespace
