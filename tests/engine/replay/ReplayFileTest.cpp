// The replay file: every kind of line written reads back the same, and every
// damaged file is refused with its name and the line at fault.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/replay/ReplayFile.h"

namespace {

using engine::AppEvent;
using engine::InputEvent;
using engine::KeyCode;
using engine::ReplayEvent;
using engine::TouchPhase;
using Type = engine::InputEvent::Type;

const std::string kHeader = R"({"replay":1,"screen":[640,1136],"language":"en","seed":7,"scene":"FsmRoom"})";
// Frame 20 lies after the frames used in the cases, and the digest has the required 16 lower-case
// hex digits, so this line is never itself the reason for a refusal.
const std::string kEnd = R"({"end":20,"digest":"0123456789abcdef"})";

// Joins the three line writers into one text, parses it and compares the parts with the originals.
// A change to the writer or the reader alone shows up here.
TEST(ReplayFileTest, WrittenLinesReadBackAsTheSameReplay) {
  // The seed is the largest the reader accepts, 4294967295, so storing it in a signed 32-bit
  // number on the way would break the comparison.
  const engine::ReplayHeader header{90, 160, "zh-cn", 4294967295u, "Launch"};
  // Frames may repeat but not go back, so two events can share frame 1. 0.1f and -7.3f have no
  // exact binary form: the writer must print enough digits for the same float to come back. Mouse
  // button 2 is the top of the accepted range 0 to 2.
  const std::vector<ReplayEvent> events = {
      {1, InputEvent{Type::Touch, TouchPhase::Began, false, 0, {12.25f, 99.125f}}},
      {1, InputEvent{Type::Touch, TouchPhase::Moved, false, 3, {0.1f, -7.3f}}},
      {2, InputEvent{Type::Touch, TouchPhase::Canceled, false, 3, {1, 2}}},
      {2, InputEvent{Type::MouseButton, TouchPhase::Began, true, 2, {5, 6}}},
      {3, InputEvent{Type::MouseMove, TouchPhase::Began, false, 0, {7.5f, 8}}},
      {3, InputEvent{Type::Scroll, TouchPhase::Began, false, 0, {0, -1}}},
      {4, InputEvent{Type::Key, TouchPhase::Began, true, int(KeyCode::Escape), {}}},
      {5, AppEvent{AppEvent::Pause, true}},
      {6, AppEvent{AppEvent::Focus, false}},
  };
  // The end frame equals the frame of the last event, which is allowed; only an earlier end is
  // refused.
  const engine::ReplayEnd end{6, "00000000deadbeef"};
  // The writers return a line without its newline, so the caller adds it. The newline after the
  // end line does not count as a further line.
  std::string text = engine::ReplayHeaderLine(header) + "\n";
  for (const ReplayEvent& e : events) text += engine::ReplayEventLine(e) + "\n";
  text += engine::ReplayEndLine(end) + "\n";

  engine::Result<engine::Replay> read = engine::ParseReplay(text, "r.jsonl");
  ASSERT_TRUE(read.ok()) << read.message();
  EXPECT_EQ(read->header, header);
  EXPECT_EQ(read->events, events);
  EXPECT_EQ(read->end, end);
}

// An empty string is the writer's sign that there is nothing to store. The reader agrees with it:
// the refusal cases include a line with the key "a", which it does not take.
TEST(ReplayFileTest, EventsTheFormatDoesNotKeepWriteNoLine) {
  EXPECT_EQ(engine::ReplayEventLine({1, InputEvent{Type::Key, TouchPhase::Began, true, int(KeyCode::A), {}}}),
            "");
  // Pause and focus are the app events written in the round trip above; quitting leaves no line.
  EXPECT_EQ(engine::ReplayEventLine({1, AppEvent{AppEvent::Quit, true}}), "");
}

// One damaged file and the refusal it must give.
struct BadFile {
  // Also becomes the test's name, so two cases must still differ once spaces have turned into
  // underscores.
  const char* what;
  std::string text;
  std::string error;  // the whole message starts with this
};

class ReplayFileRefusalTest : public ::testing::TestWithParam<BadFile> {};

// Runs once per case. The file name passed in is made up: the parser works on the text and uses
// the name for its messages.
TEST_P(ReplayFileRefusalTest, IsRefusedWithTheFileAndLine) {
  engine::Result<engine::Replay> read = engine::ParseReplay(GetParam().text, "bad.jsonl");
  ASSERT_FALSE(read.ok());
  // Only the start is compared, so the detail after a text such as "parse error" may change
  // without breaking the case.
  EXPECT_TRUE(read.message().starts_with(GetParam().error)) << read.message();
}

// A valid event on frame 3. Followed by an event or an end line on frame 2, it gives the two cases
// where frames run backwards.
const std::string kTouch = R"({"frame":3,"touch":{"finger":0,"phase":"began","x":1,"y":2}})";

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayFileRefusalTest,
    ::testing::Values(
        BadFile{"empty", "", "bad.jsonl:1: the file is empty"},
        BadFile{"broken json", kHeader + "\n{\"frame\":3,\n" + kEnd, "bad.jsonl:2: parse error"},
        BadFile{"header not an object", "[1]\n" + kEnd, "bad.jsonl:1: the header must be an object"},
        BadFile{"other version", R"({"replay":2,"screen":[640,1136],"language":"en","seed":7,"scene":"A"})",
                "bad.jsonl:1: replay (the format version) must be a whole number from 1 to 1"},
        BadFile{"screen too large",
                R"({"replay":1,"screen":[640,20000],"language":"en","seed":7,"scene":"A"})",
                "bad.jsonl:1: screen height must be a whole number from 1 to 16384"},
        BadFile{"negative seed", R"({"replay":1,"screen":[640,1136],"language":"en","seed":-1,"scene":"A"})",
                "bad.jsonl:1: seed must be a whole number from 0 to 4294967295"},
        BadFile{"seed too large",
                R"({"replay":1,"screen":[640,1136],"language":"en","seed":18446744073709551615,"scene":"A"})",
                "bad.jsonl:1: seed must be a whole number from 0 to 4294967295"},
        BadFile{"not a language", R"({"replay":1,"screen":[640,1136],"language":"C","seed":7,"scene":"A"})",
                "bad.jsonl:1: language \"C\" is not a language tag"},
        BadFile{"unknown header member",
                R"({"replay":1,"screen":[640,1136],"language":"en","seed":7,"scene":"A","x":1})",
                "bad.jsonl:1: the header: unknown member \"x\""},
        BadFile{"missing scene", R"({"replay":1,"screen":[640,1136],"language":"en","seed":7})",
                "bad.jsonl:1: the header: missing \"scene\""},
        BadFile{"no end", kHeader + "\n" + kTouch + "\n", "bad.jsonl:2: the end line is missing"},
        BadFile{"coordinate out of range",
                kHeader + "\n" + R"({"frame":3,"touch":{"finger":0,"phase":"began","x":1e300,"y":2}})",
                "bad.jsonl:2: touch.x must be a finite number"},
        BadFile{"number beyond a double",
                kHeader + "\n" + R"({"frame":3,"touch":{"finger":0,"phase":"began","x":1e999,"y":2}})",
                "bad.jsonl:2: number overflow"},
        BadFile{"unknown phase",
                kHeader + "\n" + R"({"frame":3,"touch":{"finger":0,"phase":"lifted","x":1,"y":2}})",
                "bad.jsonl:2: touch.phase \"lifted\" is not one of"},
        BadFile{"fractional frame", kHeader + "\n" + R"({"frame":2.5,"pause":true})" + "\n" + kEnd,
                "bad.jsonl:2: frame must be a whole number"},
        BadFile{"frame zero", kHeader + "\n" + R"({"frame":0,"pause":true})" + "\n" + kEnd,
                "bad.jsonl:2: frame must be a whole number from 1"},
        BadFile{"frames going back",
                kHeader + "\n" + kTouch + "\n" + R"({"frame":2,"pause":true})" + "\n" + kEnd,
                "bad.jsonl:3: frame 2 is before frame 3"},
        BadFile{"two kinds on a line", kHeader + "\n" + R"({"frame":2,"pause":true,"focus":true})",
                "bad.jsonl:2: an event line is"},
        BadFile{"unknown event", kHeader + "\n" + R"({"frame":2,"shake":true})",
                "bad.jsonl:2: unknown event \"shake\""},
        BadFile{"mouse button out of range",
                kHeader + "\n" + R"({"frame":2,"mouse":{"button":3,"down":true,"x":1,"y":2}})",
                "bad.jsonl:2: mouse.button must be a whole number from 0 to 2"},
        BadFile{"key the game does not read", kHeader + "\n" + R"({"frame":2,"key":{"key":"a","down":true}})",
                "bad.jsonl:2: key.key \"a\" is not a key the game reads"},
        BadFile{"pause not a bool", kHeader + "\n" + R"({"frame":2,"pause":1})",
                "bad.jsonl:2: pause must be true or false"},
        BadFile{"short digest", kHeader + "\n" + R"({"end":3,"digest":"abc"})",
                "bad.jsonl:2: digest must be 16 lower-case hex digits"},
        BadFile{"end before the last event",
                kHeader + "\n" + kTouch + "\n" + R"({"end":2,"digest":"0123456789abcdef"})",
                "bad.jsonl:3: the end frame is before the last event"},
        BadFile{"line after the end", kHeader + "\n" + kEnd + "\n" + kTouch,
                "bad.jsonl:3: nothing may follow the end line"}),
    [](const ::testing::TestParamInfo<BadFile>& info) {
      // GoogleTest takes only letters, digits and underscores in a parameterized test name, so
      // "two kinds on a line" becomes "two_kinds_on_a_line".
      std::string name = info.param.what;
      // The cast below is needed because isalnum is undefined for a negative char.
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
