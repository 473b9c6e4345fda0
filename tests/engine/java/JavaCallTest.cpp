// Calls into Java through the embedded JVM: every argument and result type,
// construction, resolution of inexact signatures, raw method ids, and Java
// exceptions turned into errors.
#include "engine/java/JavaRuntime.h"
#include "tests/engine/java/JvmTest.h"

namespace {

using engine::Result;
using engine::Status;
using engine::java::JavaClass;
using engine::java::JavaObject;
using engine::java::MethodId;

// C++ argument and result types are turned into a Java signature, the call runs on a Java probe
// class, and the outcome comes back as a Result or Status. The fixture looks the probe up once per
// test; the tests then call it by method name or through method ids fetched beforehand. Failures,
// including Java exceptions, arrive as error messages that are matched as text. The JVM is shared
// by the whole process, so a test that detaches it has to attach it again before it ends.
constexpr const char* kProbe = "com.lockwise.bridge.tests.BridgeProbe";

class JavaCallTest : public testsupport::JvmTest {
 protected:
  void SetUp() override {
    JvmTest::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so it is checked
    // here before the class lookup needs a running JVM.
    if (IsSkipped() || HasFatalFailure()) return;
    probe = MustFind(kProbe);
  }
  JavaClass probe;
};

TEST_F(JavaCallTest, StaticCallsCarryEveryPrimitiveType) {
  EXPECT_EQ(*probe.CallStatic<bool>("negate", true), false);
  // The C++ type of the argument selects the Java parameter type, which is why the value is
  // spelled as int8_t; a plain -3 would ask for an int parameter.
  EXPECT_EQ(*probe.CallStatic<std::int8_t>("nextByte", std::int8_t{-3}), -2);
  EXPECT_EQ(*probe.CallStatic<char16_t>("nextChar", u'a'), u'b');
  EXPECT_EQ(*probe.CallStatic<std::int16_t>("nextShort", std::int16_t{-32768}), -32767);
  EXPECT_EQ(*probe.CallStatic<int>("nextInt", 2147483646), 2147483647);
  // 2^40 does not fit in 32 bits, so a value cut to an int anywhere on the way would fail this
  // check.
  EXPECT_EQ(*probe.CallStatic<std::int64_t>("nextLong", std::int64_t{1} << 40), (std::int64_t{1} << 40) + 1);
  EXPECT_FLOAT_EQ(*probe.CallStatic<float>("halfFloat", 5.0f), 2.5f);
  EXPECT_DOUBLE_EQ(*probe.CallStatic<double>("halfDouble", 0.5), 0.25);
  ASSERT_TRUE(probe.CallStatic<void>("count").ok());
  // The counter lives on the Java side and may include earlier calls, so only the difference of
  // one is checked.
  const int before = *probe.CallStatic<int>("callCount");
  ASSERT_TRUE(probe.CallStatic<void>("count").ok());
  EXPECT_EQ(*probe.CallStatic<int>("callCount"), before + 1);
}

TEST_F(JavaCallTest, StringsTravelAsUtf16) {
  // The text mixes two-, three- and four-byte UTF-8 sequences. The four-byte one matters most,
  // since JNI's own modified UTF-8 encodes such characters differently.
  const std::string text = "h\xC3\xA9llo \xE8\xA7\xA3\xE9\x94\x81 \xF0\x9F\x98\x80";
  EXPECT_EQ(*probe.CallStatic<std::string>("echo", text), text);
  // The emoji is one surrogate pair: 6 + 2 CJK + 1 space + 2 units.
  EXPECT_EQ(*probe.CallStatic<int>("utf16Length", text), 11);
  EXPECT_EQ(*probe.CallStatic<std::string>("smile"), "\xF0\x9F\x98\x80");
  EXPECT_EQ(*probe.CallStatic<std::string>("echo", "literal"), "literal");
  // A null Java String arrives as an empty std::string, so the caller cannot tell it from a real
  // empty string.
  EXPECT_EQ(*probe.CallStatic<std::string>("nullString"), "");
  const char* none = nullptr;
  EXPECT_EQ(*probe.CallStatic<int>("utf16Length", none), -1);  // a null char* is Java null
}

TEST_F(JavaCallTest, StringArraysBothWays) {
  auto parts = probe.CallStatic<std::vector<std::string>>("split", std::string("a,b,,c"), std::string(","));
  ASSERT_TRUE(parts.ok()) << parts.message();
  // The empty piece between the two commas must survive as an element of its own.
  EXPECT_EQ(*parts, (std::vector<std::string>{"a", "b", "", "c"}));
  const std::vector<std::string> words = {"x", "\xE8\xA7\xA3", ""};
  // The last word is empty, so the joined text ends with a separator.
  EXPECT_EQ(*probe.CallStatic<std::string>("join", words, std::string("|")), "x|\xE8\xA7\xA3|");
}

TEST_F(JavaCallTest, ConstructsObjectsAndCallsInstanceMethods) {
  Result<JavaObject> made = engine::java::NewObject(kProbe, std::string("door"), 3);
  ASSERT_TRUE(made.ok()) << made.message();
  EXPECT_EQ(made->ClassName(), kProbe);
  EXPECT_EQ(*made->Call<std::string>("getName"), "door");
  ASSERT_TRUE(made->Call<void>("setValue", 42).ok());
  EXPECT_EQ(*made->Call<int>("getValue"), 42);
  // One argument of each primitive type plus a string shows that differing widths do not shift
  // their neighbours. The char is printed as its code, so u'A' gives c=65.
  EXPECT_EQ(*made->Call<std::string>("describe", true, std::int8_t{-1}, u'A', std::int16_t{7}, 8,
                                     std::int64_t{9}, 1.5f, 2.25, std::string("s")),
            "z=true b=-1 c=65 s=7 i=8 j=9 f=1.5 d=2.25 str=s");

  Result<JavaObject> defaults = probe.New();
  ASSERT_TRUE(defaults.ok()) << defaults.message();
  EXPECT_EQ(*defaults->Call<std::string>("getName"), "default");

  // An object result passed back as an argument is the same Java object.
  Result<JavaObject> suffixed = made->Call<JavaObject>("withSuffix", std::string("-2"));
  ASSERT_TRUE(suffixed.ok()) << suffixed.message();
  EXPECT_EQ(*probe.CallStatic<std::string>("probeName", *suffixed), "door-2");
  // Share makes a second reference, yet Java sees the same object; withSuffix returned a different
  // one.
  EXPECT_TRUE(*probe.CallStatic<bool>("same", *made, made->Share()));
  EXPECT_FALSE(*probe.CallStatic<bool>("same", *made, *suffixed));
}

TEST_F(JavaCallTest, NullObjectsBothWays) {
  Result<JavaObject> none = probe.CallStatic<JavaObject>("nullProbe");
  // A null result counts as a successful call, so ok() alone does not mean that there is an object
  // to use.
  ASSERT_TRUE(none.ok()) << none.message();
  EXPECT_TRUE(none->IsNull());
  EXPECT_EQ(*probe.CallStatic<std::string>("classOf", *none), "null");
  EXPECT_EQ(*probe.CallStatic<std::string>("classOf", nullptr), "null");
  // Calling a method on a null handle returns an error Status instead of a Java exception.
  const Status onNull = none->Call<void>("setValue", 1);
  EXPECT_FALSE(onNull.ok());
  EXPECT_NE(onNull.message().find("null object"), std::string::npos) << onNull.message();
}

TEST_F(JavaCallTest, InexactSignaturesResolveByArgumentClasses) {
  // Declared result BridgeProbe, asked for as Object.
  Result<JavaObject> made = probe.CallStatic<JavaObject>("makeProbe", std::string("p"));
  ASSERT_TRUE(made.ok()) << made.message();
  EXPECT_EQ(made->ClassName(), kProbe);
  // Declared parameter CharSequence, given a String.
  EXPECT_EQ(*probe.CallStatic<int>("charCount", std::string("four")), 4);
  // Declared parameter BridgeProbe, given an object handle.
  EXPECT_EQ(*probe.CallStatic<std::string>("probeName", *made), "p");
  // Exact primitives pick the overload.
  EXPECT_EQ(*probe.CallStatic<std::string>("overloaded", 1), "int");
  // The 64-bit argument selects the long overload, although the value 1 would also fit an int.
  EXPECT_EQ(*probe.CallStatic<std::string>("overloaded", std::int64_t{1}), "long");
  EXPECT_EQ(*probe.CallStatic<std::string>("overloaded", std::string("x")), "String");
}

TEST_F(JavaCallTest, MismatchedCallsFailWithTheirName) {
  struct Case {
    const char* what;
    Status status;
    const char* expected;
  };
  // The calls run while this array is filled; the loop below only inspects their results. The
  // signature in each message follows the C++ types: an int argument with a void result reads
  // (I)V, and 1.5 passed for an int result reads (D)I.
  const Case cases[] = {
      {"unknown method", probe.CallStatic<void>("noSuchMethod", 1),
       "BridgeProbe.noSuchMethod: no static method for (I)V"},
      {"wrong primitive", probe.CallStatic<int>("nextInt", 1.5).status(),
       "BridgeProbe.nextInt: no static method for (D)I"},
      {"wrong result", probe.CallStatic<std::string>("nextInt", 1).status(),
       "BridgeProbe.nextInt: no static method"},
      {"instance as static", probe.CallStatic<std::string>("getName").status(),
       "BridgeProbe.getName: no static method"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.status.ok()) << c.what;
    EXPECT_NE(c.status.message().find(c.expected), std::string::npos) << c.what << ": " << c.status.message();
  }
  const Result<JavaClass> missing = JavaClass::Find("com/lockwise/NoSuchClass");
  ASSERT_FALSE(missing.ok());
  // The name was given with slashes, but the message reports it with dots.
  EXPECT_NE(missing.message().find("Java class com.lockwise.NoSuchClass not found"), std::string::npos)
      << missing.message();
}

TEST_F(JavaCallTest, JavaExceptionsBecomeErrorsNamingClassAndMethod) {
  const Status thrown = probe.CallStatic<void>("fail", std::string("boom"));
  ASSERT_FALSE(thrown.ok());
  EXPECT_EQ(
      thrown.message(),
      "Java call com.lockwise.bridge.tests.BridgeProbe.fail failed: java.lang.IllegalStateException: boom");

  auto withCause = probe.CallStatic<int>("failWithCause", std::string("disk"));
  ASSERT_FALSE(withCause.ok());
  // The text after RuntimeException carries the cause with its own class name, so the original
  // reason is not lost.
  EXPECT_NE(withCause.message().find("BridgeProbe.failWithCause failed: java.lang.RuntimeException: "
                                     "java.io.IOException: disk"),
            std::string::npos)
      << withCause.message();

  Result<JavaObject> made = probe.New();
  ASSERT_TRUE(made.ok());
  const Status instance = made->Call<void>("failHere", std::string("nope"));
  EXPECT_EQ(instance.message(),
            "Java call com.lockwise.bridge.tests.BridgeProbe.failHere failed: "
            "java.lang.UnsupportedOperationException: nope");

  // A lone double selects the constructor that throws. Its failure is reported under <init>, the
  // JVM's name for constructors.
  const Result<JavaObject> constructor = probe.New(0.5);
  ASSERT_FALSE(constructor.ok());
  EXPECT_EQ(constructor.message(),
            "Java call com.lockwise.bridge.tests.BridgeProbe.<init> failed: "
            "java.lang.IllegalArgumentException: bad probe 0.5");

  // Each exception was cleared: the next call works.
  EXPECT_EQ(*probe.CallStatic<int>("nextInt", 1), 2);
}

TEST_F(JavaCallTest, RawMethodIdsAreCheckedAgainstTheirSignature) {
  Result<MethodId> next = probe.GetStaticMethodId("nextInt", "(I)I");
  ASSERT_TRUE(next.ok()) << next.message();
  EXPECT_EQ(*probe.CallStaticMethod<int>(*next, 41), 42);

  // Constructors are looked up with a V result even though NewObject hands back an object.
  Result<MethodId> ctor = probe.GetConstructorId("(Ljava/lang/String;I)V");
  ASSERT_TRUE(ctor.ok()) << ctor.message();
  Result<JavaObject> made = probe.NewObject(*ctor, std::string("raw"), 5);
  ASSERT_TRUE(made.ok()) << made.message();
  Result<MethodId> getValue = probe.GetMethodId("getValue", "()I");
  ASSERT_TRUE(getValue.ok());
  EXPECT_EQ(*made->CallMethod<int>(*getValue), 5);

  // Arguments or results that do not fit the id never reach the JVM.
  EXPECT_FALSE(probe.CallStaticMethod<int>(*next, 1.0).ok());
  EXPECT_FALSE(probe.CallStaticMethod<int>(*next).ok());
  EXPECT_FALSE(probe.CallStaticMethod<std::string>(*next, 1).ok());
  EXPECT_FALSE(made->CallMethod<int>(*next, 1).ok());  // a static id on an instance call

  // The result type is part of the lookup: getValue exists as ()I, so asking for ()J finds
  // nothing.
  const Result<MethodId> missing = probe.GetMethodId("getValue", "()J");
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.message().find("BridgeProbe has no method getValue()J"), std::string::npos)
      << missing.message();
}

