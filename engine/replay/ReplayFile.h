#pragma once
// The replay format: JSON lines. The first line is the header, then one line
// per input event or notification with the frame that applied it, then the
// end line with the frame count and the world digest at exit:
//   {"replay":1,"screen":[640,1136],"language":"en","seed":7,"scene":"FsmRoom"}
//   {"frame":12,"touch":{"finger":0,"phase":"began","x":320,"y":500}}
//   {"frame":12,"mouse":{"button":0,"down":true,"x":320,"y":500}}
//   {"frame":13,"move":{"x":321,"y":500}}   {"frame":13,"scroll":{"x":0,"y":1}}
//   {"frame":20,"key":{"key":"back","down":true}}
//   {"frame":30,"pause":true}   {"frame":31,"focus":false}
//   {"end":240,"digest":"0123456789abcdef"}
// Members may come in any order (they are written sorted). Frames count from
// 1 and never go back; positions are screen pixels.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Status.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlatformBackend.h"

namespace engine {

struct ReplayHeader {
  static constexpr int kVersion = 1;
  int screenWidth = 0;
  int screenHeight = 0;
  std::string language;
  uint32_t seed = 0;
  std::string scene;
  bool operator==(const ReplayHeader&) const = default;
};

struct ReplayEvent {
  int64_t frame = 0;
  std::variant<InputEvent, AppEvent> event;
  bool operator==(const ReplayEvent&) const = default;
};

struct ReplayEnd {
  int64_t frame = 0;
  std::string digest;
  bool operator==(const ReplayEnd&) const = default;
};

struct Replay {
  ReplayHeader header;
  std::vector<ReplayEvent> events;
  ReplayEnd end;
};

std::string ReplayHeaderLine(const ReplayHeader& header);
// Empty for an event the format does not keep (keys other than Back, quit).
std::string ReplayEventLine(const ReplayEvent& event);
std::string ReplayEndLine(const ReplayEnd& end);

// Reads a whole replay; errors read "<file>:<line>: <why>".
Result<Replay> ParseReplay(std::string_view text, std::string_view fileName);
Result<Replay> LoadReplayFile(const std::string& path);

}  // namespace engine
