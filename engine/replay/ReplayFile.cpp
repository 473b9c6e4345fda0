/*
 * Writes and reads input recordings as text with one JSON object per line: a header, events in
 * frame order, and an end line with a digest. The three Replay...Line functions each produce one
 * line. ParseReplay goes the other way, giving each non-blank line its own LineReader and passing
 * it to ReadHeader, ReadEvent or ReadEnd. Reading is strict: missing or unknown members, values
 * out of range and frames out of order stop the parse with an error naming file and line.
 */
#include "engine/replay/ReplayFile.h"

#include <array>
#include <cmath>
#include <initializer_list>

#include "engine/platform/PlatformSettings.h"
#include "engine/platform/RegularFile.h"
#include "engine/resources/JsonParse.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// 2^40 is far below the limits of int64_t and is still exact in JSON readers that store numbers as
// doubles.
constexpr int64_t kMaxFrame = int64_t(1) << 40;
constexpr double kMaxCoordinate = 1e6;
constexpr int kMaxScreen = 16384;
// The order must match the TouchPhase enumerators: EventJson indexes this table with the phase,
// and ReadTouch casts the index found back to one. "moved" stands for value 1.
constexpr std::array<const char*, 5> kPhases = {"began", "moved", "stationary", "ended", "canceled"};

Json Position(Vec2 p) { return {{"x", p.x}, {"y", p.y}}; }

// Gives an object whose single member is named after the kind of event, or null for an event that
// is not recorded. ReplayEventLine adds the frame next to that member.
Json EventJson(const InputEvent& e) {
  using T = InputEvent::Type;
  switch (e.type) {
    case T::Touch:
      return {{"touch",
               Json{{"finger", e.id}, {"phase", kPhases[size_t(e.phase)]}, {"x", e.pos.x}, {"y", e.pos.y}}}};
    case T::MouseButton:
      return {{"mouse", Json{{"button", e.id}, {"down", e.down}, {"x", e.pos.x}, {"y", e.pos.y}}}};
    case T::MouseMove:
      return {{"move", Position(e.pos)}};
    case T::Scroll:
      return {{"scroll", Position(e.pos)}};
    case T::Key:
      // The game reads only Back.
      if (e.id != int(KeyCode::Escape)) return nullptr;
      return {{"key", Json{{"key", "back"}, {"down", e.down}}}};
  }
  return nullptr;
}

Json EventJson(const AppEvent& e) {
  // Quitting is not written as an event, so a replay line can hold only pause or focus.
  if (e.kind == AppEvent::Quit) return nullptr;
  return {{e.kind == AppEvent::Pause ? "pause" : "focus", e.value}};
}

// Reads one line's members; the first error sticks and later reads do nothing.
class LineReader {
 public:
  // `where` is the "file:line" prefix put before each message.
  explicit LineReader(std::string where) : m_where(std::move(where)) {}

  bool failed() const { return !m_status.ok(); }
  Status status() const { return m_status; }
  void Fail(const std::string& why) {
    if (!failed()) m_status = Status::Error(m_where + ": " + why);
  }

  // An object with exactly these members.
  bool Members(const Json& j, const std::string& what, std::initializer_list<const char*> names) {
    // A true result guarantees that every listed member exists. Callers must return on false,
    // because indexing a const JSON object with a missing key is undefined.
    if (failed()) return false;
    if (!j.is_object()) {
      Fail(what + " must be an object");
      return false;
    }
    // Missing members are looked for before unknown ones, and since the first error sticks, a
    // misspelt name is reported as missing.
    for (const char* n : names)
      if (!j.contains(n)) Fail(what + ": missing \"" + n + "\"");
    for (const auto& [key, value] : j.items()) {
      bool known = false;
      for (const char* n : names) known = known || key == n;
      if (!known) Fail(what + ": unknown member \"" + key + "\"");
    }
    return !failed();
  }
  int64_t Integer(const Json& j, const std::string& what, int64_t min, int64_t max) {
    // Failure gives min, so the result lies in the permitted range even when the caller goes on
    // reading.
    if (failed()) return min;
    // Large unsigned values are caught first, because get<int64_t>() would turn
    // 18446744073709551615 into -1. This requires a max that is not negative. A number written as
    // 1.0 is refused, being stored as floating point.
    if (!j.is_number_integer() || (j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(max)) ||
        j.get<int64_t>() < min || j.get<int64_t>() > max) {
      Fail(what + " must be a whole number from " + std::to_string(min) + " to " + std::to_string(max));
      return min;
    }
    return j.get<int64_t>();
  }
  float Coordinate(const Json& j, const std::string& what) {
    if (failed()) return 0;
    // Checked as a double, so the limit applies before the value is narrowed to float.
    if (!j.is_number() || !std::isfinite(j.get<double>()) || std::fabs(j.get<double>()) > kMaxCoordinate) {
      Fail(what + " must be a finite number of at most 1000000 in size");
      return 0;
    }
    return j.get<float>();
  }
  Vec2 Point(const Json& j, const std::string& what) {
    if (!Members(j, what, {"x", "y"})) return {};
    return {Coordinate(j["x"], what + ".x"), Coordinate(j["y"], what + ".y")};
  }
  bool Bool(const Json& j, const std::string& what) {
    if (failed()) return false;
    if (!j.is_boolean()) Fail(what + " must be true or false");
    return !failed() && j.get<bool>();
  }
  std::string String(const Json& j, const std::string& what) {
    if (failed()) return {};
    if (!j.is_string() || j.get_ref<const std::string&>().empty()) Fail(what + " must be a non-empty string");
    return failed() ? std::string() : j.get<std::string>();
  }

