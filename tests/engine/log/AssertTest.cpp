// ENGINE_ASSERT: the check runs in every build and a failure goes to the
// handler, which tests replace.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/log/Assert.h"

namespace {

// A function-local static gives Record, a plain function with no object to store into, a place to
// leave what it receives. The list outlives a single test.
std::vector<engine::AssertFailure>& Failures() {
  static std::vector<engine::AssertFailure> failures;
  return failures;
}

void Record(const engine::AssertFailure& f) { Failures().push_back(f); }

class AssertTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The list is shared by the whole process, so failures recorded by an earlier test must go
    // before this one counts its own.
    Failures().clear();
    m_previous = engine::SetAssertHandler(&Record);
  }
  void TearDown() override { engine::SetAssertHandler(m_previous); }

 private:
  engine::AssertHandler m_previous = nullptr;
};

TEST_F(AssertTest, AFailedCheckReachesTheHandlerWithWhatAndWhere) {
  int evaluated = 0;
  ENGINE_ASSERT(++evaluated == 1, "holds");
  EXPECT_TRUE(Failures().empty());
  // __LINE__ is the number of this line, so + 1 names the ENGINE_ASSERT directly below. A line
  // inserted between the two breaks the f.line check.
  const int line = __LINE__ + 1;
  ENGINE_ASSERT(++evaluated == 5, "the count is off");
  EXPECT_EQ(evaluated, 2);  // each condition evaluated once
  ASSERT_EQ(Failures().size(), 1u);
  const engine::AssertFailure& f = Failures()[0];
  EXPECT_STREQ(f.condition, "++evaluated == 5");
  EXPECT_STREQ(f.message, "the count is off");
  EXPECT_THAT(f.file, ::testing::EndsWith("AssertTest.cpp"));
  EXPECT_EQ(f.line, line);
}

TEST_F(AssertTest, SettingNullRestoresTheDefaultAndReturnsTheReplacedHandler) {
  // SetUp installed Record, so that is what the first call hands back. The second returns null,
  // which is how the default handler is represented.
  EXPECT_EQ(engine::SetAssertHandler(nullptr), &Record);
  EXPECT_EQ(engine::SetAssertHandler(&Record), nullptr);
}

#ifndef NDEBUG
// Uses TEST without the fixture, so Record is not installed and the default handler runs.
TEST(AssertDeathTest, TheDefaultHandlerLogsAndAbortsInDebugBuilds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(ENGINE_ASSERT(1 + 1 == 3, "arithmetic"),
               "AssertTest.cpp:[0-9]+: assertion failed: 1 \\+ 1 == 3: arithmetic");
}
#endif

}  // namespace
