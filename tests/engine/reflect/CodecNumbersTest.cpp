// Hostile numbers through the shared field codecs: every integer width and
// float kind takes only finite values that fit, and a refusal names the file,
// the field and the value. JSON that cannot be parsed at all (numbers beyond
// a double included) is a load error naming the file, never an exception.

#include <gmock/gmock.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/content/ObjectBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vec.h"
#include "engine/reflect/PersistentEvent.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/JsonParse.h"
#include "support/EngineTest.h"

namespace {

using ::testing::HasSubstr;

enum class Mode { Off = 0, On = 1 };

// One field for each kind of number codec, plus containers, an enum and an event argument, where a
// number sits deeper inside the value.
struct Numbers {
  int8_t i8 = 0;
  uint8_t u8 = 0;
  int16_t i16 = 0;
  uint16_t u16 = 0;
  int i32 = 0;
  unsigned u32 = 0;
  int64_t i64 = 0;
  uint64_t u64 = 0;
  float f = 0;
  double d = 0;
  engine::Vec2 v2;
  engine::Vec3 v3;
  engine::Rect rect;
  engine::Color color;
  std::vector<int> ints;
  std::vector<float> floats;
  std::map<std::string, int> named;
  Mode mode = Mode::Off;
  engine::PersistentEvent onUse;
};

// Runs on every Load, so the flag keeps the enum and the record from being registered twice in the
// process-wide registry.
void RegisterNumbers() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::RegisterEnum<Mode>("Mode", {{"Off", Mode::Off}, {"On", Mode::On}});
  engine::RegisterRecord<Numbers>("Numbers")
      .Field("i8", &Numbers::i8)
      .Field("u8", &Numbers::u8)
      .Field("i16", &Numbers::i16)
      .Field("u16", &Numbers::u16)
      .Field("i32", &Numbers::i32)
      .Field("u32", &Numbers::u32)
      .Field("i64", &Numbers::i64)
      .Field("u64", &Numbers::u64)
      .Field("f", &Numbers::f)
      .Field("d", &Numbers::d)
      .Field("v2", &Numbers::v2)
      .Field("v3", &Numbers::v3)
      .Field("rect", &Numbers::rect)
      .Field("color", &Numbers::color)
      .Field("ints", &Numbers::ints)
      .Field("floats", &Numbers::floats)
      .Field("named", &Numbers::named)
      .Field("mode", &Numbers::mode)
      .Field("onUse", &Numbers::onUse);
}

// Text that does not parse returns before any field is touched. The same file name goes to the
// parser and to the LoadContext, so an error from either stage can name it.
engine::Status Load(const std::string& text, Numbers& out) {
  RegisterNumbers();
  engine::Result<nlohmann::json> j = engine::ParseJson(text, "numbers.json");
  if (!j.ok()) return j.status();
  engine::LoadContext ctx("numbers.json");
  return engine::TypeRegistry::Get().Find(typeid(Numbers))->LoadFields(&out, *j, ctx);
}

// One input that must fail, with a piece of text its error must contain. Where the text does not
// even parse, no field is known yet and the file name stands in the second member.
struct Refused {
  const char* json;
  const char* field;  // named in the error
};

// Several integers are chosen so that cutting them to 32 bits would give a believable value:
// 4294967336 is 2^32 + 40 and would become 40, and 4294967297 would become 1, a valid Mode. Others
// sit one step past a limit, such as 128 for int8_t. 1.8446744073709552e19 is 2^64, one more than
// uint64_t holds, and -0.5 must not be truncated to 0. 1e308 fits a double but not a float, whose
// largest value is about 3.4e38.
TEST(CodecNumbersTest, ValuesOutsideTheFieldsTypeAreRefusedNamingTheField) {
  const Refused cases[] = {
      {R"({"i8": 128})", "Numbers.i8"},
      {R"({"i8": -129})", "Numbers.i8"},
      {R"({"u8": 256})", "Numbers.u8"},
      {R"({"u8": -1})", "Numbers.u8"},
      {R"({"i16": 32768})", "Numbers.i16"},
      {R"({"u16": 65536})", "Numbers.u16"},
      {R"({"i32": 4294967336})", "Numbers.i32"},
      {R"({"i32": 2147483648})", "Numbers.i32"},
      {R"({"i32": -2147483649})", "Numbers.i32"},
      {R"({"i32": 3e9})", "Numbers.i32"},
      {R"({"u32": -1})", "Numbers.u32"},
      {R"({"u32": 4294967296})", "Numbers.u32"},
      {R"({"i64": 1e19})", "Numbers.i64"},
      {R"({"i64": -1e19})", "Numbers.i64"},
      {R"({"i64": 9223372036854775808})", "Numbers.i64"},
      {R"({"u64": -1})", "Numbers.u64"},
      {R"({"u64": 1.8446744073709552e19})", "Numbers.u64"},
      {R"({"u64": -0.5})", "Numbers.u64"},
      {R"({"i32": 1.5})", "Numbers.i32"},
      {R"({"f": 1e308})", "Numbers.f"},
      {R"({"f": -3.5e38})", "Numbers.f"},
      {R"({"v2": [1e308, 0]})", "Numbers.v2"},
      {R"({"v3": {"x": 0, "y": 1e39}})", "Numbers.v3"},
      {R"({"rect": [0, 0, 1e300, 1]})", "Numbers.rect"},
      {R"({"color": [1, 1e40, 0]})", "Numbers.color"},
      {R"({"ints": [1, 2, 4294967299]})", "Numbers.ints"},
      {R"({"floats": [0, 1e309]})", "numbers.json"},  // beyond a double: a parse error
      {R"({"named": {"a": 4294967297}})", "Numbers.named"},
      {R"({"mode": 4294967297})", "Numbers.mode"},
      {R"({"onUse": [{"target": null, "method": "M", "arg": 4294967296}]})", "Numbers.onUse"},
      {R"({"onUse": [{"target": null, "method": "M", "arg": 1e300}]})", "Numbers.onUse"},
      {R"({"d": 1e999})", "numbers.json"},
      {R"({"d": -1e400})", "numbers.json"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.json);
    Numbers n;
    engine::Status s = Load(c.json, n);
    // Stops the test at the first value that is accepted, since a success has no error message to
    // examine.
    ASSERT_FALSE(s.ok());
    EXPECT_THAT(s.message(), HasSubstr("numbers.json"));
    EXPECT_THAT(s.message(), HasSubstr(c.field));
    // The JSON library starts its exception texts with this tag, so finding it would mean a raw
    // library message reached the user.
    EXPECT_EQ(s.message().find("[json.exception"), std::string::npos) << s.message();
  }
}