// JNI passes the environment and, for a static native, the class ahead of the Java arguments.
int NativeTwice(JNIEnv*, jclass, int value) { return 2 * value; }

TEST_F(JavaCallTest, RegisteredNativesAreCalledFromJava) {
  // Casting to void* discards the function's type, so the descriptor must be kept in step with
  // NativeTwice by hand.
  const engine::java::NativeMethod methods[] = {
      {"nativeTwice", "(I)I", reinterpret_cast<void*>(&NativeTwice)}};
  const Status registered = probe.RegisterNatives(methods);
  ASSERT_TRUE(registered.ok()) << registered.message();
  EXPECT_EQ(*probe.CallStatic<int>("callNativeTwice", 21), 42);

  // No native method is declared with a long parameter, so the JVM raises NoSuchMethodError, which
  // comes back as a failed Status.
  const engine::java::NativeMethod wrong[] = {{"nativeTwice", "(J)J", reinterpret_cast<void*>(&NativeTwice)}};
  const Status mismatch = probe.RegisterNatives(wrong);
  ASSERT_FALSE(mismatch.ok());
  EXPECT_NE(mismatch.message().find("BridgeProbe: RegisterNatives failed: java.lang.NoSuchMethodError"),
            std::string::npos)
      << mismatch.message();
  EXPECT_EQ(*probe.CallStatic<int>("callNativeTwice", 2), 4);  // the first binding stays
}