 private:
  std::string m_where;
  Status m_status = Status::Ok();
};

ReplayHeader ReadHeader(const Json& j, LineReader& r) {
  ReplayHeader h;
  if (!r.Members(j, "the header", {"replay", "screen", "language", "seed", "scene"})) return h;
  // With equal bounds, only the current format version passes. The value is checked but not
  // stored.
  r.Integer(j["replay"], "replay (the format version)", ReplayHeader::kVersion, ReplayHeader::kVersion);
  const Json& screen = j["screen"];
  if (!screen.is_array() || screen.size() != 2) r.Fail("screen must be [width, height]");
  // Has to return here: screen[0] and screen[1] may be read only once the array is known to have
  // two elements.
  if (r.failed()) return h;
  h.screenWidth = int(r.Integer(screen[0], "screen width", 1, kMaxScreen));
  h.screenHeight = int(r.Integer(screen[1], "screen height", 1, kMaxScreen));
  h.language = r.String(j["language"], "language");
  // A tag that normalising would change is refused rather than corrected, so the header holds the
  // normalised spelling.
  if (!r.failed() && NormalizeLanguageTag(h.language) != h.language)
    r.Fail("language \"" + h.language + "\" is not a language tag such as en or zh-cn");
  h.seed = uint32_t(r.Integer(j["seed"], "seed", 0, UINT32_MAX));
  h.scene = r.String(j["scene"], "scene");
  return h;
}

InputEvent ReadTouch(const Json& j, LineReader& r) {
  InputEvent e;
  e.type = InputEvent::Type::Touch;
  if (!r.Members(j, "touch", {"finger", "phase", "x", "y"})) return e;
  e.id = int(r.Integer(j["finger"], "touch.finger", 0, INT32_MAX));
  const std::string phase = r.String(j["phase"], "touch.phase");
  // Ends at kPhases.size() when nothing matches, which the next check turns into an error.
  size_t i = 0;
  while (i < kPhases.size() && phase != kPhases[i]) ++i;
  if (!r.failed() && i == kPhases.size())
    r.Fail("touch.phase \"" + phase + "\" is not one of began, moved, stationary, ended, canceled");
  // i is a valid phase only if no error was recorded; otherwise it could lie past the last
  // enumerator.
  e.phase = r.failed() ? TouchPhase::Began : TouchPhase(i);
  e.pos = {r.Coordinate(j["x"], "touch.x"), r.Coordinate(j["y"], "touch.y")};
  return e;
}

InputEvent ReadMouse(const Json& j, LineReader& r) {
  InputEvent e;
  e.type = InputEvent::Type::MouseButton;
  if (!r.Members(j, "mouse", {"button", "down", "x", "y"})) return e;
  // The upper bound keeps the id within the mouse buttons that Input knows.
  e.id = int(r.Integer(j["button"], "mouse.button", 0, Input::kMouseButtons - 1));
  e.down = r.Bool(j["down"], "mouse.down");
  e.pos = {r.Coordinate(j["x"], "mouse.x"), r.Coordinate(j["y"], "mouse.y")};
  return e;
}

InputEvent ReadKey(const Json& j, LineReader& r) {
  InputEvent e;
  e.type = InputEvent::Type::Key;
  if (!r.Members(j, "key", {"key", "down"})) return e;
  if (const std::string key = r.String(j["key"], "key.key"); !r.failed() && key != "back")
    r.Fail("key.key \"" + key + "\" is not a key the game reads (back)");
  // The counterpart of EventJson, which writes Escape as "back" and leaves out other keys.
  e.id = int(KeyCode::Escape);
  e.down = r.Bool(j["down"], "key.down");
  return e;
}

ReplayEvent ReadEvent(const Json& j, LineReader& r) {
  ReplayEvent ev;
  // Exactly two members, one of them "frame", leaves room for just one kind of event.
  if (!j.is_object() || j.size() != 2 || !j.contains("frame")) {
    r.Fail("an event line is {\"frame\": N, \"<kind>\": ...} with one kind of event");
    return ev;
  }
  // Events start at frame 1, while the end line may say 0 for a recording that ran no frames.
  ev.frame = r.Integer(j["frame"], "frame", 1, kMaxFrame);
  // Visits both members and skips the frame. The nested readers report through the same
  // LineReader, so the caller needs to check only r.
  for (const auto& [kind, body] : j.items()) {
    if (kind == "frame") continue;
    if (kind == "touch")
      ev.event = ReadTouch(body, r);
    else if (kind == "mouse")
      ev.event = ReadMouse(body, r);
    else if (kind == "move")
      ev.event = InputEvent{InputEvent::Type::MouseMove, TouchPhase::Began, false, 0, r.Point(body, "move")};
    else if (kind == "scroll")
      ev.event = InputEvent{InputEvent::Type::Scroll, TouchPhase::Began, false, 0, r.Point(body, "scroll")};
    else if (kind == "key")
      ev.event = ReadKey(body, r);
    else if (kind == "pause" || kind == "focus")
      ev.event = AppEvent{kind == "pause" ? AppEvent::Pause : AppEvent::Focus, r.Bool(body, kind)};
    else
      r.Fail("unknown event \"" + kind + "\"");
  }
  return ev;
}

