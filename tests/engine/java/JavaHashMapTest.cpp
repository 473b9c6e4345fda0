// Parameters marshalled into java.util.HashMap, checked through the analytics
// wrapper double, which logs each value with its Java class.
#include "tests/engine/java/JvmTest.h"

namespace {

using engine::java::JavaClass;
using engine::java::JavaMapNumber;
using engine::java::JavaMapValue;
using engine::java::JavaObject;
using engine::java::MakeJavaHashMap;

// C++ values are turned into Java map entries, with numbers as Double, texts as String and absent
// values as null. Number conversion is tested alone, without a JVM. The fixture then creates the
// analytics object, and Logged sends it one event and returns the line that the Java side
// recorded, which shows the class of each value.
TEST(JavaMapNumber, NumbersBecomeDoublesTextsAndAbsentDoNot) {
  EXPECT_EQ(JavaMapNumber(3), 3.0);
  EXPECT_EQ(JavaMapNumber(std::int64_t{1} << 40), 1099511627776.0);
  EXPECT_EQ(JavaMapNumber(2.5), 2.5);
  EXPECT_EQ(JavaMapNumber(0.1f), 0.1);  // the float's text, not its binary widening
  EXPECT_EQ(JavaMapNumber(-1.25f), -1.25);
  EXPECT_EQ(JavaMapNumber(std::string("3")), std::nullopt);
  EXPECT_EQ(JavaMapNumber(JavaMapValue()), std::nullopt);
}

class JavaHashMapTest : public testsupport::JvmTest {
 protected:
  void SetUp() override {
    JvmTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sdk = MustFind("com.tamber.tbpluginsdk.TBPluginSDK");
    ASSERT_TRUE(sdk.CallStatic<void>("reset").ok());
    auto made = sdk.CallStatic<JavaObject>("InitAnalysis", std::string("cfg"));
    ASSERT_TRUE(made.ok()) << made.message();
    analytics = std::move(*made);
  }
  // The log line of one CustomEvent with `parameters`.
  std::string Logged(const JavaObject& parameters) {
    // Clears the call log, so that exactly one line should follow; otherwise the fixed fallback
    // text below makes the comparison fail.
    EXPECT_TRUE(sdk.CallStatic<void>("reset").ok());
    const engine::Status s = analytics.Call<void>("CustomEvent", std::string("evt"), parameters);
    EXPECT_TRUE(s.ok()) << s.message();
    auto calls = sdk.CallStatic<std::vector<std::string>>("calls");
    return calls.ok() && calls->size() == 1 ? calls->front() : "unexpected log";
  }
  JavaClass sdk;
  JavaObject analytics;
};

TEST_F(JavaHashMapTest, EmptyParametersSendNull) {
  auto empty = MakeJavaHashMap(std::map<std::string, JavaMapValue>{});
  ASSERT_TRUE(empty.ok()) << empty.message();
  // No entries give a null reference rather than an empty HashMap.
  EXPECT_TRUE(empty->IsNull());
  EXPECT_EQ(Logged(*empty), "TBAnalysisWrapper.CustomEvent(\"evt\", null)");
}

TEST_F(JavaHashMapTest, TextsAsStringsNumbersAsDoublesAbsentAsNull) {
  const std::vector<std::pair<std::string, JavaMapValue>> entries = {
      {"count", 3},
      {"level", std::string("s12")},
      {"ratio", 0.1f},
      {"big", std::int64_t{1} << 40},
      {"precise", 2.75},
      {"missing", JavaMapValue()},
      {"\xE8\xA7\xA3\xE9\x94\x81", std::string("\xE5\x85\xB3\xE5\x8D\xA1")},
  };
  auto map = MakeJavaHashMap(entries);
  ASSERT_TRUE(map.ok()) << map.message();
  EXPECT_EQ(map->ClassName(), "java.util.HashMap");
  // The absent value still counts: its key is stored with null, which makes seven entries.
  EXPECT_EQ(*map->Call<int>("size"), 7);
  // Entries are expected in key order, not in the order they were added. The int 3 appears as 3.0,
  // and the float 0.1f as 0.1 without widening digits.
  EXPECT_EQ(Logged(*map),
            "TBAnalysisWrapper.CustomEvent(\"evt\", {big=Double:1.099511627776E12, count=Double:3.0, "
            "level=String:s12, missing=null, precise=Double:2.75, ratio=Double:0.1, "
            "\xE8\xA7\xA3\xE9\x94\x81=String:\xE5\x85\xB3\xE5\x8D\xA1})");
}

}  // namespace
