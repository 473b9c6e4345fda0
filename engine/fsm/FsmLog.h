#pragma once
// Where state machines report runtime problems (a state switch to an unknown
// state, an event loop) and where the DebugLog action writes. stderr unless
// a sink is set (tests capture it).

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class FsmLogLevel { Info, Warning, Error };

class FsmLog {
 public:
  using Sink = std::function<void(FsmLogLevel level, const std::string& message)>;
  static void Write(FsmLogLevel level, std::string_view message);
  // Null restores stderr.
  static void SetSink(Sink sink);
};

}  // namespace engine
