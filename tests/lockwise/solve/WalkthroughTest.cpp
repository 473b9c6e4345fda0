// Reading walkthrough files: every fault is refused with the file, the place
// and the reason; what is read writes back to the same.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "lockwise/solve/Walkthrough.h"

namespace {

using lockwise::solve::ParseWalkthrough;
using lockwise::solve::Walkthrough;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Feeds ParseWalkthrough faulty texts and one sound one. Each BadCase pairs a JSON text with a
// fragment its error must contain, and the parameterized test parses the text under the name
// w.json and checks the refusal, the name at the front and the fragment. The last test reads a
// sound text, writes it out with WalkthroughJson and reads that back.
struct BadCase {
  const char* text;
  const char* error;
};

class WalkthroughRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(WalkthroughRefuses, WithTheFileThePlaceAndTheReason) {
  const engine::Result<Walkthrough> w = ParseWalkthrough(GetParam().text, "w.json");
  ASSERT_FALSE(w.ok());
  EXPECT_THAT(w.message(), StartsWith("w.json"));
  // An empty fragment matches any message, so the cut-off JSON is checked only for being refused
  // and for its file name.
  EXPECT_THAT(w.message(), HasSubstr(GetParam().error));
}

// Step indexes in the expected places count from 0. The text with member x also has an empty step
// list, yet its message must name the unknown member.
INSTANTIATE_TEST_SUITE_P(
    Faults, WalkthroughRefuses,
    ::testing::Values(
        BadCase{R"({"level": "s1", "steps": [)", ""}, BadCase{R"([1, 2])", "must be a JSON object"},
        BadCase{R"({"level": "s1", "steps": [], "x": 1})", "walkthrough: unknown member \"x\""},
        BadCase{R"({"steps": [{"action": "confirm", "page": 1}]})", "level: must be the level's id"},
        BadCase{R"({"level": "s1", "steps": []})", "steps: must be a list of one step or more"},
        BadCase{R"({"level": "s1", "steps": [{"action": "jump", "page": 1}]})",
                "steps[0].action: \"jump\" is not one of"},
        BadCase{R"({"level": "s1", "steps": [{"action": "tap", "page": 1}]})",
                "steps[0].object: tap needs the name of a scene object"},
        BadCase{R"({"level": "s1", "steps": [{"action": "next", "object": "Door", "page": 1}]})",
                "steps[0].object: next names no object"},
        BadCase{R"({"level": "s1", "steps": [{"action": "drag", "object": "Door", "page": 1}]})",
                "steps[0].item: drag needs the item's id"},
        BadCase{
            R"({"level": "s1", "steps": [{"action": "drag", "object": "Door", "item": 1e99, "page": 1}]})",
            "steps[0].item: must be a whole number"},
        BadCase{R"({"level": "s1", "steps": [{"action": "confirm", "page": 0}]})",
                "steps[0].page: must be a whole number from 1"},
        BadCase{R"({"level": "s1", "steps": [{"action": "confirm"}]})", "steps[0].page: missing"},
        BadCase{R"({"level": "s1", "steps": [{"action": "confirm", "page": 1, "note": "x"}]})",
                "steps[0]: unknown member \"note\""}));

TEST(WalkthroughFile, WhatIsReadWritesBackToTheSame) {
  engine::Result<Walkthrough> w = ParseWalkthrough(R"({"level": "s1", "steps": [
      {"action": "tap", "object": "KeyBow", "page": 1}, {"action": "confirm", "page": 1},
      {"action": "next", "page": 2}, {"action": "previous", "page": 2},
      {"action": "drag", "item": 101, "object": "Drawer", "page": 3}]})",
                                                   "w.json");
  ASSERT_TRUE(w.ok()) << w.message();
  // Fatal on a mismatch, because the next check indexes steps[4].
  ASSERT_EQ(w->steps.size(), 5u);
  EXPECT_EQ(w->steps[4].action.Describe(), "drag item 101 onto Drawer");
  // The comparison is between parsed values, not texts, so the writer may lay out its JSON
  // differently from the input.
  engine::Result<Walkthrough> again = ParseWalkthrough(lockwise::solve::WalkthroughJson(w.value()), "again");
  ASSERT_TRUE(again.ok()) << again.message();
  EXPECT_EQ(again->level, "s1");
  EXPECT_EQ(again->steps, w->steps);
}

}  // namespace