// The integers are the exact limits of their types, so a range check that is off by one would
// refuse them. 7.0 loads into an int because it has no fractional part, unlike the 1.5 refused
// above. The floating-point values lie just inside their ranges.
TEST(CodecNumbersTest, ValuesAtTheEdgesOfEachTypeLoadExactly) {
  Numbers n;
  ASSERT_TRUE(Load(R"({"i8": -128, "u8": 255, "i16": -32768, "u16": 65535,
      "i32": -2147483648, "u32": 4294967295, "i64": -9223372036854775808,
      "u64": 18446744073709551615, "f": 3.4e38, "d": -1.7e308, "v2": [-3.4e38, 2.0],
      "ints": [2147483647, 7.0], "named": {"a": -1}})",
                   n)
                  .ok());
  EXPECT_EQ(n.i8, -128);
  EXPECT_EQ(n.u8, 255);
  EXPECT_EQ(n.i16, -32768);
  EXPECT_EQ(n.u16, 65535);
  EXPECT_EQ(n.i32, INT32_MIN);
  EXPECT_EQ(n.u32, UINT32_MAX);
  EXPECT_EQ(n.i64, INT64_MIN);
  EXPECT_EQ(n.u64, UINT64_MAX);
  EXPECT_FLOAT_EQ(n.f, 3.4e38f);
  EXPECT_DOUBLE_EQ(n.d, -1.7e308);
  EXPECT_FLOAT_EQ(n.v2.x, -3.4e38f);
  EXPECT_EQ(n.ints, (std::vector<int>{2147483647, 7}));
  EXPECT_EQ(n.named.at("a"), -1);
}

// Covers both numbers too large for a double, at the top level and nested, and plain syntax errors
// such as an unclosed brace or a trailing comma. The message must begin with the path exactly as
// it was passed in, directory included.
TEST(CodecNumbersTest, AnyJsonErrorIsALoadErrorNamingTheFile) {
  const char* texts[] = {"1e999", "[1e309]", R"({"border":[1e309]})", R"({"a": -1e999})", "{", "[1,]"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    engine::Result<nlohmann::json> j = engine::ParseJson(text, "dir/file.json");
    ASSERT_FALSE(j.ok());
    EXPECT_THAT(j.message(), ::testing::StartsWith("dir/file.json: "));
  }
}

// These cases build game objects rather than fill a plain record, so they run on the engine
// fixture.
class ObjectNumbersTest : public testsupport::EngineTest {};

// The layer 4294967296 is 2^32, which would wrap to a harmless-looking 0 if it were cut to 32
// bits.
TEST_F(ObjectNumbersTest, PlacementAndLayerOutsideTheirTypesAreRefusedNamingTheField) {
  const Refused cases[] = {
      {R"({"layer": 4294967296})", "field 'layer'"},
      {R"({"rotation": 1e308})", "field 'rotation'"},
      {R"({"scale": 1e39})", "field 'scale'"},
      {R"({"position": [1e308, 0]})", "field 'position'"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.json);
    // Parsed directly with the library, which throws on bad text; every case here is valid JSON
    // whose numbers fit a double, so the refusal has to come from the builder.
    nlohmann::json object = nlohmann::json::parse(c.json);
    // The error identifies the object by this name, which the checks below look for.
    object["name"] = "Thing";
    const nlohmann::json doc = {{"objects", nlohmann::json::array({object})}};
    auto built = engine::ObjectBuilder::BuildAll(doc, "numbers.scene.json");
    ASSERT_FALSE(built.ok());
    EXPECT_THAT(built.message(), HasSubstr("numbers.scene.json: object 'Thing'"));
    EXPECT_THAT(built.message(), HasSubstr(c.field));
    EXPECT_THAT(built.message(), HasSubstr("out of range"));
  }
}

}  // namespace