TEST_F(JavaCallTest, ClassesFoundInBothSpellings) {
  Result<JavaClass> slashed = JavaClass::Find("com/lockwise/bridge/tests/BridgeProbe");
  ASSERT_TRUE(slashed.ok()) << slashed.message();
  EXPECT_EQ(slashed->name(), kProbe);
  Result<JavaObject> made = slashed->New();
  ASSERT_TRUE(made.ok());
  EXPECT_TRUE(probe.IsInstance(*made));
  EXPECT_FALSE(MustFind("java.lang.String").IsInstance(*made));
  Result<JavaClass> of = made->GetClass();
  ASSERT_TRUE(of.ok()) << of.message();
  EXPECT_EQ(of->name(), kProbe);
}

TEST_F(JavaCallTest, WithoutAVmCallsReportNoJavaRuntime) {
  // Kept so that it can be restored: passing null to SetJavaVM only detaches the engine, while the
  // JVM keeps running.
  JavaVM* vm = engine::java::GetJavaVM();
  ASSERT_NE(vm, nullptr);
  ASSERT_TRUE(engine::java::SetJavaVM(nullptr).ok());
  EXPECT_FALSE(engine::java::IsJavaAvailable());
  // Results are collected first and checked after the VM is restored, so a failed expectation
  // cannot leave later tests without Java.
  const Status call = probe.CallStatic<void>("count");
  const auto find = JavaClass::Find(kProbe);
  const auto env = engine::java::CurrentEnv();
  ASSERT_TRUE(engine::java::SetJavaVM(vm).ok());

  EXPECT_TRUE(engine::java::IsNoJavaRuntime(call)) << call.message();
  EXPECT_NE(call.message().find("BridgeProbe.count"), std::string::npos) << call.message();
  EXPECT_TRUE(engine::java::IsNoJavaRuntime(find.status())) << find.message();
  EXPECT_TRUE(engine::java::IsNoJavaRuntime(env.status()));
  // The class handle found before the detachment is still usable afterwards.
  EXPECT_TRUE(probe.CallStatic<void>("count").ok());
}

TEST_F(JavaCallTest, OneVmPerProcess) {
  // Starting again with the same class path succeeds because the JVM is already up; a different
  // path is refused.
  EXPECT_TRUE(engine::java::StartEmbeddedJvm(testsupport::kJavaTestClassPath).ok());
  const Status other = engine::java::StartEmbeddedJvm("/elsewhere.jar");
  EXPECT_FALSE(other.ok());
  EXPECT_NE(other.message().find("already running"), std::string::npos) << other.message();
}

}  // namespace