ReplayEnd ReadEnd(const Json& j, LineReader& r) {
  ReplayEnd end;
  if (!r.Members(j, "the end line", {"end", "digest"})) return end;
  end.frame = r.Integer(j["end"], "end", 0, kMaxFrame);
  end.digest = r.String(j["digest"], "digest");
  // The length needs its own test, since find_first_not_of would also accept a shorter string of
  // hex digits.
  if (!r.failed() &&
      (end.digest.size() != 16 || end.digest.find_first_not_of("0123456789abcdef") != std::string::npos))
    r.Fail("digest must be 16 lower-case hex digits");
  return end;
}

}  // namespace

// The members must stay the same as the list in ReadHeader, which refuses both missing and extra
// ones. dump() without an indent escapes line breaks inside strings, so the result is a single
// line; the newline after it is left to the caller.
std::string ReplayHeaderLine(const ReplayHeader& h) {
  return Json{{"replay", ReplayHeader::kVersion},
              {"screen", {h.screenWidth, h.screenHeight}},
              {"language", h.language},
              {"seed", h.seed},
              {"scene", h.scene}}
      .dump();
}

std::string ReplayEventLine(const ReplayEvent& ev) {
  Json body = std::visit([](const auto& e) { return EventJson(e); }, ev.event);
  // An empty result means that there is nothing to record for this event. Otherwise a line looks
  // like {"frame":12,"move":{"x":3.0,"y":4.0}}.
  if (body.is_null()) return {};
  body["frame"] = ev.frame;
  return body.dump();
}

std::string ReplayEndLine(const ReplayEnd& end) {
  return Json{{"end", end.frame}, {"digest", end.digest}}.dump();
}

Result<Replay> ParseReplay(std::string_view text, std::string_view fileName) {
  Replay replay;
  bool haveHeader = false, haveEnd = false;
  int64_t lastFrame = 0;
  size_t lineNo = 0;
  for (size_t at = 0; at < text.size();) {
    size_t eol = text.find('\n', at);
    // The last line may lack a newline; `at` then becomes size + 1 and ends the loop.
    if (eol == std::string_view::npos) eol = text.size();
    const std::string_view line = text.substr(at, eol - at);
    at = eol + 1;
    // Counted before blank lines are skipped, so the number matches the line in the file.
    const std::string where = std::string(fileName) + ":" + std::to_string(++lineNo);
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    if (haveEnd) return Status::Error(where + ": nothing may follow the end line");
    Result<Json> parsed = ParseJson(line, where);
    if (!parsed.ok()) return Status::Error(parsed.message());
    const Json& j = parsed.value();
    LineReader r(where);
    // The first non-blank line is always read as the header, whatever it contains.
    if (!haveHeader) {
      replay.header = ReadHeader(j, r);
      haveHeader = true;
    } else if (j.is_object() && j.contains("end")) {
      replay.end = ReadEnd(j, r);
      // The end may share the last event's frame: after events at 5, 5 and 9, an end of 9 is
      // accepted and 8 is refused.
      if (!r.failed() && replay.end.frame < lastFrame) r.Fail("the end frame is before the last event");
      haveEnd = true;
    } else {
      ReplayEvent ev = ReadEvent(j, r);
      // Only going backwards is an error. Several events may share a frame, and they keep their
      // order from the file.
      if (!r.failed() && ev.frame < lastFrame)
        r.Fail("frame " + std::to_string(ev.frame) + " is before frame " + std::to_string(lastFrame));
      lastFrame = ev.frame;
      replay.events.push_back(std::move(ev));
    }
    // Tested after each line, so a partly filled event or header never leaves this function as a
    // result.
    if (r.failed()) return r.status();
  }
  // Comes before the end check because a file of blank lines lacks both, and the missing header is
  // the more useful message.
  if (!haveHeader)
    return Status::Error(std::string(fileName) + ":1: the file is empty, a header line is missing");
  if (!haveEnd)
    return Status::Error(std::string(fileName) + ":" + std::to_string(lineNo) + ": the end line is missing");
  return replay;
}

Result<Replay> LoadReplayFile(const std::string& path) {
  Result<std::vector<uint8_t>> bytes = ReadRegularFile(path);
  if (!bytes.ok()) return Status::Error("replay: " + bytes.message());
  const auto& b = bytes.value();
  // The view points into `bytes`, which lives until the parse returns. The path doubles as the
  // file name in error messages.
  return ParseReplay(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()), path);
}

}  // namespace engine
